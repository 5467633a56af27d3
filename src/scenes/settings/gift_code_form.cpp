/*
 * Stacks a gift, a hint, a code field and a button in one card and gives the field to the
 * exchange, while what happens on confirming is left to the caller's action.
 */
#include "scenes/settings/gift_code_form.h"

#include "engine/ui/text_field.h"

namespace qv {

void buildGiftCodeForm(Node& column, GiftCodeExchange& exchange, kit::ButtonSpec confirm) {
    Node& card = kit::grow(kit::card(column, "form"));
    const kit::Palette& palette = kit::paletteOf(card);
    card.add<Stack>(Side::Top, LayoutStyle{.spacing = 12, .padding = 20, .align = 0.5f});
    Image& disc = kit::sized(kit::image(card, "disc", Sprite::circle(), withAlpha(palette.gold, 0.14f)), Vec2(80));
    kit::icon(disc, "icon", icons::gift, 48).setColor(palette.gold);
    kit::label(card, "message",
               "کد هشت‌حرفی را وارد کنید و هدیه‌تان را بگیرید.");

    TextField& code = kit::sized(kit::textField(card, "code", "کد هدیه", 16), {240, 44});
    code.style.alignment = anchor::center;
    code.style.size = 18;
    exchange.GiftCode_InputF = code;
    // Must come before the button is made, because `confirm` is moved away there and its action
    // with it.
    code.submitted.connect(confirm.action);
    kit::sized(kit::button(card, std::move(confirm)), {240, 44});
}

}  // namespace qv
