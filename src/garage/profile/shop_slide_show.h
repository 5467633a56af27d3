// The general menu's window on the shop: a page for each of the shop's first tabs, with one offer drawn from that tab.
#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/page_slider.h"

namespace qv {

class MenuShop_M;
enum class ShopTab;

struct SlideShow_Input {
    ShopTab ItemTabID;
    Ref<Image> ItemIcon;
    Ref<Label> ItemTitle_Txt;
    Ref<Image> TabIcon;  ///< Fills as the page's time runs.
    std::string CurrentItemsID;
};

class ShopSlideShow : public Component {
public:
    static constexpr Seconds pageTime = 5s;

    Ref<MenuShop_M> shop;
    std::vector<SlideShow_Input> ListOfSlideShow_Input;  ///< One for each of the slider's pages.
    Ref<PageSlider> SlideShow_Slider;

    /// Draws the offers, and starts the timer.
    void ShopSlideShow_Manager();
    /// Starts the timer anew; to be called whenever the page changes.
    void ShopSlideShow_Check();
    void ShopSlideShow_BtnClick();
    /// Fills the image over that time, then calls `onComplete`. It replaces the page timer that runs.
    void ShopSlideShow_Timer(Ref<Image> _FillImage, Seconds _Duration, std::function<void()> onComplete);

private:
    void onStart() override { ShopSlideShow_Manager(); }
    void drawOffer(SlideShow_Input& page) const;
};

}  // namespace qv
