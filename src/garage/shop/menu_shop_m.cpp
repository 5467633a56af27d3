/*
 * Runs the frame of the shop: opening, closing and moving between tabs. The ways in store the
 * wanted tab in CurrentTabID and call open(), which leads to ShopTabs_Active; that method scrolls
 * the slider, marks the tab button and has the page rebuilt. A tab's number serves as its enum
 * value, its slider page and its button's TabID, so ListOf_AllShopTabs, the pages and ShopTab must
 * keep one order.
 */
#include "garage/shop/menu_shop_m.h"

#include "foundation/adverts/advert_manager.h"
#include "foundation/audio/audio_manager.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/hub/menu_game_m.h"
#include "garage/shop/shop_buttons.h"

namespace qv {

void MenuShop_M::onCreate() {
    for (int tab = 0; const ShopTabType& type : ListOf_AllShopTabs) {
        auto& button = addButton(ShopTabsBtn_List, *ShopTabs_Parrent, ShopTab_Prefab, fmt::format("tab{}", tab));
        button.TabID = tab++;
        button.ItemIcon->setIcon(type.Icon);
        button.Title_Txt->setText(type.TabName);
    }
}

void MenuShop_M::Shop_Manager(ShopCommand _ID) {
    switch (_ID) {
        case ShopCommand::Open: return open();
        case ShopCommand::Close: return close();
    }
}

void MenuShop_M::open() {
    GM_Script->CameraCM_Script->cameraState = CameraState::Locked;
    // While the slider is still hidden, so that it does not glide past the pages in between.
    ShopTabs_Active(CurrentTabID);
    GM_Script->AllMenuAnimM_Script->OpenMenu(menus::shop);
    playSfx(sfx::buttonClick);
    GM_Script->CarsParrent_Instance->hide();
}

void MenuShop_M::close() {
    GM_Script->CameraCM_Script->cameraState = CameraState::Free;
    GM_Script->CameraCM_Script->ResetCamera();
    GM_Script->AllMenuAnimM_Script->CloseMenu(menus::shop);
    playSfx(sfx::buttonClickBack);
    // The next plain Open starts at the bundles again; the other ways in overwrite this value
    // before they open.
    CurrentTabID = ShopTab::Bundles;
    GM_Script->CarsParrent_Instance->show();
}

void MenuShop_M::OnShopOpenAndSwitch(ShopTab TabID) {
    if (GM_Script->AllMenuAnimM_Script->CurrentMenuID != menus::general) return;
    CurrentTabID = TabID;
    open();
}

void MenuShop_M::OnShop_SwitchTab_OpenItem(ShopTab TabID, const std::string& ItemID) {
    CurrentTabID = TabID;
    open();
    // open() has just rebuilt the list and selected its first bundle, so the wanted one can be
    // selected only afterwards.
    if (TabID == ShopTab::Bundles && FindBundleByID(ItemID)) BundleBtn_Select(ItemID);
}

void MenuShop_M::goTo(ShopTab tab) {
    AllMenuAnimation_M& navigator = *GM_Script->AllMenuAnimM_Script;
    if (navigator.CurrentMenuID == menus::shop) {
        playSfx(sfx::selectItemClick);
        ShopTabs_Active(tab);
    } else if (navigator.backToGeneral()) {
        OnShopOpenAndSwitch(tab);
    }
}

void MenuShop_M::OnShopTabsChange() {
    const auto tab = static_cast<ShopTab>(ShopPages_Slider->page());
    // ShopTabs_Active stores the tab before it scrolls, so a change that reports the current page
    // ends here without another rebuild.
    if (tab != CurrentTabID) ShopTabs_Active(tab);
}

void MenuShop_M::ShopTabs_Active(ShopTab _TabID) {
    CurrentTabID = _TabID;
    ShopPages_Slider->scrollToPage(static_cast<int>(_TabID));
    for (const auto& button : ShopTabsBtn_List) button->SetTabActive(button->TabID == static_cast<int>(CurrentTabID));
    switch (_TabID) {
        case ShopTab::Bundles: return rebuildBundles();
        case ShopTab::Coins: return Coins_Manager();
        case ShopTab::Specials: return Specials_Manager();
        case ShopTab::Boxes: return Boxes_Manager();
        case ShopTab::Cards: return Cards_Manager();
        case ShopTab::FreeItems: return FreeItems_Manager();
    }
}

bool MenuShop_M::CanNetworkItemBuy() const {
    return requireNetwork(*GM_Script->NotifM_Script);
}

}  // namespace qv
