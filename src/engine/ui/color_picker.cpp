/*
 * Builds three sliders for hue, saturation and brightness, and keeps them in step with one opaque
 * colour. Moving a slider recomputes the colour from all three and signals the change; setting a
 * colour moves the sliders instead. `arrange` repaints the tracks and knobs from the slider
 * values, as two of the bars depend on the others.
 */
#include "engine/ui/color_picker.h"

#include "engine/ui/layout.h"

namespace qv {
namespace {

constexpr float barHeight = 14, knobSize = 22, knobRim = 3;  ///< Canvas units.
constexpr int hueSpans = 6;  ///< From one primary or secondary colour to the next, hue changes evenly.

Image& addDisc(Node& parent, std::string name, Vec2 anchor, float size) {
    Image& disc = parent.addChild(std::move(name)).add<Image>(Sprite::circle());
    disc.rect().place(anchor, Vec2(0), Vec2(size));
    return disc;
}

}  // namespace

ColorPicker::ColorPicker() {
    node().add<Stack>(Side::Top, LayoutStyle{.spacing = 0});
    // This order is relied on: the index of a bar is also the index of its part in `hsv()` and
    // `arrange`.
    bars_ = {addBar("hue", hueSpans), addBar("saturation", 1), addBar("brightness", 1)};
    setColorQuietly(color_);
}

ColorPicker::Bar ColorPicker::addBar(std::string name, int spans) {
    Slider& slider = node().addChild(std::move(name)).add<Slider>();
    slider.rect().grow = 1;
    slider.changed.connect(*this, [this] {
        color_ = fromHsv(hsv().x, hsv().y, hsv().z);
        changed();
    });
    Node& track = slider.node().addChild("track");
    // Narrower than the slider by one knob, so that the handle, centred on either end, stays
    // within it.
    rectOf(track).setAnchors(anchor::left, anchor::right).setSize({-knobSize, barHeight});

    Bar bar{slider, addDisc(track, "start", anchor::left, barHeight), addDisc(track, "end", anchor::right, barHeight)};
    // A float, so that the shares below are not cut to whole numbers. Of six spans, number 2
    // covers 1/3 to 1/2.
    for (float i = 0; i < spans; ++i) {
        Image& span = track.addChild("span").add<Image>();
        span.rect().setAnchors({i / spans, 0}, {(i + 1) / spans, 1});
        bar.spans.push_back(span);
    }
    // Set before the next line, which reaches the handle's node through the slider.
    slider.handle = addDisc(track, "handle", anchor::left, knobSize).rect();
    bar.knob = addDisc(slider.handle->node(), "color", anchor::center, knobSize - 2 * knobRim);
    return bar;
}

Vec3 ColorPicker::hsv() const {
    return {bars_[0].slider->value(), bars_[1].slider->value(), bars_[2].slider->value()};
}

void ColorPicker::setColorQuietly(Color color) {
    // The picker has no alpha, so whatever comes in is made opaque.
    color_ = withAlpha(color, 1);
    const Vec3 parts = toHsv(color_);
    // A grey has no hue, so that slider stays where it is.
    for (int i = parts.y > 0 ? 0 : 1; i < 3; ++i) bars_[i].slider->setValueQuietly(parts[i]);
}

void ColorPicker::setColor(Color color) {
    // Compared as opaque, so a colour that differs only in alpha changes nothing and sends no
    // signal.
    if (withAlpha(color, 1) == color_) return;
    setColorQuietly(color);
    changed();
}

void ColorPicker::arrange() {
    // The colour that a bar varies, with a 0 in the place that `colorAt` overwrites. Hue is shown
    // at full strength, saturation at full brightness, and brightness in the chosen hue and
    // saturation.
    const Vec3 bases[] = {{0, 1, 1}, {hsv().x, 0, 1}, {hsv().x, hsv().y, 0}};
    for (int part = 0; part < 3; ++part) {
        const auto colorAt = [&](float share) {
            Vec3 parts = bases[part];
            parts[part] = share;
            return fromHsv(parts.x, parts.y, parts.z);
        };
        const Bar& bar = bars_[part];
        bar.startCap->setColor(colorAt(0));
        bar.endCap->setColor(colorAt(1));
        bar.knob->setColor(colorAt(bar.slider->value()));
        // The anchors set in `addBar` double as shares of the bar, so neighbouring spans meet in
        // the same colour. One gradient across the whole hue bar would run from red to red.
        for (const Ref<Image>& span : bar.spans)
            span->gradient = {colorAt(span->rect().anchorMin().x), colorAt(span->rect().anchorMax().x), true};
    }
}

}  // namespace qv
