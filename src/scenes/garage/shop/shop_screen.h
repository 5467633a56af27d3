// The builders of the shop. A page is one function that fills its area of the slider; shop_screen.cpp calls it.
#pragma once

#include "garage/shop/menu_shop_m.h"
#include "scenes/garage/garage_layout.h"

namespace qv {

/// With the garage's adverts and cooldowns. After the general menu and the top bar.
void buildShop(GarageLayout& garage);

struct ShopPage {
    GarageLayout& garage;
    MenuShop_M& shop;
    Node& area;  ///< 764 by 320 canvas units or more.
};

void buildBundlesPage(const ShopPage& page);
void buildCoinsPage(const ShopPage& page);
void buildSpecialsPage(const ShopPage& page);
void buildBoxesPage(const ShopPage& page);
void buildCardOffersPage(const ShopPage& page);
void buildFreeItemsPage(const ShopPage& page);
/// The dialog in which a box is opened, over whichever menu it came from.
void buildBoxOpening(GarageLayout& garage, MenuShop_M& shop);

// What the pages' cards share.

constexpr float barHeight = 36, barMargin = 8;
/// Canvas units at the bottom of a card that its action bar takes.
constexpr float barRoom = barHeight + 2 * barMargin;

/// Gives a node the look of a card of the shop, lit from above in `tint`.
void dressAsOffer(Node& card, Color tint);
/// A picture in a pool of light. It returns the picture; place the whole, `kit::frameOf(image)`.
Image& showpiece(kit::Element parent, Color light);
/// The bar "price" along the bottom of a card that is tapped as a whole. It returns the bar's label.
Label& actionBar(kit::Element card, Icon icon, Color color);
/// An action bar for a price that is not in coins. It returns the figure's label.
Label& paidPriceBar(kit::Element card);

}  // namespace qv
