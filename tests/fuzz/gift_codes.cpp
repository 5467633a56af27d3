// The gift-code server's list, as the game reads it. Whatever it holds, every code that is read must be one that the
// list spelt out, with coins that are a whole number from 0 up.
#include <charconv>

#include "foundation/online/gift_code_exchange.h"
#include "fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv::fuzz;
    const std::string_view list = asText({data, size});
    const std::vector<qv::GiftCode> codes = qv::parseGiftCodes(list);
    require(codes.size() <= static_cast<std::size_t>(std::ranges::count(list, ';')), "a code for each record at most");
    for (const qv::GiftCode& code : codes) {
        for (const std::string& field : {code.name, code.value, code.car})
            require(field.find(';') == field.npos && list.find(field) != list.npos, "each field is from one record");
        require(code.name.find('|') == code.name.npos && code.value.find('|') == code.value.npos,
                "a field ends at its bar");
        require(code.coins >= 0, "no code takes coins");
        int coins = 0;
        const auto [end, fault] = std::from_chars(code.value.data(), code.value.data() + code.value.size(), coins);
        require(code.value.empty() ? code.coins == 0 : fault == std::errc() && coins == code.coins,
                "the coins are what the list says");
    }
    return 0;
}
