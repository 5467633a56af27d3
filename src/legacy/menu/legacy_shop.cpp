// The older shop's panel, tabs, bundles, coin packs, specials, free items, the challenge gift and support.
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "legacy/menu/notification_manager.h"
#include "legacy/menu/shop_manager.h"
#include "legacy/menu/shop_timers.h"

namespace qv {
namespace {

// White at 60 percent opacity, for the captions and icons of tabs that are not selected;
// CheckShopTab_Changed gives the selected one full white.
constexpr Color dimmed{1, 1, 1, 0.6f};

// Views may leave parts unset, so this helper and setText skip an empty reference; callers can
// fill a view without testing each part.
void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setShown(shown);
}

template <class T>
void setText(const Ref<T>& label, Text text) {
    if (label) label->setText(std::move(text));
}

/// The coins of a bundle's content, or 0 when it does not hold a whole number.
int coinsOf(const BundleCollectType& content) {
    int value = 0;
    // An empty value, a leading plus sign or a number too large for an int ends in an error and so
    // counts as 0 coins: "5000" gives 5000, "+5000" gives 0.
    const auto [end, error] = std::from_chars(content.Value.data(), content.Value.data() + content.Value.size(), value);
    return error == std::errc() ? value : 0;
}

// The first match wins when an identifier occurs twice. The pointer leads into the list itself, so
// it holds only as long as the list is not resized or replaced; the shop keeps such pointers in
// its Current...Item fields.
template <class Item>
const Item* findBy(const std::vector<Item>& items, std::string_view id, std::string Item::*field) {
    const auto found = std::ranges::find(items, id, field);
    return found == items.end() ? nullptr : &*found;
}

// Turns a position into a pointer, with null for one outside the list. That covers the -1 which
// positionOf gives for a null item, so the two can be chained without a test in between.
template <class Item>
const Item* at(const std::vector<Item>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

/// The icon of an item floats up and down for ever, each on its own beat.
void floatIcon(const Ref<Image>& icon, float by) {
    // Its own dice: how the icons float must not change what the shop draws.
    static Random beat(0x5eed);
    if (!icon) return;
    Rect& rect = icon->rect();
    // Stops an earlier float before the resting height is read below, so that two tweens never
    // pull at the same icon.
    tween(rect).stop();
    const auto get = [](Rect& r) { return r.localPosition().y; };
    const auto set = [](Rect& r, float y) { r.setLocalPosition({r.localPosition().x, y}); };
    // The target is taken from where the icon rests now: at height 10 with `by` 4 it rises to 14
    // in two seconds and sinks back. The setter keeps x, so the layout's horizontal place is
    // untouched.
    tween(rect)
        .change(get, set, rect.localPosition().y + by, 2s)
        .ease(Ease::InOutSine)
        .delay(Seconds(beat.below(2)))
        .loop(Loop::BackAndForth);
}

/// The one shop of the scene, which every view finds when it is clicked.
Shop_Manager* theShop() {
    return world().find<Shop_Manager>();
}

// The item must be an element of this very list, because its position is the distance from the
// list's first element: the third one gives 2. A copy of an element would give a meaningless
// number.
template <class Item>
int positionOf(const std::vector<Item>& items, const Item* item) {
    return item ? static_cast<int>(item - items.data()) : -1;
}

}  // namespace

// The view knows its item by identifier alone. The builder put the market identifier in ItemID,
// and the shop looks it up in its own list on each click, so a rebuilt list needs no repair here.
void Bundle_ItemType::Bundle_ItemTypeClick() const {
    if (Shop_Manager* shop = theShop()) shop->BundleBtnManager(ItemID);
}

void BundleInUI_ItemType::Bundle_ItemTypeClick() const {
    if (Shop_Manager* shop = theShop()) shop->BundleBtnManager(ItemID);
}

void BundleInUI_ItemType::onStart() {
    // Round the corners of the teaser, a second to each.
    const auto runRound = [](const Ref<Rect>& light, std::initializer_list<Vec2> corners) {
        if (!light) return;
        // Starts on the last corner, which is also where a round ends, so the restart of the loop
        // shows no jump.
        light->setPosition(*std::prev(corners.end()));
        Sequence round = sequence(*light);
        for (const Vec2 corner : corners) round = round.then(tween(light).move(corner, 1s));
        round.loop(Loop::Restart);
    };
    // For a teaser of 200 by 100 the corners lie at 100 and 50 either side of the centre. The
    // second light runs the same way round but two corners ahead, so the pair stays diagonally
    // opposite; a full round takes four seconds.
    const Vec2 half = rectOf(node()).size() / 2.f;
    runRound(Light1, {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}});
    runRound(Light2, {{half.x, -half.y}, {-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}});
}

void Bundles_DialogItemsType::BundleBuyBtn_Click() const {
    if (Shop_Manager* shop = theShop()) shop->BundleBuyBtn_Manager(PackID);
}

void Coin_ItemType::Coin_ItemTypeClick() const {
    if (Shop_Manager* shop = theShop()) shop->Coin_ItemTypeClick(ItemID);
}

void Specials_Item_Type::Specials_Item_BtnClick() const {
    if (Shop_Manager* shop = theShop()) shop->SpecialBtn_Manager(ItemID);
}

void FreeCoin_ItemType::FreeCoin_Item_BtnClick() const {
    if (Shop_Manager* shop = theShop()) shop->FreeCoinBtn_Manager(ItemID);
}

void swingSoldOutMark(const Ref<Node>& mark) {
    if (!mark) return;
    Rect& rect = rectOf(*mark);
    // buildBundles calls this again for marks that are already swinging. Without the stop and the
    // return to angle 0, the new swing would start from wherever the old one had got to instead of
    // running between 0 and 15 degrees.
    tween(rect).stop();
    rect.setAngle(0);
    tween(rect).turn(15, 1s).ease(Ease::InOutSine).loop(Loop::BackAndForth);
}

void Shop_Manager::onStart() {
    LoadInUI_Bundle();
    Challenge_Gift_Manager(ChallengeGiftCommand::Spin);
    if (!ShopBtn_Notif) return;
    // The badge on the shop button pulses until the shop has been opened once; ShopManager sets
    // this flag and stops the pulse.
    if (prefs().get(keys::legacy::shopOpened) == Flag::Yes) {
        ShopBtn_Notif->hide();
    } else {
        ShopBtn_Notif->show();
        tween(rectOf(*ShopBtn_Notif)).scale(1.3f, 0.5s).ease(Ease::InOutQuad).loop(Loop::BackAndForth);
    }
}

// More than a query: on failure it also tells the player to check the connection, so a caller just
// returns and must not show a second message.
bool Shop_Manager::hasNetwork() const {
    if (device().hasNetwork()) return true;
    MGameManager_Script->refuse(texts::checkInternet);
    return false;
}

void Shop_Manager::ShopManager(LegacyShopCommand ID) {
    Menu_GameManager& hub = *MGameManager_Script;
    if (ID == LegacyShopCommand::Open) {
        // Checked before anything is stored or shown, so an attempt without a network leaves the
        // badge, the menu and the camera as they were.
        if (!hasNetwork()) return;
        prefs().set(keys::legacy::shopOpened, Flag::Yes);
        if (ShopBtn_Notif) {
            tween(rectOf(*ShopBtn_Notif)).stop();
            ShopBtn_Notif->hide();
        }
        hub.MAnimM_Script->ShopMenuEnter();
        playSfx(sfx::buttonClick);
        ShopTabActive(shopTabs::bundle);
        // Bundles and boxes are built again at each opening. The other pages are built here only
        // while their lists are empty and otherwise keep their buttons until a purchase or a
        // collected item rebuilds them.
        ShopTabs_Manager(shopTabs::bundle);
        if (CoinBtn_List.empty()) ShopTabs_Manager(shopTabs::coins);
        if (SpecialBtn_List.empty()) ShopTabs_Manager(shopTabs::special);
        ShopTabs_Manager(shopTabs::box);
        if (CardBtn_List.empty()) ShopTabs_Manager(shopTabs::cards);
        if (FreeCoinlBtn_List.empty()) ShopTabs_Manager(shopTabs::free);
        if (hub.CameraM_Controller) hub.CameraM_Controller->cameraState = CameraState::Locked;
        // The gift box dialog comes up on each opening until its flag says that it was taken.
        if (prefs().get(keys::legacy::giftBoxTaken) != Flag::Yes) hub.MAnimM_Script->FreeBoxCollect_MenuEnter();
    } else if (ID == LegacyShopCommand::Close) {
        hub.MAnimM_Script->ShopMenuExit();
        playSfx(sfx::buttonClickBack);
        if (hub.CameraM_Controller) hub.CameraM_Controller->ResetCamera();
        // Draws the teaser anew, so a bundle bought during the visit is no longer advertised on
        // the main screen.
        LoadInUI_Bundle();
    }
}

// Tabs

int Shop_Manager::ShopTabIndexWithID(std::string_view tabName) {
    // Seven names share six pages, since the offer and the bundles both live on page 0. An unknown
    // name also gives 0, so a result of 0 does not prove that the name was valid.
    constexpr std::pair<std::string_view, int> pages[] = {
        {shopTabs::offer, 0}, {shopTabs::bundle, 0}, {shopTabs::coins, 1}, {shopTabs::special, 2},
        {shopTabs::box, 3},   {shopTabs::cards, 4},  {shopTabs::free, 5}};
    for (const auto& [name, page] : pages)
        if (name == tabName) return page;
    return 0;
}

void Shop_Manager::lightUp(std::string_view tabName) {
    const std::pair<Color, Color>* colors = nullptr;
    // The order of these pairs must follow the page numbers of ShopTabIndexWithID: the cards are
    // page 4, and the pair at index 4 is theirs. A new page needs its place in both tables.
    const std::pair<Color, Color> pairs[] = {{BundleMain_Color, BundleSec_Color},   {CoinMain_Color, CoinSec_Color},
                                             {SpecialMain_Color, SpecialSec_Color}, {BoxMain_Color, BoxSec_Color},
                                             {CardMain_Color, CardSec_Color},       {FreeMain_Color, FreeSec_Color}};
    const std::string_view known[] = {shopTabs::offer, shopTabs::bundle, shopTabs::coins, shopTabs::special,
                                      shopTabs::box,   shopTabs::cards,  shopTabs::free};
    // The name is checked first because ShopTabIndexWithID answers 0 for an unknown one, which
    // would otherwise paint the bundle colours; an unknown name leaves the background alone.
    if (std::ranges::find(known, tabName) != std::end(known)) colors = &pairs[ShopTabIndexWithID(tabName)];
    if (!colors || !Shop_BgLight) return;
    // The previous tab's colour loop never ends by itself, so it has to be stopped before the new
    // first colour is set.
    tween(Shop_BgLight).stop();
    Shop_BgLight->setColor(colors->first);
    tween(Shop_BgLight).color(colors->second, 3.5s).loop(Loop::BackAndForth);
}

void Shop_Manager::ShopTabActive(const std::string& tabName) {
    const int page = ShopTabIndexWithID(tabName);
    lightUp(tabName);
    // Marked as seen before CheckShopTab_Changed runs below, since that call reads the flag to
    // decide whether the tab's notification icon still shows.
    prefs().set(keys::legacy::shopTabSeen(tabName), Flag::Yes);
    logInfo("{}", keys::legacy::shopTabSeen(tabName).name);
    playSfx(sfx::selectItemClick);
    if (AllShop_PageSlider) AllShop_PageSlider->scrollToPage(page);
    CheckShopTab_Changed();
}

// Makes the tab bar follow the page slider: it resets all tabs, then lights the one that belongs
// to the current page. Without a slider, page 0 counts as current.
void Shop_Manager::CheckShopTab_Changed() {
    const int target = AllShop_PageSlider ? AllShop_PageSlider->page() : 0;
    // The tab bar has one entry more in front than there are pages, hence the shift by one: page 2
    // belongs to entry 3. Entry 0 is therefore never the one lit up.
    const TabBtnType* current = at(Shop_TitleBtns, target + 1);
    for (const TabBtnType& tab : Shop_TitleBtns) {
        setShown(tab.DownLine, false);
        setShown(tab.Notif_Icon, prefs().get(keys::legacy::shopTabSeen(tab.TabName)) != Flag::Yes);
        if (tab.Title) tab.Title->setColor(dimmed);
        if (tab.Icon) tab.Icon->setColor(dimmed);
    }
    const std::string name = current ? current->TabName : "";
    // Goes from the tab's name back to its page, so what is lit depends on the name given to the
    // entry and not just on its place. If special sits at entry 3, it maps to page 2 and back to
    // entry 3.
    const TabBtnType* lit = at(Shop_TitleBtns, ShopTabIndexWithID(name) + 1);
    if (!lit) return;
    setShown(lit->DownLine, true);
    if (lit->Title) lit->Title->setColor(Color(1));
    if (lit->Icon) lit->Icon->setColor(Color(1));
    lightUp(name);
}

// Builds the content of one page and neither scrolls nor lights anything; that is the part of
// ShopTabActive. The offer has no content of its own, so its name, like an unknown one, does
// nothing.
void Shop_Manager::ShopTabs_Manager(const std::string& tabName) {
    if (tabName == shopTabs::bundle)
        buildBundles();
    else if (tabName == shopTabs::coins)
        buildCoins();
    else if (tabName == shopTabs::special)
        buildSpecials();
    else if (tabName == shopTabs::box)
        buildBoxes();
    else if (tabName == shopTabs::cards)
        buildCards();
    else if (tabName == shopTabs::free)
        buildFree();
}

// Bundles

void Shop_Manager::LoadInUI_Bundle() {
    if (!BundleInUI) return;
    // Collects the positions of the bundles not yet granted: with four bundles and the second one
    // granted it holds 0, 2 and 3. The random pick below needs at least one entry, so an empty
    // list hides the teaser and returns first.
    std::vector<int> open;
    for (int i = 0; i < std::ssize(ListOfGameBundle); ++i)
        if (prefs().get(keys::bundleGranted(ListOfGameBundle[i].PackSaveName)) != Flag::Yes) open.push_back(i);
    if (open.empty()) {
        BundleInUI->node().hide();
        return;
    }
    BundleInUI->node().show();
    const BundleType& bundle = ListOfGameBundle[rng().pick(open)];
    BundleInUI->ItemID = bundle.Merket_ID;
    BundleInUI->SaveName = bundle.PackSaveName;
    setText(BundleInUI->TitleTxt, bundle.Title);
    setText(BundleInUI->PriceText, groupedText(bundle.Price));
    if (BundleInUI->CarIcon) BundleInUI->CarIcon->setSprite(bundle.Bundle_Icon);
}

void Shop_Manager::buildBundles() {
    for (const BundleType& bundle : ListOfGameBundle) {
        // Bundle views are placed in the scene and filled in place, unlike the coin and special
        // buttons, which are spawned. A bundle without a view is skipped here but can still appear
        // in the teaser.
        Bundle_ItemType* view = bundle.BundleObject.get();
        if (!view) continue;
        view->ItemID = bundle.Merket_ID;
        view->SaveName = bundle.PackSaveName;
        setText(view->TitleTxt, bundle.Title);
        setText(view->PriceText, groupedText(bundle.Price));
        if (view->CarIcon) view->CarIcon->setSprite(bundle.Bundle_Icon);
        for (const BundleCollectType& content : bundle.BundleCollectList)
            if (content.BundleType == _BCollectType::Coin)
                setText(view->CoinRiward_Txt, "+" + groupedText(coinsOf(content)));
        setShown(view->SoldOutObject, prefs().get(keys::bundleGranted(view->SaveName)) == Flag::Yes);
        swingSoldOutMark(view->SoldOut_Icon);
    }
}

void Shop_Manager::BundleBtnManager(const std::string& merketId) {
    if (!hasNetwork()) return;
    // The choice outlives this call: the dialog's buy button acts on CurrentBundleItem. A failed
    // look-up sets it to null, so an earlier bundle cannot be bought by mistake.
    CurrentBundleItem = FindBundleByMerketID(merketId);
    if (!CurrentBundleItem) return MGameManager_Script->refuse(texts::legacy::itemMissing);
    BundleItems_DialogManager(LegacyDialogCommand::Open);
    Bundles_DialogItemsType* dialog = BundleItems_Dialog.get();
    if (!dialog) return;
    const BundleType& bundle = *CurrentBundleItem;
    setText(dialog->TitleTxt, bundle.Title);
    if (dialog->CurrentCar_Img) dialog->CurrentCar_Img->setSprite(bundle.Bundle_Icon);
    setText(dialog->PriceTxt, groupedText(bundle.Price));
    dialog->PackID = bundle.Merket_ID;
    if (!dialog->BundleCollects_Parrent || !dialog->BundleCollect_Prefab) return;
    // One dialog serves all bundles, so the lines of the one shown before must go first.
    dialog->BundleCollects_Parrent->destroyChildren();
    for (const BundleCollectType& content : bundle.BundleCollectList) {
        auto* line = dialog->BundleCollects_Parrent->spawn(dialog->BundleCollect_Prefab).get<Bundle_ItemViewType>();
        if (content.BundleType == _BCollectType::Coin) {
            if (line->ItemIcon) line->ItemIcon->setSprite(dialog->CoinIcon);
            if (line->ItemName) line->ItemName->setSize(23).setText(groupedText(coinsOf(content)));
        } else if (const CarRecord* car = MGameManager_Script->FindCarDB_ByName(content.Value)) {
            if (line->ItemIcon) line->ItemIcon->setSprite(car->CarIcon);
            setText(line->ItemName, car->CarCompanyName + " " + car->CarName);
        }
    }
}

void Shop_Manager::BundleItems_DialogManager(LegacyDialogCommand ID) {
    if (ID == LegacyDialogCommand::Open) {
        playSfx(sfx::buttonClick);
        MGameManager_Script->MAnimM_Script->BundleMenuEnter();
    } else {
        MGameManager_Script->MAnimM_Script->BundleMenuExit();
        playSfx(sfx::buttonClickBack);
    }
}

// The argument is not used: what is bought is the bundle that BundleBtnManager chose last, so that
// method must have run before. With nothing chosen the player gets a refusal.
void Shop_Manager::BundleBuyBtn_Manager(const std::string& /*packId*/) {
    if (!CurrentBundleItem) return MGameManager_Script->refuse(texts::legacy::itemMissing);
    if (prefs().get(keys::bundleGranted(CurrentBundleItem->PackSaveName)) == Flag::Yes)
        return MGameManager_Script->refuse(texts::itemAlreadyBought);
    BundleCollectRiwards_Manager(positionOf(ListOfGameBundle, CurrentBundleItem));
}

// Hands out the contents without asking whether they were granted before; BundleBuyBtn_Manager
// makes that check, and any other caller has to make it too.
void Shop_Manager::BundleCollectRiwards_Manager(int index) {
    CurrentBundleItem = at(ListOfGameBundle, index);
    if (!CurrentBundleItem) return;
    const BundleType& bundle = *CurrentBundleItem;
    // A car raises its count of owned copies by one, and anything else is paid as coins. A bundle
    // with one car and "5000" in coins adds one copy and 5000 coins.
    for (const BundleCollectType& content : bundle.BundleCollectList) {
        if (content.BundleType == _BCollectType::Car)
            prefs().add(keys::ownedCopies(content.Value), 1);
        else
            MGameManager_Script->AddOrReduce_QvCoin(coinsOf(content), true);
    }
    logInfo("BundleBuyBtn_Dialog {}", bundle.PackSaveName);
    // Must be set before the teaser and the bundle page are rebuilt below, because both read this
    // flag to drop the bundle or mark it as sold out.
    prefs().set(keys::bundleGranted(bundle.PackSaveName), Flag::Yes);
    MGameManager_Script->confirm(texts::bundleBought, sfx::itemPurchased);
    BundleItems_DialogManager(LegacyDialogCommand::Close);
    LoadInUI_Bundle();
    ShopTabs_Manager(shopTabs::bundle);
}

// Coin packs

void Shop_Manager::buildCoins() {
    destroyAll(CoinBtn_List);
    if (!CoinBtn_Parrent || !CoinBtn_Prefab) return;
    for (const CoinsType& pack : ListOfGameCoins) {
        auto* view = CoinBtn_Parrent->spawn(CoinBtn_Prefab).get<Coin_ItemType>();
        view->node().setName(pack.Merket_ID);
        view->ItemID = pack.Merket_ID;
        setText(view->TitleTxt, pack.Title);
        if (view->Icon) view->Icon->setSprite(pack.Icon);
        setText(view->PriceText, groupedText(pack.Price));
        setText(view->RiwardCoin, groupedText(pack.RiwardCoin));
        view->RiwardPlusCoin_Value = pack.RiwardFreeCoin;
        const int bonus = view->RiwardPlusCoin_Value;
        // A pack without a bonus shows an empty label rather than "+0".
        setText(view->RiwardPlusCoin, bonus != 0 ? "+" + groupedText(bonus) : "");
        floatIcon(view->Icon, 4);
        CoinBtn_List.emplace_back(*view);
    }
}

// An unknown identifier is ignored without a message. Coin packs keep no record of purchase, so
// the same pack can be taken again and again.
void Shop_Manager::Coin_ItemTypeClick(const std::string& merketId) {
    const CoinsType* pack = FindCoinByMerketID(merketId);
    if (pack) CoinPack_Riwards_Manager(positionOf(ListOfGameCoins, pack));
}

void Shop_Manager::CoinPack_Riwards_Manager(int index) {
    CurrentCoinItem = at(ListOfGameCoins, index);
    if (!CurrentCoinItem) return;
    // The shown amount and the bonus are paid as one sum: a pack of 1000 with 200 free adds 1200
    // coins.
    MGameManager_Script->AddOrReduce_QvCoin(CurrentCoinItem->RiwardCoin + CurrentCoinItem->RiwardFreeCoin, true);
    MGameManager_Script->confirm(texts::coinsBought, sfx::itemPurchased);
}

// Specials

void Shop_Manager::buildSpecials() {
    destroyAll(SpecialBtn_List);
    if (!SpecialBtn_Parrent || !SpecialBtn_Prefab) return;
    for (const SpecialType& special : ListOfGameSpecial) {
        auto* view = SpecialBtn_Parrent->spawn(SpecialBtn_Prefab).get<Specials_Item_Type>();
        view->node().setName(special.Merket_ID);
        view->ItemID = special.Merket_ID;
        view->SaveName = special.PackSaveName;
        setText(view->TitleTxt, special.Title);
        setText(view->DescriptionTxt, special.Description);
        if (view->ItemIcon) view->ItemIcon->setSprite(special.Icon);
        setText(view->PriceText, groupedText(special.Price));
        setShown(view->SoldOutObject, prefs().get(keys::legacy::specialOwned(special.PackSaveName)) == Flag::Yes);
        floatIcon(view->ItemIcon, 3);
        swingSoldOutMark(view->SoldOut_Icon);
        SpecialBtn_List.emplace_back(*view);
    }
}

void Shop_Manager::SpecialBtn_Manager(const std::string& merketId) {
    CurrentSpecialItem = FindSpecialByMerketID(merketId);
    if (!CurrentSpecialItem) return;
    if (prefs().get(keys::legacy::specialOwned(CurrentSpecialItem->PackSaveName)) == Flag::Yes)
        return MGameManager_Script->refuse(texts::itemAlreadyBought);
    SpecialRiwards_Manager(positionOf(ListOfGameSpecial, CurrentSpecialItem));
}

void Shop_Manager::SpecialRiwards_Manager(int index) {
    CurrentSpecialItem = at(ListOfGameSpecial, index);
    if (!CurrentSpecialItem) return;
    const SpecialType& special = *CurrentSpecialItem;
    // Stored ahead of the rebuild at the end of this method, which reads it to show the sold-out
    // mark. An item whose identifier matches none of the branches below is still marked as owned
    // and has no further effect.
    prefs().set(keys::legacy::specialOwned(special.PackSaveName), Flag::Yes);
    Menu_GameManager& hub = *MGameManager_Script;
    if (special.Merket_ID == "Unlimit.Fuel") {
        hub.NotificationM_Script->succeed(texts::legacy::fuelUnlimited);
        prefs().set(keys::unlimitedFuel, Allowance::Unlimited);
    } else if (special.Merket_ID == "Unlimit.Tire") {
        hub.SetInfinity_Tires();
    } else if (special.Merket_ID == "Unlimit.Repair") {
        hub.NotificationM_Script->succeed(texts::legacy::damageProof);
        prefs().set(keys::unlimitedDamage, Allowance::Unlimited);
    }
    ShopTabActive(shopTabs::special);
    ShopTabs_Manager(shopTabs::special);
    playSfx(sfx::itemPurchased);
}

// Free items

void Shop_Manager::buildFree() {
    destroyAll(FreeCoinlBtn_List);
    if (!FreeCoinBtn_Parrent || !FreeCoinBtn_Prefab) return;
    // Asked once before the loop, so the whole page is built from a single answer of the timer.
    const bool waiting = FreeCoin_IsLimit();
    for (const FreeCoinType& item : ListOfGameFreeCoin) {
        auto* view = FreeCoinBtn_Parrent->spawn(FreeCoinBtn_Prefab).get<FreeCoin_ItemType>();
        view->node().setName(item.PackSaveName);
        view->ItemID = item.PackSaveName;
        setText(view->TitleTxt, item.Title);
        setText(view->RiwardCoin, groupedText(item.RiwardCoin));
        if (view->ItemBg) view->ItemBg->setSprite(item.ItemBg);
        setText(view->Btn_Text, item.Btn_Name);
        const bool isCoins = item.PackSaveName == legacyFreeItems::coins;
        // Despite its name, this is true while there is something left to collect: for the free
        // coins at all times, for the other items until their flag is set.
        view->IsCollectedCoin = isCoins || prefs().get(keys::legacy::freeCoinTaken(item.PackSaveName)) != Flag::Yes;
        setShown(view->CollectedCoins, view->IsCollectedCoin);
        setShown(view->Limit_Use, isCoins && waiting);
        if (isCoins && ShopTimer_Script) {
            // The rebuild has replaced the button, so the timer is pointed at the new label in
            // place of the old one. The text is also set right here, so the label is filled as
            // soon as the page is built.
            if (TimerButton* timer = ShopTimer_Script->FindTimerButtonID(legacyShopTimers::freeCoin))
                timer->timerText = {view->Limit_TimerTxt};
            setText(view->Limit_TimerTxt, legacyTimerText(ShopTimer_Script->remaining(legacyShopTimers::freeCoin)));
        }
        FreeCoinlBtn_List.emplace_back(*view);
    }
}

// Without a timer component there is no waiting time, and the free coins can be collected at any
// moment.
bool Shop_Manager::FreeCoin_IsLimit() const {
    return ShopTimer_Script && !ShopTimer_Script->IsTimerEnded(legacyShopTimers::freeCoin);
}

void Shop_Manager::SetLimit_FreeCoinBtn() {
    if (!ShopTimer_Script) return;
    // The cooldown is counted in seconds and the timer in hours: 7200 becomes 2. The length is set
    // before the timer is started.
    if (TimerButton* timer = ShopTimer_Script->FindTimerButtonID(legacyShopTimers::freeCoin))
        timer->requiredHours = clickCooldown / 3600;
    ShopTimer_Script->StartTimer(legacyShopTimers::freeCoin);
}

void Shop_Manager::FreeCoinBtn_Manager(const std::string& packSaveName) {
    Menu_GameManager& hub = *MGameManager_Script;
    playSfx(sfx::selectItemClick);
    const FreeCoinType* item = FindFreeCoinByMerketID(packSaveName);
    if (!item) return;
    const auto pay = [&] {
        hub.AddOrReduce_QvCoin(item->RiwardCoin, true);
        hub.confirm(texts::legacy::freeCoinsTaken, sfx::freeCoinCollect);
    };
    const auto taken = keys::legacy::freeCoinTaken(item->PackSaveName);
    // The links pay on the first click only. The flag has to be read here, before the branches
    // below set it; later clicks still open the link but pay nothing.
    if (packSaveName != legacyFreeItems::coins && prefs().get(taken) != Flag::Yes) pay();
    const auto open = [](const std::function<void()>& link) {
        if (link) link();
    };
    if (packSaveName == legacyFreeItems::instagram) {
        prefs().set(taken, Flag::Yes);
        open(openInstagram);
    } else if (packSaveName == legacyFreeItems::telegram) {
        prefs().set(taken, Flag::Yes);
        open(openTelegram);
    } else if (packSaveName == legacyFreeItems::share) {
        prefs().set(taken, Flag::Yes);
        open(shareGame);
    } else if (packSaveName == legacyFreeItems::coins) {
        // The free coins pay at once, then wait.
        if (FreeCoin_IsLimit()) {
            // FreeCoin_IsLimit is true only when a timer component exists, so it can be used here
            // without a test. With 125 seconds left the message names 5 seconds and 2 minutes;
            // below one minute the minutes are left out.
            const auto r = static_cast<long long>(ShopTimer_Script->remaining(legacyShopTimers::freeCoin).count());
            Shaped message = texts::legacy::freeCoinsAgainIn + texts::legacy::seconds + Shaped(std::to_string(r % 60));
            if (r / 60 != 0) message = message + texts::legacy::minutes + Shaped(std::to_string(r / 60));
            hub.refuse(message + texts::legacy::pleaseWait);
        } else {
            pay();
            SetLimit_FreeCoinBtn();
        }
    }
    // Comes last because the rebuild destroys the button that was clicked, and packSaveName may
    // refer to text inside that button. With the shop closed there is no page to bring up to date.
    if (hub.MAnimM_Script->Shop_Menu.Dialog && hub.MAnimM_Script->Shop_Menu.Dialog->isShown()) {
        ShopTabs_Manager(shopTabs::free);
        ShopTabActive(shopTabs::free);
    }
}

// The challenge gift and support

void Shop_Manager::Challenge_Gift_Manager(ChallengeGiftCommand ID) {
    MenuAnimationManager& menus = *MGameManager_Script->MAnimM_Script;
    switch (ID) {
        case ChallengeGiftCommand::Spin:
            // A full turn ends at the angle where it began, and the linear pace has no slowing at
            // the ends, so the restart every 15 seconds cannot be seen.
            if (ChallengeGift_Btn_Bg)
                tween(ChallengeGift_Btn_Bg)
                    .turn(ChallengeGift_Btn_Bg->angle() + 360, 15s)
                    .ease(Ease::Linear)
                    .loop(Loop::Restart);
            break;
        case ChallengeGiftCommand::Open:
            playSfx(sfx::buttonClick);
            menus.ChallengeGift_MenuEnter();
            break;
        case ChallengeGiftCommand::Close:
            playSfx(sfx::buttonClickBack);
            menus.ChallengeGift_MenuExit();
            break;
    }
}

void Shop_Manager::Challenge_Gift_BtnClick(int number) {
    playSfx(sfx::buttonClick);
    // Numbers 0 to 2 all lead to the same page; any other number just makes the click sound, as
    // does an unset callback.
    if (number >= 0 && number <= 2 && openSocialPage) openSocialPage();
}

void Shop_Manager::Support_Link() {
    if (openSupportChat) openSupportChat();
}

// Look-ups

const BundleType* Shop_Manager::FindBundleByMerketID(std::string_view id) const {
    return findBy(ListOfGameBundle, id, &BundleType::Merket_ID);
}
const CoinsType* Shop_Manager::FindCoinByMerketID(std::string_view id) const {
    return findBy(ListOfGameCoins, id, &CoinsType::Merket_ID);
}
const SpecialType* Shop_Manager::FindSpecialByMerketID(std::string_view id) const {
    return findBy(ListOfGameSpecial, id, &SpecialType::Merket_ID);
}
// Free items have no market identifier: the key is the save name, the same value that buildFree
// puts in the view's ItemID.
const FreeCoinType* Shop_Manager::FindFreeCoinByMerketID(std::string_view id) const {
    return findBy(ListOfGameFreeCoin, id, &FreeCoinType::PackSaveName);
}
const BoxType* Shop_Manager::FindBoxesByMerketID(std::string_view id) const {
    return findBy(ListOfGameBoxes, id, &BoxType::Items_ID);
}
const CardsType* Shop_Manager::FindCardsByMerketID(std::string_view id) const {
    return findBy(ListOfGameCards, id, &CardsType::Items_ID);
}

// Searches class by class and returns the first card with this name, so names have to be unique
// across all classes, not just within one.
const Lavazemi_CardType* Shop_Manager::GetLavazemiCardByID(std::string_view idName) const {
    for (const Lavazemi_CardClass& cardClass : ListOf_LavazemiCards)
        for (const Lavazemi_CardType& card : cardClass._Lavazemi_Card)
            if (card.IDName == idName) return &card;
    return nullptr;
}

// Gives null for a group that has no entry, which callers must expect.
const CardGroupLook* Shop_Manager::groupLook(_CardGroupType group) const {
    const auto found = std::ranges::find(BoxGroupTypeInput, group, &CardGroupLook::GroupType);
    return found == BoxGroupTypeInput.end() ? nullptr : &*found;
}

}  // namespace qv
