// How the navigator's menus and popups come and go.
#include "engine/tween/tween.h"
#include "garage/hub/all_menu_animation_m.h"

namespace qv {
namespace {

// A bare {0.35s} keeps defaultEase and no delay. The ease also picks the path that play takes when
// a menu opens.
struct Motion {
    Seconds duration;
    Ease ease = defaultEase;
    Seconds delay = 0s;
};

// OutBack runs a little past its target and settles back.
constexpr Motion springy{0.35s, Ease::OutBack};

// The travel holds both ends; in times the way to shown, out the way to hidden.
struct Slide {
    Ref<Rect> element;
    Travel travel;
    Motion in, out;
};

struct Fade {
    Ref<Group> element;
    Seconds in = 0.2s, out = 0.2s;
};

// The stop drops a hide still waiting from hideAfter; otherwise a menu reopened while it was
// closing would vanish again. Input is restored because hideAfter turned it off.
void reveal(const Ref<Node>& container) {
    if (!container) return;
    tween(container).stop();
    container->getOrAdd<Group>().takesInput = true;
    container->show();
}

// Input goes off at once, so a menu on its way out takes no more presses, while the node stays
// visible until the delay has passed.
void hideAfter(const Ref<Node>& container, Seconds delay) {
    if (!container) return;
    container->getOrAdd<Group>().takesInput = false;
    tween(container).stop();
    sequence(*container).pause(delay).call([container] { container->hide(); });
}

// Opening starts from the hidden place, wherever the element was. Closing starts from where it
// stands now, so a menu closed halfway through its entrance does not jump.
void play(const Slide& slide, bool opening) {
    if (!slide.element) return;
    Rect& rect = *slide.element;
    // A kept coordinate is read from the element at this moment. With a travel of {60, kept} and
    // the element at (-180, 12), the target is (60, 12).
    const auto resolved = [&](Vec2 to) { return GarageMenuPlaces::resolve(to, rect.position()); };
    const Motion& motion = opening ? slide.in : slide.out;
    // Only an opening slide with the default ease goes this way; a closing one, or one with
    // another ease, uses the tween below.
    if (opening && motion.ease == defaultEase)
        return AllMenuAnimation_M::KillAndAnimate(rect, resolved(slide.travel.hidden), resolved(slide.travel.shown),
                                                  motion.duration, motion.delay);
    if (opening) rect.setPosition(resolved(slide.travel.hidden));
    const Vec2 to = resolved(opening ? slide.travel.shown : slide.travel.hidden);
    tween(rect).stop().move(to, motion.duration).ease(motion.ease).delay(motion.delay);
}

// Opening restarts from transparent, while closing fades from the current alpha.
void play(const Fade& fade, bool opening) {
    if (!fade.element) return;
    if (opening) fade.element->setAlpha(0);
    tween(fade.element).stop().fade(opening ? 1 : 0, opening ? fade.in : fade.out);
}

/// A closing menu is hidden when its slowest element has left.
void playMenu(const Ref<Node>& container, bool opening, std::initializer_list<Fade> fades,
              std::initializer_list<Slide> slides) {
    // Fades and slides are set up before reveal shows the container, so that it does not appear
    // first with its elements in their old state.
    for (const Fade& fade : fades) play(fade, opening);
    for (const Slide& slide : slides) play(slide, opening);
    if (opening) return reveal(container);
    // Only the slides' out durations count, not their delays or the fades, so a fade out should
    // not outlast the slowest slide. The car shop's longest is 0.25s, and it is hidden then. The
    // list must hold at least one slide, as the maximum of an empty range is undefined.
    hideAfter(container, std::ranges::max(slides, {}, [](const Slide& s) { return s.out.duration; }).out.duration);
}

/// A panel grows out of nothing as it fades in, and shrinks away as it fades out.
void zoom(const Fade& panel, bool opening, Ease ease) {
    // The fade takes its times from the panel, but the scale takes 0.3s both ways; callers that
    // hide the panel afterwards have to allow for that.
    if (!panel.element) return;
    play(panel, opening);
    Rect& rect = panel.element->rect();
    if (opening) rect.setScale(0);
    tween(rect).stop().scale(opening ? 1.f : 0.f, 0.3s).ease(ease);
}

// The root is hidden after 0.3s to match the scale in zoom; lengthen one and the other must
// follow, or the panel is cut off while shrinking. A missing root, shade or panel is skipped by
// the helper that receives it.
void playPopup(const Ref<Node>& root, const Ref<Group>& shade, const Ref<Group>& panel, bool opening,
               Seconds panelFade = 0.16s, Ease ease = Ease::OutBack) {
    play(Fade{shade}, opening);
    zoom({panel, panelFade, panelFade}, opening, ease);
    opening ? reveal(root) : hideAfter(root, 0.3s);
}

}  // namespace

// clang-format off

void AllMenuAnimation_M::playGeneral(bool opening) {
    // Staggers the entrance: the last elements wait 0.15s and move for 0.3s, so the menu is
    // complete at 0.45s. Leaving has no delays, and the whole menu is hidden after 0.2s.
    const auto after = [](Seconds delay) { return Motion{0.3s, defaultEase, delay}; };
    const GarageMenuPlaces& p = places;
    playMenu(GeneralUI, opening, {}, {
        {ProfileUI_Btn,     p.profile,      after(0s),    {0.2s}},
        {CarInfoUI_Btn,     p.carInfo,      after(0.1s),  {0.2s}},
        {ChallengeUI_Btn,   p.challenges,   after(0.15s), {0.2s}},
        {AchievementUI_Btn, p.achievements, after(0.1s),  {0.2s}},
        {DailyRiwardUI_Btn, p.dailyReward,  after(0.13s), {0.2s}},
        {ShopUI_Btn,        p.shop,         after(0.1s),  {0.2s}},
        {DownItemsUI_Btn,   p.bottomItems,  after(0.15s), {0.2s}},
        {StartUI_Btn,       p.start,        after(0.15s), {0.2s}},
        {WheelSpinUI_Btn,   p.wheelSpin,    after(0.12s), {0.2s}},
        {FreeCoinUI_Btn,    p.freeCoin,     after(0.11s), {0.2s}},
        {BundleOfferUI_Btn, p.bundleOffer,  after(0.15s), {0.2s}},
    });
}

void AllMenuAnimation_M::playCarShop(bool opening) {
    const GarageMenuPlaces& p = places;
    // The 0.3s sets only the fade in; the shadows still fade out in the default 0.2s.
    playMenu(CarsShop, opening, {{CarsShop_Shadows, 0.3s}}, {
        {Shop_Car_Colors,        p.carShopColors,    {0.35s}, {0.25s}},
        {Shop_NextCar_Btn,       p.carShopNext,      {0.35s}, {0.2s}},
        {Shop_PrevCar_Btn,       p.carShopPrevious,  {0.35s}, {0.2s}},
        {Shop_AllShopCars,       p.carShopCars,      {0.35s}, {0.2s}},
        {Shop_CarsInfo,          p.carShopInfo,      {0.35s}, {0.2s}},
        {Shop_TestDrive_Btn,     p.carShopTestDrive, {0.35s}, {0.2s}},
        {Shop_CarsSortingSlider, p.carShopSorting,   {0.35s}, {0.2s}},
    });
}

void AllMenuAnimation_M::playMyCars(bool opening) {
    const GarageMenuPlaces& p = places;
    playMenu(MyCars, opening, {}, {
        {MyCars_PrevCar_Btn, p.myCarsPrevious, springy, springy},
        {MyCars_NextCar_Btn, p.myCarsNext,     springy, springy},
        {MyCars_AllCars,     p.myCarsCars,     springy, springy},
        {MyCars_CarsInfo,    p.myCarsInfo,     springy, springy},
        {MyCars_CarsSorting, p.myCarsSorting,  springy, springy},
    });
}

void AllMenuAnimation_M::playCustomize(bool opening) {
    const GarageMenuPlaces& p = places;
    // The tabs keep their y and the menus their x, as resolve reads them from the elements.
    playMenu(CustomizeCars, opening, {{Customize_Left_BGBlack}}, {
        {CustomizeTabs_Menu,   p.customizeTabs,    springy, springy},
        {CustomizeMenus,       p.customizeMenus,   {0.35s}, springy},
        {Customize_InstallBtn, p.customizeInstall, springy, springy},
    });
}

void AllMenuAnimation_M::playAccessories(bool opening) {
    const GarageMenuPlaces& p = places;
    playMenu(LavazemiUI, opening, {{Lavazemi_BGBlack}}, {
        {Lavazemi_InstalledCards_Menu, p.installedCards, {0.25s}, springy},
        {Lavazemi_ListMyCards_Menu,    p.myCards,        {0.25s}, springy},
        {Lavazemi_CarUpgrade_Menu,     p.carUpgrade,     springy, springy},
        {Lavazemi_CarInfo_Menu,        p.carInfoCard,    {0.2s},  springy},
    });
}

void AllMenuAnimation_M::playShop(bool opening) {
    const GarageMenuPlaces& p = places;
    // The pages have to stay in line with the tabs, so both ends of their travel take the tabs' x.
    // With the tabs at x = 120, the pages rise from (120, -550) to (120, 0). Without tabs, kept
    // leaves the pages at their own x.
    const float tabsX = Shop_Tabs ? Shop_Tabs->position().x : GarageMenuPlaces::kept;
    const auto underTabs = [tabsX](Vec2 place) { return Vec2(tabsX, place.y); };
    playMenu(ShopUI, opening, {{Shop_BgBlack}, {Shop_BgBundlesBlur}, {Shop_BgBlur}}, {
        {Shop_DownShadow, p.shopShadow, {0.25s}, springy},
        {Shop_LightNeon,  p.shopNeon,   {0.25s}, springy},
        {Shop_LightNeon2, p.shopNeon2,  {0.25s}, springy},
        {Shop_Tabs,       p.shopTabs,   {0.25s}, springy},
        {Shop_ItemSider,  {underTabs(p.shopPages.shown), underTabs(p.shopPages.hidden)}, {0.25s}, springy},
    });
}

void AllMenuAnimation_M::playChallenges(bool opening) {
    const GarageMenuPlaces& p = places;
    playMenu(ChallengeAndGift, opening, {{Chall_BgBlack}}, {
        {Chall_TitleTxt,          p.challengesTitle, {0.35s}, springy},
        {Chall_Line_Img,          p.challengesLine,  {0.3s},  {0.3s}},
        {Chall_InstagramPage_Btn, p.challengesPage,  {0.35s}, springy},
    });
    // The list moves by its edges, so playMenu cannot carry it. Both edges shift by the same drop,
    // which preserves the height: the bottom goes between 0 and -700 while the top goes between
    // -87 and -787.
    if (!ListOfChallenge_ScrollView) return;
    Rect& list = *ListOfChallenge_ScrollView;
    const float top = p.challengesListTop, drop = p.challengesListDrop;
    // Takes 0.35s, the same as the slowest slide out above, so the list has left when the
    // container is hidden.
    if (!opening) return AnimateVerticalOffset(list, drop, top + drop, 0.35s);
    // Puts the list at its lowered place first, so the entrance starts there even if an earlier
    // move was interrupted.
    list.setOffsetMin({list.offsetMin().x, drop});
    list.setOffsetMax({list.offsetMax().x, top + drop});
    AnimateVerticalOffset(list, 0, top, 0.35s);
}

// clang-format on

Ref<Group> AllMenuAnimation_M::levelsPage(LevelsPage page) const {
    switch (page) {
        case LevelsPage::Modes: return SelectLevelMode;
        case LevelsPage::Story: return SelectStoryMode;
        case LevelsPage::Parking: return SelectParkingMode;
        case LevelsPage::Racing: return SelectRacingMode;
        // Other values have no page; callers must test for the empty reference.
        default: return {};
    }
}

// LevelsUI is shown even when the ModeID has no page. The backdrop fades in with the Modes page
// only, and from its current alpha, so it does not flicker if it is already dark.
void AllMenuAnimation_M::SelectLevelsUI_AnimOpen(LevelsPage ModeID) {
    reveal(LevelsUI);
    const Ref<Group> page = levelsPage(ModeID);
    if (!page) return;
    reveal(page->node());
    zoom({page, 0.3s}, true, Ease::OutBack);
    if (ModeID == LevelsPage::Modes && SelectLevel_BGBlack) tween(SelectLevel_BGBlack).stop().fade(1, 0.3s);
}

// Three cases: a page from Story to Racing disappears at once, Modes shrinks away alone, and any
// other value also leaves the levels for the general menu.
void AllMenuAnimation_M::SelectLevelsUI_AnimClose(LevelsPage ModeID) {
    if (ModeID >= LevelsPage::Story && ModeID <= LevelsPage::Racing) {
        if (const Ref<Group> page = levelsPage(ModeID)) page->node().hide();
        return;
    }
    zoom({SelectLevelMode}, false, Ease::OutSine);
    // By 0.2s the page has faded out completely, so hiding it before the 0.3s shrink ends does not
    // show.
    if (SelectLevelMode) hideAfter(SelectLevelMode->node(), 0.2s);
    if (ModeID == LevelsPage::Modes) return;

    // The general menu slides in while the backdrop is still fading; LevelsUI stays visible for
    // the same 0.3s so that the fade can finish.
    CurrentMenuID = menus::general;
    playGeneral(true);
    BackBtnUpdate("");
    play(Fade{.element = SelectLevel_BGBlack, .out = 0.3s}, false);
    hideAfter(LevelsUI, 0.3s);
}

void AllMenuAnimation_M::CarsNewSlotPopup_AnimOpen() {
    playPopup(CarsNewSlot_PopUp, CarsNewSlot_Bg_Black, CarsNewSlot_BG, true);
}
void AllMenuAnimation_M::CarsNewSlotPopup_AnimClose() {
    playPopup(CarsNewSlot_PopUp, CarsNewSlot_Bg_Black, CarsNewSlot_BG, false);
}

void AllMenuAnimation_M::LavazemiInstallPopup_AnimOpen() {
    playPopup(LavazemiInstall_PopUp, LavazemiInstall_Bg_Black, LavazemiInstall_BG, true);
}
void AllMenuAnimation_M::LavazemiInstallPopup_AnimClose() {
    playPopup(LavazemiInstall_PopUp, LavazemiInstall_Bg_Black, LavazemiInstall_BG, false);
}

void AllMenuAnimation_M::TiresShopPopup_AnimOpen() {
    playPopup(TiresShop_PopUp, TiresShop_Bg_Black, TiresShop_BG, true);
}
void AllMenuAnimation_M::TiresShopPopup_AnimClose() {
    playPopup(TiresShop_PopUp, TiresShop_Bg_Black, TiresShop_BG, false);
}

void AllMenuAnimation_M::ProfilePopup_AnimOpen() {
    playPopup(Profile_PopUp, Profile_BgBlack, Profile_BG, true);
}
void AllMenuAnimation_M::ProfilePopup_AnimClose() {
    playPopup(Profile_PopUp, Profile_BgBlack, Profile_BG, false);
}

namespace {

void playRewardTitle(const Ref<Rect>& title, const Travel& travel, bool opening) {
    if (!title) return;
    // Waits at its hidden place during the 0.3s delay, while the popup grows, then slides in and
    // arrives at 0.6s.
    if (opening) title->setLocalPosition(travel.hidden);
    tween(title).stop().moveLocal(opening ? travel.shown : travel.hidden, 0.3s).ease(Ease::OutBack).delay(0.3s);
}

}  // namespace

void AllMenuAnimation_M::QuitPopup_AnimOpen() {
    playPopup(Quit_PopUp, Quit_BgBlack, Quit_BG, true);
}
void AllMenuAnimation_M::QuitPopup_AnimClose() {
    playPopup(Quit_PopUp, Quit_BgBlack, Quit_BG, false);
}

void AllMenuAnimation_M::AllRiwardPopup_AnimOpen() {
    // InBack first moves away from its target, so this panel gathers itself before it grows and
    // swells slightly before it shrinks.
    playPopup(AllRiwards_PopUp, AllRiward_Bg_Black, AllRiwards_BG, true, 0.2s, Ease::InBack);
    playRewardTitle(AllRiwards_TitleBG, places.rewardTitle, true);
}
void AllMenuAnimation_M::AllRiwardPopup_AnimClose() {
    playPopup(AllRiwards_PopUp, AllRiward_Bg_Black, AllRiwards_BG, false, 0.2s, Ease::InBack);
    playRewardTitle(AllRiwards_TitleBG, places.rewardTitle, false);
}

// A cover for a change of scene content: fully black at once, then AnimClose is started straight
// away, and its delay holds the black for 0.3s.
void AllMenuAnimation_M::BlackScreen_AnimOpen() {
    if (!BlackScreen_Menu) return;
    BlackScreen_BgBlack->setAlpha(1);
    BlackScreen_Menu->show();
    BlackScreen_AnimClose();
}

void AllMenuAnimation_M::BlackScreen_AnimClose() {
    if (!BlackScreen_Menu) return;
    // The menu is hidden at 0.45s, after the wait and the fade. The stop lets a new call begin the
    // wait again instead of competing with an earlier fade.
    tween(BlackScreen_BgBlack).stop().fade(0, 0.15s).delay(0.3s).onDone([this] { BlackScreen_Menu->hide(); });
}

}  // namespace qv
