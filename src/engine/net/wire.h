// How values travel between machines: one writer, and one bounded reader for everything that arrives.
//
// A struct travels as the members that it lists, and may refuse values that make no sense:
//
//     struct Lamp {
//         float watts = 0;
//         Mode mode = Mode::Off;  // An enumeration needs `constexpr Mode lastOnWire(Mode)` in its namespace.
//         static auto wireFields(auto& self) { return std::tie(self.watts, self.mode); }
//         bool isValid() const { return watts >= 0; }
//     };
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/math.h"

namespace qv {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

constexpr std::size_t longestWireText = 65534;  ///< Bytes.
constexpr std::size_t longestWireList = 1 << 24;

/// What names a command, a client call or a message on the wire: the low half of its signature's FNV-1a hash.
using CallId = std::uint16_t;
constexpr CallId callId(std::string_view signature) {
    std::uint32_t hash = 0x811c9dc5;
    for (const char c : signature) hash = (hash ^ static_cast<std::uint8_t>(c)) * 0x01000193;
    return static_cast<CallId>(hash);
}

template <class T>
concept WireStruct = requires(T& value) {
    T::wireFields(value);
};
template <class T>
concept WireEnum = std::is_enum_v<T>;

class WireWriter {
public:
    template <class... Values>
    WireWriter& write(const Values&... values) {
        (put(values), ...);
        return *this;
    }
    /// Low byte first.
    void writeFixed(std::uint64_t value, int byteCount);
    void append(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    const Bytes& bytes() const { return bytes_; }

private:
    void put(bool value) { writeFixed(value, 1); }
    void put(CallId value) { writeFixed(value, 2); }
    /// In one to nine bytes: the smaller, the shorter.
    void put(std::uint64_t value);
    /// The same, with the sign in the lowest bit.
    void put(int value);
    void put(float value);
    void put(const Vec3& value) { write(value.x, value.y, value.z); }
    void put(const Color& value) { write(value.r, value.g, value.b, value.a); }
    void put(const Quat& value) { write(value.x, value.y, value.z, value.w); }
    /// Throws std::length_error beyond `longestWireText`.
    void put(const std::string& text);
    void put(const char*) = delete;
    void put(const std::optional<std::string>& text) { text ? put(*text) : writeFixed(0, 2); }
    void putCount(std::size_t count);
    template <class T>
    void put(const std::vector<T>& list) {
        putCount(list.size());
        for (const T& item : list) put(item);
    }
    template <class T>
    void put(const std::optional<std::vector<T>>& list) {
        list ? put(*list) : writeFixed(0, 1);
    }
    void put(WireEnum auto value) { put(static_cast<int>(value)); }
    template <WireStruct T>
    void put(const T& value) {
        std::apply([this](const auto&... fields) { write(fields...); }, T::wireFields(value));
    }

    Bytes bytes_;
};

/// Never reads past its bytes. The first fault sticks: a short packet, a number that is not finite, a text that is not
/// UTF-8, a value out of range. Read everything, then ask `isComplete` before using any of it.
/// A text or a list that is absent reads as empty, unless it is read into an optional.
class WireReader {
public:
    explicit WireReader(ByteView bytes) : rest_(bytes) {}

    template <class T>
    T read() {
        T value{};
        take(value);
        return value;
    }
    std::uint64_t readFixed(int byteCount);

    void fail();
    bool hasFailed() const { return failed_; }
    /// Without a fault, and with nothing left over.
    bool isComplete() const { return !failed_ && rest_.empty(); }

private:
    ByteView takeBytes(std::size_t count);
    void take(bool& value);
    void take(CallId& value) { value = static_cast<CallId>(readFixed(2)); }
    void take(std::uint64_t& value);
    void take(int& value);
    void take(float& value);
    void take(Vec3& value) { takeAll(value.x, value.y, value.z); }
    void take(Color& value) { takeAll(value.r, value.g, value.b, value.a); }
    void take(Quat& value) { takeAll(value.x, value.y, value.z, value.w); }
    void take(std::optional<std::string>& text);
    void take(std::string& text) { text = read<std::optional<std::string>>().value_or(""); }
    std::optional<std::size_t> takeCount();
    template <class T>
    void take(std::optional<std::vector<T>>& list) {
        const std::optional<std::size_t> count = takeCount();
        list.reset();
        if (!count) return;
        for (list.emplace(); list->size() < *count && !failed_;) list->push_back(read<T>());
    }
    template <class T>
    void take(std::vector<T>& list) {
        list = read<std::optional<std::vector<T>>>().value_or(std::vector<T>());
    }
    template <WireEnum T>
    void take(T& value) {
        const int number = read<int>();
        if (number < 0 || number > static_cast<int>(lastOnWire(T{}))) return fail();
        value = static_cast<T>(number);
    }
    template <WireStruct T>
    void take(T& value) {
        std::apply([this](auto&... fields) { takeAll(fields...); }, T::wireFields(value));
        if constexpr (requires { value.isValid(); })
            if (!value.isValid()) fail();
    }
    void takeAll(auto&... values) { (take(values), ...); }

    ByteView rest_;
    bool failed_ = false;
};

}  // namespace qv
