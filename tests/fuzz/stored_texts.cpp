// The saved keys as the game reads them back: the texts of moments, lists, Base64 and colours, and the save file
// itself. A text that does not parse reads as nothing, one that does survives being written and read again, and a
// save that cannot be read is kept aside byte for byte.
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "foundation/culture.h"
#include "foundation/saved/base64.h"
#include "foundation/saved/encodings.h"
#include "fuzzing.h"

namespace qv::fuzz {
namespace {

template <class T>
void decodeAndBack(const std::string& text, auto same) {
    const std::optional<T> value = PrefCodec<T>::decode(text);
    if (!value) return;
    const std::optional<T> again = PrefCodec<T>::decode(PrefCodec<T>::encode(*value));
    require(again && same(*again, *value), "a saved value reads back as itself");
}

void readMoment(const std::string& text) {
    decodeAndBack<DateTime>(text, std::equal_to());
}
void readUnixSeconds(const std::string& text) {
    decodeAndBack<UnixSeconds>(text, [](UnixSeconds a, UnixSeconds b) { return a.moment == b.moment; });
}
void readIds(const std::string& text) {
    decodeAndBack<IdList>(text, std::equal_to());
    const std::optional<IdList> ids = PrefCodec<IdList>::decode(text);
    for (const std::string& id : ids.value()) require(!id.empty() && id.find(',') == id.npos, "an id is a whole item");
}
void readBase64(const std::string& text) {
    const std::optional<Bytes> bytes = fromBase64(text);
    if (!bytes) return;
    require(bytes->size() <= text.size() / 4 * 3, "Base64 holds three bytes in four letters");
    require(fromBase64(toBase64(*bytes)) == bytes, "Base64 reads back as itself");
}
void readNumber(const std::string& text) {
    if (const std::optional<double> number = parseNumber(text)) require(std::isfinite(*number), "a number is finite");
}

/// A profile that is kept from one input to the next, for speed. Only one can be open at a time.
struct Profile {
    TempFolder folder;
    Prefs prefs{folder.path()};
};
std::unique_ptr<Profile> kept;

/// As the game reads a colour from the saved keys.
void readColor(const std::string& text) {
    if (!kept) kept = std::make_unique<Profile>();
    const PrefKey<Color> key{"Color"};
    kept->prefs.setRaw(key.name, text);
    const Color color = GetColor(key, Color(1));
    if (!fromBase64(text)) require(color == Color(0), "a damaged colour reads as none");
    kept->prefs.remove(PrefKey<std::string>{key.name});
}

void readAll(const std::string& text) {
    for (const auto read : {readMoment, readUnixSeconds, readIds, readBase64, readNumber}) read(text);
}

bool isSame(const PrefValue& a, const PrefValue& b) {
    const auto isGap = [](const PrefValue& value) {
        return std::holds_alternative<float>(value) && std::isnan(std::get<float>(value));
    };
    return a == b || (isGap(a) && isGap(b));
}

/// As a game starts on it.
void readSave(Input bytes) {
    const TempFolder folder;
    const std::filesystem::path save = folder.path() / "save.db";
    std::ofstream(save, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    kept.reset();
    PrefValues values;
    try {
        values = SaveFile(save).read();
    } catch (const SaveFileError&) {
    }
    Prefs prefs(folder.path());
    if (!prefs.damagedSave().empty()) {
        std::ifstream kept(prefs.damagedSave(), std::ios::binary);
        require(Bytes(std::istreambuf_iterator<char>(kept), {}) == Bytes(bytes.begin(), bytes.end()),
                "a save that cannot be read is kept as it was");
        return;
    }
    // Every text that it holds, read as each kind of saved text.
    for (const auto& [name, value] : values) {
        const auto* text = std::get_if<std::string>(&value);
        require(prefs.findRaw(name) && isSame(*prefs.findRaw(name), value), "the game holds what the save holds");
        if (!text) continue;
        readAll(*text);
        GetColor(PrefKey<Color>{name});
    }
}

}  // namespace
}  // namespace qv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv::fuzz;
    silenceTheLog();
    Input bytes(data, size);
    if (asText(bytes).starts_with("SQLite format 3")) return readSave(bytes), 0;
    const int way = pick(bytes, 3);
    const std::string text(asText(bytes));
    if (way == 0) readAll(text);
    if (way == 1) readColor(text);
    if (way == 2) readIds(text);
    return 0;
}
