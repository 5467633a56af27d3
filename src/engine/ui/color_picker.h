// Picks an opaque colour with three sliders, named "hue", "saturation" and "brightness", that share its rectangle.
#pragma once

#include "engine/ui/slider.h"

namespace qv {

class ColorPicker : public Widget {
public:
    ColorPicker();

    Color color() const { return color_; }
    /// Fires `changed` if that is another colour than before. Its alpha is ignored.
    void setColor(Color color);
    void setColorQuietly(Color color);
    Signal<> changed;

    void arrange() override;

private:
    struct Bar {
        Ref<Slider> slider;
        Ref<Image> startCap, endCap, knob;
        std::vector<Ref<Image>> spans;
    };

    Bar addBar(std::string name, int spans);
    Vec3 hsv() const;

    std::vector<Bar> bars_;  ///< In the order of hsv().
    Color color_{1};
};

}  // namespace qv
