#include "foundation/online/gift_code_exchange.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text_field.h"
#include "engine/web/web_request.h"
#include "foundation/keys.h"
#include "foundation/texts.h"

namespace qv {
namespace {

/// From the first `marker` to the end of the record.
std::optional<std::string_view> after(char marker, std::string_view record) {
    const std::size_t at = record.find(marker);
    return at == record.npos ? std::nullopt : std::optional(record.substr(at + 1));
}

/// From the first `marker` to the bar that follows it.
std::optional<std::string_view> field(char marker, std::string_view record) {
    const auto rest = after(marker, record);
    if (!rest) return std::nullopt;
    const std::size_t bar = rest->find('|');
    return bar == rest->npos ? std::nullopt : std::optional(rest->substr(0, bar));
}

std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, fault] = std::from_chars(text.begin(), text.end(), number);
    return fault == std::errc() && end == text.end() && number >= 0 ? std::optional(number) : std::nullopt;
}

std::optional<GiftCode> parseRecord(std::string_view record) {
    const auto name = field('V', record), flag = field('I', record), value = field('J', record);
    const auto car = after('Z', record);
    if (!name || !flag || !value || !car) return std::nullopt;
    const auto used = wholeNumber(*flag), coins = value->empty() ? 0 : wholeNumber(*value);
    if (!used || !coins) return std::nullopt;
    return GiftCode{std::string(*name), used == 1, std::string(*value), *coins, std::string(*car)};
}

std::string lowerCase(std::string text) {
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return text;
}

bool collectedHere(const std::string& code) {
    const std::string collected = prefs().get(keys::collectedGiftCodes);
    for (std::string_view rest = collected; !rest.empty(); rest.remove_prefix(rest.find(';') + 1))
        if (rest.substr(0, rest.find(';')) == code) return true;
    return false;
}

}  // namespace

std::vector<GiftCode> parseGiftCodes(std::string_view list) {
    std::vector<GiftCode> codes;
    for (std::size_t end; (end = list.find(';')) != list.npos; list.remove_prefix(end + 1))
        if (auto code = parseRecord(list.substr(0, end))) codes.push_back(std::move(*code));
    return codes;
}

void GiftCodeExchange::check() {
    if (isBusy_) return;
    const std::string code = lowerCase(GiftCode_InputF->text());
    if (code.empty()) return refused(texts::enterGiftCode);
    GiftCode_InputF->setText(code);
    if (decodeUtf8(code).size() != codeLength || code == LastWrongGiftCode) return refused(texts::giftCodeInvalid);
    found_.reset();
    checking();
    run(GetCodes(code));
}

Routine GiftCodeExchange::GetCodes(std::string code) {
    isBusy_ = true;
    WebRequest request(server.GetDataURL, server.timeLimit);
    co_await request.finished();
    isBusy_ = false;

    if (!request.succeeded()) {
        logWarning("Not Connected! {}", request.error());
        co_return refused(texts::checkInternet);
    }
    logInfo("Connected!");
    CheckCodes(code, parseGiftCodes(request.body()));
}

void GiftCodeExchange::CheckCodes(const std::string& code, const std::vector<GiftCode>& list) {
    // Of several records of one code, the last decides.
    const auto match = std::ranges::find(list.rbegin(), list.rend(), code, &GiftCode::name);
    if (match == list.rend()) {
        logInfo("GiftCode is Not Found!!");
        refused(texts::giftCodeWrong);
        LastWrongGiftCode = code;
    } else if (match->isUse || collectedHere(code)) {
        logInfo("GiftCode is Used!!");
        refused(texts::giftCodeUsed);
    } else {
        logInfo("GiftCode found: {} coins, car \"{}\"", match->coins, match->car);
        found_ = *match;
        return found(*match);
    }
    GiftCode_InputF->setText("");
}

void GiftCodeExchange::redeem() {
    if (!isBusy_ && found_) run(SetGiftUse(*found_));
}

Routine GiftCodeExchange::SetGiftUse(GiftCode gift) {
    // Once the server may have marked the code, closing the game must not leave it unpaid.
    const World::QuitHold unpaid = world().holdQuit();
    isBusy_ = true;
    WebRequest request(
        server.SetDataURL, server.timeLimit,
        {{"Code_Post", gift.name}, {"IsUsed_Post", "1"}, {"Coinvalue_Post", gift.value}, {"Car_Post", gift.car}});
    co_await request.finished();
    isBusy_ = false;

    if (!request.succeeded()) {
        logWarning("GiftUse Sent! Error: {}", request.error());
        logWarning("Failed to use GiftCode!!");
        co_return refused(texts::checkInternet);
    }
    logInfo("GiftCode is Used!!");
    // Saved with the payment, at the end of this frame.
    prefs().set(keys::collectedGiftCodes, prefs().get(keys::collectedGiftCodes) + gift.name + ";");
    found_.reset();
    redeemed(gift);
    GiftCode_InputF->setText("");
}

}  // namespace qv
