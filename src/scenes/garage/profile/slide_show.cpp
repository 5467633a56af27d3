/*
 * Builds the offer card of the general menu, which pages through four shop slides. Each slide has
 * a page in the slider and a timer bar in the row below, and both are recorded with the slide's
 * shop tab in the ShopSlideShow component, which reacts to clicks and page changes.
 */
#include "garage/profile/shop_slide_show.h"
#include "garage/shop/menu_shop_m.h"
#include "scenes/garage/profile/profile_screens.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;

struct Slide {
    ShopTab tab;
    const char* name;
    const char* heading;
    Color color;
};

constexpr Slide slides[] = {
    {ShopTab::Bundles, "bundleSlide", "پیشنهاد ویژه", palette.accent},
    {ShopTab::Coins, "coinSlide", "بسته سکه", palette.gold},
    {ShopTab::Specials, "specialSlide", "نامحدود", palette.selection},
    {ShopTab::Boxes, "boxSlide", "کارت‌های تازه", rgb(0xc99bff)},
};

void addSlide(ShopSlideShow& show, Node& timers, const Slide& slide) {
    Node& page = show.SlideShow_Slider->addPage(slide.name);
    // The click carries no slide, so the show has to know by itself which page is up.
    page.add<Button>().clicked.connect([&show] { show.ShopSlideShow_BtnClick(); });
    Image& picture = kit::dock(kit::image(page, "picture"), Side::Left, 70, {5, 4, 0, 11});
    Label& heading = kit::pin(kit::note(page, "heading", slide.heading), anchor::topRight, {-9, -6}, {84, 18});
    heading.setSize(11).setBold().setColor(slide.color).setAlignment(anchor::right);
    Label& title = kit::pin(kit::label(page, "title"), anchor::topRight, {-9, -24}, {84, 38});
    title.setSize(13).setBold().setAlignment(anchor::right);

    Image& track = kit::grow(kit::image(timers, "track", Sprite::circle(), withAlpha(palette.text, 0.2f)));
    Image& timer = kit::image(track, "timer", Sprite::circle(), slide.color);
    timer.fillStyle = Fill::FromRight;
    // Pages and records are added in the same call, so the record at a given place belongs to the
    // page at that place. Adding one without the other would shift the pairing.
    show.ListOfSlideShow_Input.push_back({slide.tab, picture, title, timer});
}

}  // namespace

void buildSlideShow(GarageLayout& garage) {
    Node& card = kit::card(*garage.navigator.GeneralUI, "offer");
    card.get<Image>()->setColor(palette.panel);
    garage.navigator.BundleOfferUI_Btn =
        rest(hang(card, anchor::topRight, {168, 76}), garage.navigator.places.bundleOffer);

    auto& show = garage.scene.add<ShopSlideShow>();
    show.shop = garage.hub.ShopM_Script;
    // Must be set before the loop, because addSlide adds its pages through this field.
    show.SlideShow_Slider = kit::pageSlider(card, "slides", false);
    show.SlideShow_Slider->pageChanged.connect([&show](int) { show.ShopSlideShow_Check(); });
    Node& timers = kit::dock(kit::row(card, "timers", {.spacing = 4}), Side::Bottom, 3, {10, 5});
    for (const Slide& slide : slides) addSlide(show, timers, slide);
}

}  // namespace qv
