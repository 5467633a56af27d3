#include "foundation/saved/encodings.h"

#include <bit>
#include <ranges>

#include "engine/core/log.h"
#include "foundation/culture.h"
#include "foundation/saved/base64.h"

namespace qv {
namespace {

constexpr std::uint8_t floatArrayType = 0;

}  // namespace

std::string PrefCodec<DateTime>::encode(DateTime moment) {
    return dateTimeText(moment);
}

std::optional<DateTime> PrefCodec<DateTime>::decode(const std::string& text) {
    return parseDateTime(text);
}

std::string PrefCodec<UnixSeconds>::encode(UnixSeconds value) {
    return fmt::to_string(value.moment.time_since_epoch().count());
}

std::optional<UnixSeconds> PrefCodec<UnixSeconds>::decode(const std::string& text) {
    constexpr double endOfYear9999 = 253402300800;
    const std::optional<double> seconds = parseNumber(text);
    if (!seconds || std::abs(*seconds) > endOfYear9999) return std::nullopt;
    return UnixSeconds{DateTime(Seconds(*seconds))};
}

std::string PrefCodec<IdList>::encode(const IdList& ids) {
    return fmt::format("{}", fmt::join(ids, ","));
}

std::optional<IdList> PrefCodec<IdList>::decode(const std::string& text) {
    IdList ids;
    for (const auto id : std::views::split(text, ','))
        if (!id.empty()) ids.emplace_back(id.begin(), id.end());
    return ids;
}

bool SetBool(const PrefKey<bool>& name, bool value) {
    prefs().set(PrefKey<int>{name.name}, value ? 1 : 0);
    return true;
}

bool GetBool(const PrefKey<bool>& name) {
    return prefs().get(PrefKey<int>{name.name}) == 1;
}

void SetColor(const PrefKey<Color>& key, Color color) {
    Bytes block{floatArrayType};
    for (int channel = 0; channel < 4; ++channel)
        for (int byte = 0; byte < 4; ++byte) block.push_back(std::bit_cast<std::uint32_t>(color[channel]) >> 8 * byte);
    prefs().set(PrefKey<std::string>{key.name}, toBase64(block));
}

Color GetColor(const PrefKey<Color>& key, Color defaultValue) {
    const std::optional<std::string> text = prefs().find(PrefKey<std::string>{key.name});
    if (!text) return defaultValue;

    Color color(0);
    const std::optional<Bytes> block = fromBase64(*text);
    if (!block || block->size() % 4 != 1) {
        logError("Corrupt preference file for {}", key.name);
    } else if (block->front() != floatArrayType) {
        logError("{} is not a Float array", key.name);
    } else if (block->size() >= 17) {
        for (int channel = 0; channel < 4; ++channel) {
            std::uint32_t bits = 0;
            for (int byte = 0; byte < 4; ++byte) bits |= std::uint32_t{(*block)[1 + 4 * channel + byte]} << 8 * byte;
            color[channel] = std::bit_cast<float>(bits);
        }
    }
    return color;
}

}  // namespace qv
