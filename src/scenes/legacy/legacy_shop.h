// The builders of the older shop: its panel of pages in legacy_shop_menu.cpp, its dialogs in legacy_shop_dialogs.cpp.
#pragma once

#include "legacy/menu/shop_manager.h"
#include "scenes/legacy/legacy_layout.h"

namespace qv {

/// The items, with their pictures.
void fillLegacyShop(Shop_Manager& shop, std::span<const CarRecord> cars);

/// The bundle and box dialogs, the box that is opened, the gift box and the challenge gift.
void buildLegacyShopDialogs(LegacyGarageLayout& garage, Shop_Manager& shop);

// What the shop's cards share.

/// A card of the shop lit from above in `tint`, tapped as a whole.
Button& offerCard(Node& parent, std::string name, Color tint, kit::Action action = {});
/// A picture that keeps its shape, in a pool of light.
Image& showpiece(Node& parent, Color light);
/// The bar along the bottom of a card. It returns its label.
Label& priceBar(Node& card, Color color, bool inToman);
/// Covers a card that is owned or taken; hidden until the rules show it.
Node& soldOut(Node& card, Text caption);

}  // namespace qv
