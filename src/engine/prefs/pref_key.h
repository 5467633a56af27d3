// The name of a saved key together with the type of its value.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <variant>

namespace qv {

/// What the store really holds.
using PrefValue = std::variant<int, float, std::string>;

template <class T>
struct PrefKey {
    std::string name;
    T fallback{};  ///< Read when the key is absent or holds something that is not a T.
};

/// How a T is kept in one of the three plain kinds. Specialise it to save another type.
template <class T>
struct PrefCodec;

template <class T>
requires std::same_as<T, int> || std::same_as<T, std::string> || std::is_enum_v<T>
struct PrefCodec<T> {
    using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
    static Stored encode(const T& value) { return static_cast<Stored>(value); }
    static std::optional<T> decode(const Stored& stored) { return static_cast<T>(stored); }
};

template <>
struct PrefCodec<float> {
    using Stored = float;
    static float encode(float value) { return value; }
    static std::optional<float> decode(float stored) {
        return std::isfinite(stored) ? std::optional(stored) : std::nullopt;
    }
};

}  // namespace qv
