// What a car's number plate shows. The model draws it anew whenever `changed` fires.
#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/render/texture.h"

namespace qv {

/// From left to right on the plate, each in logical order.
struct PlateValue {
    std::string City_2Num, City_Char, City_3Num, City_Num;

    bool operator==(const PlateValue&) const = default;
};

class CarPlate_Input : public Component {
public:
    CarPlate_Input(const PlateValue& factoryValue, Color textColor)
        : factoryValue(factoryValue), value_(factoryValue), textColor_(textColor) {}

    void SetPlate_Color(Color _color) { change(textColor_, _color); }
    void SetPlate_Value(const PlateValue& value) { change(value_, value); }
    /// Null shows the default body.
    void setCustomBody(const TexturePtr& texture) { change(CustomBody_, texture); }

    const PlateValue& value() const { return value_; }
    Color textColor() const { return textColor_; }
    const TexturePtr& CustomBody() const { return CustomBody_; }

    const PlateValue factoryValue;
    Signal<> changed;

private:
    template <class T>
    void change(T& field, const T& value) {
        if (std::exchange(field, value) != value) changed();
    }

    PlateValue value_;
    Color textColor_;
    TexturePtr CustomBody_;
};

}  // namespace qv
