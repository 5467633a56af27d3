// A picture in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace qv {

/// Red, green, blue and alpha: sRGB, not premultiplied.
using Pixel = glm::vec<4, std::uint8_t>;

inline Pixel toPixel(Color color) {
    return Pixel(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
}

class Pixmap {
public:
    Pixmap() = default;
    explicit Pixmap(IVec2 size, Color fill = {0, 0, 0, 0})
        : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y, toPixel(fill)) {}

    /// Draws an SVG document at that size; with one side 0, that side follows the picture's shape. Throws FatalError.
    static Pixmap fromSvg(std::string_view svg, IVec2 size);
    /// Throws FatalError.
    static Pixmap loadPng(const std::filesystem::path& file);
    /// An opaque picture is saved without its alpha. False when the file cannot be written.
    [[nodiscard]] bool savePng(const std::filesystem::path& file) const;

    IVec2 size() const { return size_; }
    /// Row 0 is the top one.
    Pixel& at(int x, int y) { return pixels_[y * size_.x + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * size_.x + x]; }
    const Pixel* data() const { return pixels_.data(); }

private:
    IVec2 size_{0};
    std::vector<Pixel> pixels_;
};

}  // namespace qv
