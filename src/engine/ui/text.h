// The two kinds of text. A std::string is in logical order, as it is typed. A Shaped has its letters in their joined
// forms and in the order they are drawn, from left to right. To join one of each, shape the first.
#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Shaped {
public:
    Shaped() = default;
    /// From text that is shaped already.
    explicit Shaped(std::string visual) : visual_(std::move(visual)) {}

    const std::string& str() const { return visual_; }
    bool empty() const { return visual_.empty(); }
    bool operator==(const Shaped&) const = default;
    /// `right` is drawn to the right of this text.
    Shaped operator+(const Shaped& right) const { return Shaped(visual_ + right.visual_); }

    /// Fills the places "{0}", "{1}"... with numbers, shaped texts, or logical texts, which it shapes.
    template <class... Args>
    Shaped with(const Args&... args) const;

private:
    Shaped filledWith(std::span<const Shaped> values) const;

    std::string visual_;
};

/// A line with a Persian letter in it runs from the right; any other, such as "4 / 10", from the left.
Shaped shape(std::string_view logical);

template <class... Args>
Shaped Shaped::with(const Args&... args) const {
    const auto shaped = []<class T>(const T& value) {
        if constexpr (std::is_same_v<T, Shaped>)
            return value;
        else
            return shape(fmt::to_string(value));
    };
    return filledWith(std::vector<Shaped>{shaped(args)...});
}

/// Either kind, for whatever shows a text and takes both.
struct Text {
    Text() = default;
    Text(const char* logical) : content(logical) {}
    Text(std::string_view logical) : content(logical) {}
    Text(std::string logical) : content(std::move(logical)) {}
    Text(const Shaped& shaped) : content(shaped.str()), isShaped(true) {}
    bool operator==(const Text&) const = default;

    std::string content;
    bool isShaped = false;
};

/// A picture of the icon font.
struct Icon {
    char32_t code = 0;

    explicit operator bool() const { return code != 0; }
};

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace qv
