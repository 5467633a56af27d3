/*
 * Draws one random offer for each slide, then shows the current page's tab icon and fills it over
 * five seconds, after which the slider scrolls to the next page. The drawn id is stored in the
 * slide, so a click opens the very offer on show. The cycle goes on only if ShopSlideShow_Check is
 * called again once the page has changed, as scrolling does not restart the timer here.
 */
#include "garage/profile/shop_slide_show.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/levels/riwards.h"
#include "foundation/texts.h"
#include "garage/shop/menu_shop_m.h"

namespace qv {

void ShopSlideShow::ShopSlideShow_Manager() {
    for (SlideShow_Input& page : ListOfSlideShow_Input) drawOffer(page);
    ShopSlideShow_Check();
}

// Changes the page it is given, not the component. A tab other than these four leaves the page as
// it was.
void ShopSlideShow::drawOffer(SlideShow_Input& page) const {
    const auto show = [&](const std::string& id, const Sprite& icon, Text title) {
        page.CurrentItemsID = id;
        page.ItemIcon->setSprite(icon);
        page.ItemTitle_Txt->setText(std::move(title));
    };
    if (page.ItemTabID == ShopTab::Bundles) {
        const BundlesType& bundle = rng().pick(shop->ListOf_AllBundles);
        show(bundle._ItemID, bundle._Icon, bundle._Title);
    } else if (page.ItemTabID == ShopTab::Coins) {
        const CoinType& pack = rng().pick(shop->ListOf_AllCoins);
        show(pack._ItemID, pack._Icon, pack._Title);
    } else if (page.ItemTabID == ShopTab::Specials) {
        const SpecialsType& special = rng().pick(shop->ListOf_AllSpecials);
        show(special._ItemID, special.Icon, special.Title);
    } else if (page.ItemTabID == ShopTab::Boxes) {
        const BoxRiward_Info& box = rng().pick(riwardBoxes());
        show(box.BoxID, box.BoxIcon, shape(box.BoxName) + texts::boxOf);
    }
}

void ShopSlideShow::ShopSlideShow_Check() {
    const int current = SlideShow_Slider->page();
    for (int page = 0; const SlideShow_Input& row : ListOfSlideShow_Input)
        row.TabIcon->node().setShown(page++ == current);
    ShopSlideShow_Timer(ListOfSlideShow_Input[current].TabIcon, pageTime, [this, current] {
        // The remainder leads from the last page back to the first: of 4 pages, page 3 gives (3 +
        // 1) % 4 = 0.
        SlideShow_Slider->scrollToPage((current + 1) % SlideShow_Slider->pageCount());
    });
}

void ShopSlideShow::ShopSlideShow_Timer(Ref<Image> _FillImage, Seconds _Duration, std::function<void()> onComplete) {
    const auto fill = [_FillImage](float share) {
        if (_FillImage) _FillImage->setFill(share);
    };
    fill(0);
    // Without the stop, the count of the page just left would run on beside this one.
    tween(*this).stop().count(0, 1, _Duration, fill).ease(Ease::Linear).onDone(std::move(onComplete));
}

void ShopSlideShow::ShopSlideShow_BtnClick() {
    const SlideShow_Input& page = ListOfSlideShow_Input[SlideShow_Slider->page()];
    shop->OnShop_SwitchTab_OpenItem(page.ItemTabID, page.CurrentItemsID);
}

}  // namespace qv
