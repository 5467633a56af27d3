/*
 * Slides, fades and pops the garage's screens by passing element references and target places to
 * small tween helpers that skip empty elements. An entry shows its node and starts tweens towards
 * the shown places; a typical exit sends them to the hidden ones and hides the node in a callback
 * that RunAnimation holds back until one chosen tween has ended. Screens that replace the main one
 * also send it away with GeneralUI_DeActive and bring it back with GeneralUI_Active, so entries
 * and exits belong in pairs. The tweens of one call overlap, and what the player sees in order
 * comes from delays and callbacks. The shared state is each dialog's closing flag, the remembered
 * rest scales and the main screen flag.
 */
#include "legacy/menu/menu_animation_manager.h"

#include "engine/ui/layout.h"

namespace qv {
namespace {

/// Unless written otherwise, an element moves in 0.3 s with a spring at the end.
struct Move {
    // Callers name these fields in designated initialisers, which C++ accepts only in the order of
    // declaration: duration, ease, delay. A field left out keeps its value from here.
    Seconds duration = 0.3s;
    Ease ease = Ease::OutBack;
    Seconds delay = 0s;
};

constexpr Move after(Seconds delay) {
    return {.delay = delay};
}
// InBack is the arrival's spring reversed: the element first draws back a little, then leaves at
// speed.
constexpr Move fallAway{.ease = Ease::InBack};

/// Anchored position.
Tween slide(const Ref<Rect>& element, Vec2 to, Move move = {}) {
    // The empty Tween lets a caller pass an element that its builder left out without testing for
    // it; tween() is not reached with an empty reference.
    if (!element) return {};
    return tween(element).move(to, move.duration).ease(move.ease).delay(move.delay);
}

// Works on the local position where slide works on the anchored one. The two take different
// coordinates, so a place meant for one must not be given to the other.
Tween slideLocal(const Ref<Rect>& element, Vec2 to, Move move = {}) {
    if (!element) return {};
    return tween(element).moveLocal(to, move.duration).ease(move.ease).delay(move.delay);
}

/// Where the element stands now, but for its anchored x.
Vec2 alongX(const Ref<Rect>& element, float x) {
    // Gives slide a target that moves the element sideways only: for x 40 and an element at y -120
    // it is {40, -120}. The y is read at the call, so the tween holds the height of that moment.
    // The 0 for an empty element has no effect, as slide then skips it.
    return {x, element ? element->position().y : 0};
}

// Leaves a fade already running on the group alone; refade is for groups where an old one may
// still be going.
Tween fade(const Ref<Group>& group, float alpha, Seconds duration = 0.3s) {
    if (!group) return {};
    return tween(group).fade(alpha, duration);
}

/// Stops what the group's alpha is doing first.
Tween refade(const Ref<Group>& group, float alpha, Seconds duration = 0.3s) {
    // Without the stop, a long fade out that is still running and the new fade would both write
    // the same alpha.
    if (group) tween(group).stop();
    return fade(group, alpha, duration);
}

// Tweens the gap between a column's items, not its place. A rect whose node has no Stack is
// skipped like an empty one.
Tween spacing(const Ref<Rect>& column, float to) {
    Stack* stack = column ? column->node().get<Stack>() : nullptr;
    if (!stack) return {};
    // The tween knows nothing of Stack: it reads the spacing through get and writes each step
    // through set.
    const auto get = [](Stack& s) { return s.style.spacing; };
    const auto set = [](Stack& s, float value) { s.style.spacing = value; };
    return tween(*stack).change(get, set, to, 0.2s).ease(Ease::OutBack);
}

/// Each element grows back to its own size out of nothing: the scale it had before its first pop, as the scale of the
/// moment would be a partial one while an earlier pop still runs.
void pop(std::unordered_map<const Rect*, Vec2>& restScales, const std::vector<Ref<Rect>>& elements) {
    for (const Ref<Rect>& element : elements) {
        if (!element) continue;
        // try_emplace stores a scale only for an element not yet in the map. If one with rest
        // scale 1 is popped again while it has grown to 0.4, the map still answers 1 and the
        // element grows to 1.
        const Vec2 rest = restScales.try_emplace(element.get(), element->scale()).first->second;
        // Must come after the rest scale is read, or the first pop would record 0. Setting it
        // before the tween also keeps the element from showing at full size during the 0.02 s
        // delay.
        element->setScale(0);
        tween(element).scale(rest, 0.4s).ease(Ease::OutBack).delay(0.02s);
    }
}

// Both ends are given by the caller, so no rest scale is remembered; from 0 to 1 the element ends
// at scale 1 whatever its scale was before.
void scaleEach(const std::vector<Ref<Rect>>& elements, float from, float to) {
    for (const Ref<Rect>& element : elements) {
        if (!element) continue;
        element->setScale(from);
        tween(element).scale(to, 0.4s).ease(Ease::OutBack).delay(0.02s);
    }
}

void show(const Ref<Node>& node) {
    if (node) node->show();
}
void hide(const Ref<Node>& node) {
    if (node) node->hide();
}

// Both parameters are taken by value because a coroutine keeps such copies in its own frame;
// references could dangle once the caller has returned and the tween is still being awaited.
Routine afterTween(Tween myTween, std::function<void()> onComplete) {
    co_await myTween;
    onComplete();
}

}  // namespace

// The wait happens inside the routine, so the lines that follow a call to RunAnimation start their
// tweens beside this one and not after it.
void MenuAnimationManager::RunAnimation(Tween myTween, std::function<void()> onComplete) {
    run(afterTween(std::move(myTween), std::move(onComplete)));
}

// clang-format off

void MenuAnimationManager::GeneralUI_Active() {
    // Set ahead of the slides, the last of which, the tuning shop's, comes to rest after 0.15 +
    // 0.3 = 0.45 s.
    mainScreenUp_ = true;
    slide(ProfileUI_Btn,       places.profile.shown);
    slide(CarNameUI_Btn,       places.carName.shown,       after(0.1s));
    // The column arrives folded and opens afterwards: the slide ends at 0.35 s, then the spacing
    // takes 0.2 s to reach 3. The unfolding has to wait for the callback, as a tween started here
    // would run during the slide.
    RunAnimation(slide(SupportMenuUI_Btn, places.support.shown, after(0.05s)), [this] { spacing(SupportMenuUI_Btn, 3); });
    slide(ShopUI_Btn,          places.shop.shown,          after(0.1s));
    slide(DownMenuUI_Btn,      places.bottomItems.shown);
    slide(StartUI_Btn,         places.start.shown,         after(0.1s));
    slide(BundleOfferUI_Btn,   places.bundleOffer.shown,   after(0.1s));
    slide(FreeCoinUI_Btn,      places.freeCoin.shown);
    slide(TuningShopUI_Btn,    places.tuningShop.shown,    after(0.15s));
    slide(ChallengeGiftUI_Btn, places.challengeGift.shown);
}

void MenuAnimationManager::GeneralUI_DeActive() {
    mainScreenUp_ = false;
    slide(ProfileUI_Btn,       places.profile.hidden);
    slide(CarNameUI_Btn,       places.carName.hidden,      after(0.1s));
    // The arrival in reverse: the column folds first, in 0.2 s, and then slides out. The negative
    // spacing draws the items over one another.
    RunAnimation(spacing(SupportMenuUI_Btn, -27), [this] { slide(SupportMenuUI_Btn, places.support.hidden, after(0.05s)); });
    slide(ShopUI_Btn,          places.shop.hidden,         after(0.1s));
    slide(DownMenuUI_Btn,      places.bottomItems.hidden);
    slide(StartUI_Btn,         places.start.hidden,        after(0.1s));
    slide(BundleOfferUI_Btn,   places.bundleOffer.hidden,  after(0.1s));
    slide(FreeCoinUI_Btn,      places.freeCoin.hidden);
    slide(TuningShopUI_Btn,    places.tuningShop.hidden);
    slide(ChallengeGiftUI_Btn, places.challengeGift.hidden);
}

void MenuAnimationManager::TopUI_Active() { slide(TopUI_Menu, places.topBar.shown); }
void MenuAnimationManager::TopUI_DeActive() { slide(TopUI_Menu, places.topBar.hidden); }

// clang-format on

// The centred dialogs

void MenuAnimationManager::enter(LegacyDialog& dialog) {
    // No starting place is set for the panel, so it comes from wherever its last exit or its
    // builder left it.
    show(dialog.Dialog);
    slideLocal(dialog.Panel, places.dialogShown);
    fade(dialog.Bg, 1);
}

void MenuAnimationManager::enterWithElements(LegacyDialog& dialog) {
    enter(dialog);
    // restScales_ is shared by every caller of pop, which works because it is keyed by element and
    // not by dialog.
    pop(restScales_, dialog.UIElement);
}

void MenuAnimationManager::guardedDrop(LegacyDialog& dialog) {
    // An exit asked for twice, as by a double tap, would otherwise start a second slide and a
    // second callback on the same panel.
    if (dialog.closing) return;
    dialog.closing = true;
    // The dialog is captured by reference and used after this function has returned, so it must be
    // one of the manager's members, never a local.
    RunAnimation(slideLocal(dialog.Panel, places.dialogHidden, fallAway), [&dialog] {
        hide(dialog.Dialog);
        dialog.closing = false;
    });
    // Runs beside the slide and takes the same 0.3 s, so the shade is out when the callback hides
    // the dialog.
    fade(dialog.Bg, 0);
}

// Unlike guardedDrop, it neither reads nor sets the closing flag, and the shade keeps its alpha
// until the panel has left.
void MenuAnimationManager::slotDialogExit(LegacyDialog& dialog) {
    RunAnimation(slideLocal(dialog.Panel, places.slotDialogHidden, fallAway), [&dialog] {
        hide(dialog.Dialog);
        fade(dialog.Bg, 0);
    });
}

void MenuAnimationManager::FirstTutorial_Active() {
    show(FirstTutorial_Menu.Dialog);
    // The shade leads: it fades in from 0 to 0.3 s while the panel moves from 0.2 to 0.5 s.
    slideLocal(FirstTutorial_Menu.Panel, places.dialogShown, after(0.2s));
    fade(FirstTutorial_Menu.Bg, 1);
}

void MenuAnimationManager::FirstTutorial_DeActive() {
    slideLocal(FirstTutorial_Menu.Panel, places.tutorialHidden);
    RunAnimation(fade(FirstTutorial_Menu.Bg, 0), [this] { hide(FirstTutorial_Menu.Dialog); });
}

void MenuAnimationManager::ProfileMenuEnter() {
    enterWithElements(Profile_Menu);
    GeneralUI_DeActive();
    TopUI_DeActive();
}

// The same guard as guardedDrop, written out here because the callback also has to bring back the
// main screen and the top bar, and only once the panel is out of their way.
void MenuAnimationManager::ProfileMenuExit() {
    if (Profile_Menu.closing) return;
    Profile_Menu.closing = true;
    RunAnimation(slideLocal(Profile_Menu.Panel, places.dialogHidden, fallAway), [this] {
        hide(Profile_Menu.Dialog);
        Profile_Menu.closing = false;
        GeneralUI_Active();
        TopUI_Active();
    });
    fade(Profile_Menu.Bg, 0);
}

void MenuAnimationManager::ChallengeGift_MenuExit() {
    fade(ChallengeGift_Menu.Bg, 0);
    RunAnimation(slideLocal(ChallengeGift_Menu.Panel, places.dialogHidden, fallAway),
                 [this] { hide(ChallengeGift_Menu.Dialog); });
}

void MenuAnimationManager::ShopMenuEnter() {
    show(Shop_Menu.Dialog);
    slideLocal(Shop_Menu.Panel, places.dialogShown);
    // The exit gives the shade 2 s but the panel only 0.3 s, so a shop opened again soon may find
    // the old fade still running; refade stops it first.
    refade(Shop_Menu.Bg, 1);
    GeneralUI_DeActive();
}

void MenuAnimationManager::ShopMenuExit() {
    if (Shop_Menu.closing) return;
    Shop_Menu.closing = true;
    RunAnimation(slideLocal(Shop_Menu.Panel, places.shopHidden, fallAway), [this] {
        // Turned back while the panel stands at its hidden place, so the player does not see the
        // pages move and the next visit opens on the first.
        if (Shop_PageSlider) Shop_PageSlider->scrollToPage(0);
        hide(Shop_Menu.Dialog);
        Shop_Menu.closing = false;
        GeneralUI_Active();
    });
    refade(Shop_Menu.Bg, 0, 2s);
}

// Neither this nor the exit touches the main screen or the top bar; whatever stood behind the
// dialog stays as it was.
void MenuAnimationManager::GiftCodeMenuDialog_Enter() {
    show(GiftCode_Menu.Dialog);
    slideLocal(GiftCode_Menu.Panel, places.dialogShown);
    refade(GiftCode_Menu.Bg, 1);
}

void MenuAnimationManager::GiftCodeMenuDialog_Exit() {
    refade(GiftCode_Menu.Bg, 0, 2s);
    RunAnimation(slideLocal(GiftCode_Menu.Panel, places.dialogHidden, fallAway),
                 [this] { hide(GiftCode_Menu.Dialog); });
}

// The boxes

void MenuAnimationManager::BoxesCollect_MenuEnter() {
    // The button stays away until the box has landed, so it cannot be pressed during the 0.5 s
    // flight.
    hide(OpenCollectBox_Btn);
    show(BoxesCollect_Menu.Dialog);
    fade(BoxesCollect_Menu.Bg, 1);
    const Ref<Rect> box = BoxesCollect_Menu.Panel;
    RunAnimation(slideLocal(box, places.collectBox.shown, {.duration = 0.5s}), [this, box] {
        show(OpenCollectBox_Btn);
        // Tested after the button is shown, so a dialog without a box can still be opened.
        if (!box) return;
        const auto get = [](Rect& r) { return r.localPosition().y; };
        // Writes the height only and takes x afresh at each step. The box swings between the
        // height at which it landed and 5, and the loop has no end of its own, which is why its
        // handle is kept in a member.
        const auto set = [](Rect& r, float y) { r.setLocalPosition({r.localPosition().x, y}); };
        BoxCollectLoopTween = tween(box).change(get, set, 5.f, 1s).ease(Ease::InOutSine).loop(Loop::BackAndForth);
    });
}

void MenuAnimationManager::BoxesCollect_MenuExit() {
    if (BoxesCollect_Menu.closing) return;
    BoxesCollect_Menu.closing = true;
    // Naming the ease replaces the spring that Move would supply; the duration stays at 0.3 s.
    RunAnimation(slideLocal(BoxesCollect_Menu.Panel, places.collectBox.hidden, {.ease = defaultEase}), [this] {
        hide(BoxesCollect_Menu.Dialog);
        BoxesCollect_Menu.closing = false;
    });
    fade(BoxesCollect_Menu.Bg, 0);
}

void MenuAnimationManager::FreeBoxCollect_MenuEnter() {
    show(FreeBoxCollect_Menu.Dialog);
    fade(FreeBoxCollect_Menu.Bg, 1);
    slideLocal(FreeBoxCollect_Menu.Panel, places.freeBox.shown, {.duration = 0.5s});
}

void MenuAnimationManager::FreeBoxCollect_MenuExit() {
    RunAnimation(slideLocal(FreeBoxCollect_Menu.Panel, places.freeBox.hidden, {.duration = 0.2s, .ease = defaultEase}),
                 [this] { hide(FreeBoxCollect_Menu.Dialog); });
    fade(FreeBoxCollect_Menu.Bg, 0);
}

// clang-format off

// The side panels

void MenuAnimationManager::CarsShopMenuEnter() {
    // The main screen's pieces start to leave within 0.1 s and the shop's start to arrive from 0.2
    // s, which keeps the two sets mostly apart. The back button comes last, at rest after 0.6 s.
    GeneralUI_DeActive();
    show(CarsShop_MenuDialog);
    slide(CarsShop_CarsInfoPanel, places.carShopInfo.shown,     after(0.2s));
    slide(CarsShop_BuyCarBtn,     places.carShopBuy.shown,      after(0.25s));
    slide(CarsShop_CarsNamePanel, places.carShopName.shown,     after(0.25s));
    slide(CarsShop_FreeRideBtn,   places.carShopFreeRide.shown, after(0.21s));
    slide(CarsShop_AllCarsPanel,  places.carShopCars.shown,     after(0.2s));
    slide(CarsShop_BackBtn,       places.carShopBack.shown,     after(0.3s));
    fade(CarsShop_PrevCarBtn, 1);
    fade(CarsShop_NextCarBtn, 1);
}

void MenuAnimationManager::CarsShopMenuExit() {
    slide(CarsShop_CarsInfoPanel, places.carShopInfo.hidden);
    slide(CarsShop_BuyCarBtn,     places.carShopBuy.hidden);
    slide(CarsShop_CarsNamePanel, places.carShopName.hidden);
    slide(CarsShop_FreeRideBtn,   places.carShopFreeRide.hidden);
    slide(CarsShop_AllCarsPanel,  places.carShopCars.hidden);
    slide(CarsShop_BackBtn,       places.carShopBack.hidden, after(0.3s));
    fade(CarsShop_PrevCarBtn, 0);
    fade(CarsShop_NextCarBtn, 0);
    hide(CarsShop_MenuDialog);
    GeneralUI_Active();
}

void MenuAnimationManager::CarsUpgradeMenuEnter() {
    GeneralUI_DeActive();
    show(CarsUpgrade_MenuDialog);
    fade(CarsUpgrade_MenuBg, 1);
    slide(CarsUpgrade_CarsInfoPanel,  places.upgradeInfo.shown);
    slide(CarsUpgrade_BackBtn,        places.upgradeBack.shown,     after(0.3s));
    slide(CarsUpgrade_CarsName_Panel, places.upgradeName.shown,     after(0.35s));
    // The cards' places go by index: 0 steering, 1 brakes, 2 speed, 3 engine. The exit uses the
    // same order, so a change here must be made there too.
    slide(CarsUpgrade_SteerUpBtn,     places.upgradeCards[0].shown, after(0.1s));
    slide(CarsUpgrade_BrakeUpBtn,     places.upgradeCards[1].shown, after(0.15s));
    slide(CarsUpgrade_SpeedUpBtn,     places.upgradeCards[2].shown, after(0.2s));
    slide(CarsUpgrade_EngineUpBtn,    places.upgradeCards[3].shown, after(0.25s));
}

void MenuAnimationManager::CarsUpgradeMenuExit() {
    GeneralUI_Active();
    slide(CarsUpgrade_CarsInfoPanel,  places.upgradeInfo.hidden);
    slide(CarsUpgrade_BackBtn,        places.upgradeBack.hidden);
    slide(CarsUpgrade_CarsName_Panel, places.upgradeName.hidden);
    slide(CarsUpgrade_SteerUpBtn,     places.upgradeCards[0].hidden);
    slide(CarsUpgrade_BrakeUpBtn,     places.upgradeCards[1].hidden);
    slide(CarsUpgrade_SpeedUpBtn,     places.upgradeCards[2].hidden);
    slide(CarsUpgrade_EngineUpBtn,    places.upgradeCards[3].hidden);
    // The fade lasts 0.3 s, as do the undelayed slides above, so the panels are out when the
    // dialog is hidden.
    RunAnimation(fade(CarsUpgrade_MenuBg, 0), [this] { hide(CarsUpgrade_MenuDialog); });
}

void MenuAnimationManager::MyCarsMenuEnter() {
    GeneralUI_DeActive();
    show(MyCars_MenuDialog);
    slide(MyCars_BackBtn,       places.myCarsBack.shown,  after(0.2s));
    slide(MyCars_CarsName,      places.myCarsName.shown,  after(0.15s));
    slide(MyCars_CarsInfoPanel, places.myCarsInfo.shown,  after(0.15s));
    slide(MyCars_ScreenShotBtn, places.myCarsPhoto.shown, after(0.3s));
    // Starts after 0.15 s and runs 0.35 s, so the list is at rest at 0.5 s, still with the default
    // spring.
    slide(MyCars_AllCars,       places.myCarsCars.shown,  {.duration = 0.35s, .delay = 0.15s});
}

void MenuAnimationManager::MyCarsMenuExit() {
    slide(MyCars_CarsName,      places.myCarsName.hidden,  fallAway);
    slide(MyCars_ScreenShotBtn, places.myCarsPhoto.hidden, fallAway);
    slide(MyCars_AllCars,       places.myCarsCars.hidden,  fallAway);
    slide(MyCars_CarsInfoPanel, places.myCarsInfo.hidden);
    // The five slides start together and take 0.3 s each, so the end of any one marks the end of
    // all. The main screen waits for it, where the upgrade screen's exit brings it back at once.
    RunAnimation(slide(MyCars_BackBtn, places.myCarsBack.hidden, fallAway), [this] {
        GeneralUI_Active();
        hide(MyCars_MenuDialog);
    });
}

void MenuAnimationManager::PhotoShotMenuEnter() {
    TopUI_DeActive();
    // Hidden without sliding its panels out, so they keep their places; on the way back
    // MyCarsMenuEnter sends them to where they already stand.
    hide(MyCars_MenuDialog);
    show(PhotoShot_MenuDialog);
    slide(PhotoShot_RightMenu, places.photoMenu.shown, after(0.15s));
    scaleEach(PhotoShot_UIElement, 0, 1);
}

void MenuAnimationManager::PhotoShotMenuExit() {
    // Takes 0.02 + 0.4 = 0.42 s, just inside the 0.45 s of the menu's slide, so the elements have
    // shrunk away before the dialog is hidden.
    scaleEach(PhotoShot_UIElement, 1, 0);
    TopUI_Active();
    RunAnimation(slide(PhotoShot_RightMenu, places.photoMenu.hidden, after(0.15s)), [this] {
        hide(PhotoShot_MenuDialog);
        // Goes back to the player's cars and not to the main screen, which stays away through the
        // whole photo visit.
        MyCarsMenuEnter();
    });
}

void MenuAnimationManager::CarsCustomizeMenuEnter() {
    GeneralUI_DeActive();
    show(CarsCustomize_MenuDialog);
    slide(CarsCustomize_BackBtn,   places.customizeBack.shown,                          after(0.15s));
    // The place of this menu is an x alone; alongX fills in the height at which the menu now
    // stands.
    slide(CarsCustomize_Menu,      alongX(CarsCustomize_Menu, places.customizeMenu.shown), after(0.15s));
    slide(CarsCustomize_MenuItems, places.customizeItems.shown,                         after(0.15s));
}

void MenuAnimationManager::CarsCustomizeMenuExit() {
    slide(CarsCustomize_BackBtn, places.customizeBack.hidden);
    slide(CarsCustomize_Menu,    alongX(CarsCustomize_Menu, places.customizeMenu.hidden));
    RunAnimation(slide(CarsCustomize_MenuItems, places.customizeItems.hidden), [this] { hide(CarsCustomize_MenuDialog); });
    GeneralUI_Active();
}

void MenuAnimationManager::LavazemiMenuEnter() {
    TopUI_DeActive();
    GeneralUI_DeActive();
    show(Lavazemi_MenuDialog);
    slide(Lavazemi_BackBtn,             places.cardsBack.shown,      {.duration = 0.5s, .delay = 0.1s});
    slide(Lavazemi_InstalledCardsPanel, places.installedCards.shown, {.duration = 0.5s, .ease = defaultEase});
    slide(Lavazemi_CardsPanel,          places.cardsList.shown,      {.duration = 0.5s, .ease = defaultEase});
}

void MenuAnimationManager::LavazemiMenuExit() {
    slide(Lavazemi_BackBtn,             places.cardsBack.hidden,      {.duration = 0.4s});
    slide(Lavazemi_InstalledCardsPanel, places.installedCards.hidden, {.duration = 0.5s, .ease = defaultEase});
    // The shortest of the three slides, 0.2 s, sets the moment at which the dialog is hidden and
    // the main screen and top bar return.
    RunAnimation(slide(Lavazemi_CardsPanel, places.cardsList.hidden, {.duration = 0.2s, .ease = defaultEase}), [this] {
        hide(Lavazemi_MenuDialog);
        GeneralUI_Active();
        TopUI_Active();
    });
}

// Level selection

void MenuAnimationManager::modesIn(Seconds panelDelay) {
    slide(SelectLevel_Panel,   places.modes.shown,     after(panelDelay));
    slide(SelectLevel_BackBtn, places.modesBack.shown, after(0.1s));
}

void MenuAnimationManager::modesOut() {
    slide(SelectLevel_Panel,   places.modes.hidden);
    slide(SelectLevel_BackBtn, places.modesBack.hidden);
}

void MenuAnimationManager::storyButtonsUp() {
    slide(SelectLevel_StoryBtn[0], places.storyChapters[0].shown, after(0.1s));
    slide(SelectLevel_StoryBtn[1], places.storyChapters[1].shown, after(0.15s));
    slide(SelectLevel_StoryBtn[2], places.storyChapters[2].shown, after(0.2s));
    slide(SelectLevel_StoryBtn[3], places.storyChapters[3].shown, after(0.25s));
}

void MenuAnimationManager::storyButtonsDown() {
    slide(SelectLevel_StoryBtn[0], places.storyChapters[0].hidden);
    slide(SelectLevel_StoryBtn[1], places.storyChapters[1].hidden, after(0.1s));
    slide(SelectLevel_StoryBtn[2], places.storyChapters[2].hidden, after(0.15s));
    slide(SelectLevel_StoryBtn[3], places.storyChapters[3].hidden, after(0.2s));
}

// clang-format on

void MenuAnimationManager::SelectLevelMenuEnter() {
    GeneralUI_DeActive();
    // SelectLevel stays shown while the player moves between modes; SelectLevelMenuExit alone
    // hides it. The modes' own dialog comes and goes beneath that.
    show(SelectLevel);
    show(SelectLevel_MenuDialog);
    fade(SelectLevel_MenuBg, 1);
    modesIn(0s);
}

void MenuAnimationManager::SelectLevelMenuExit() {
    modesOut();
    RunAnimation(fade(SelectLevel_MenuBg, 0), [this] {
        hide(SelectLevel_MenuDialog);
        hide(SelectLevel);
    });
    GeneralUI_Active();
}

void MenuAnimationManager::LevelStoryModeMenuEnter() {
    hide(SelectLevel_MenuDialog);
    show(StoryMode_MenuDialog);
    fade(StoryMode_MenuBg, 1);
    slide(StoryMode_BackBtn, places.storyBack.shown, after(0.1s));
    storyButtonsUp();
    // Sends the modes to their hidden places although their dialog is already hidden, so that
    // modesIn has a distance to bring them back over.
    modesOut();
}

void MenuAnimationManager::LevelStoryModeLevelMenuExit() {
    slide(StoryMode_BackBtn, places.storyBack.hidden);
    storyButtonsDown();
    RunAnimation(fade(StoryMode_MenuBg, 0), [this] {
        hide(StoryMode_MenuDialog);
        show(SelectLevel_MenuDialog);
    });
    // The 0.3 s equals the fade above, whose callback shows the modes' dialog again; the panel
    // therefore sets out as its dialog reappears.
    modesIn(0.3s);
}

void MenuAnimationManager::StoryChaptersMode_MenuEnter(const std::vector<Ref<Rect>>& StoryCh_Btns) {
    show(StoryChapter_MenuDialog);
    hide(StoryMode_MenuDialog);
    fade(StoryChapter_MenuBg, 1, 0.1s);
    slide(StoryChapter_BackBtn, places.chapterBack.shown, after(0.1s));
    slide(StoryChapter_RaceInfoPanel, places.chapterRaceInfo.shown, after(0.15s));
    // The buttons belong to one chapter and come from the caller, possibly hidden, so they are
    // shown before pop starts them from nothing.
    for (const Ref<Rect>& button : StoryCh_Btns)
        if (button) button->node().show();
    pop(restScales_, StoryCh_Btns);
    storyButtonsDown();
    slide(SelectLevel_BackBtn, places.modesBack.hidden);
}

void MenuAnimationManager::StoryChaptersMode_MenuExit() {
    slide(StoryChapter_RaceInfoPanel, places.chapterRaceInfo.hidden);
    slide(StoryChapter_BackBtn, places.chapterBack.hidden);
    // Shown at once and not in the callback, so the chapter buttons already rise while the
    // chapter's shade fades off them.
    show(StoryMode_MenuDialog);
    RunAnimation(fade(StoryChapter_MenuBg, 0), [this] { hide(StoryChapter_MenuDialog); });
    storyButtonsUp();
    slide(SelectLevel_BackBtn, places.modesBack.shown, after(0.1s));
}

void MenuAnimationManager::StoryChapter_StartRaceDialogEnter() {
    show(StoryChapter1_StartRace.Dialog);
    fade(StoryChapter1_StartRace.Bg, 1);
    // This panel moves by its anchored position, unlike the dialogs that go through enter, so it
    // cannot share that function.
    slide(StoryChapter1_StartRace.Panel, places.dialogShown);
    pop(restScales_, StoryChapter1_StartRace.UIElement);
}

void MenuAnimationManager::StoryChapter_StartRaceDialogExit() {
    slide(StoryChapter1_StartRace.Panel, places.startRaceHidden, after(0.1s));
    RunAnimation(fade(StoryChapter1_StartRace.Bg, 0), [this] { hide(StoryChapter1_StartRace.Dialog); });
}

// clang-format off

void MenuAnimationManager::RacingModeMenuEnter() {
    show(RacingMode_MenuDialog);
    slide(RacingMode_BackBtn,       places.racingBack.shown);
    slide(SelectLevel_RacingBtn[0], places.racingClasses[0].shown);
    slide(SelectLevel_RacingBtn[1], places.racingClasses[1].shown, after(0.1s));
    slide(SelectLevel_RacingBtn[2], places.racingClasses[2].shown, after(0.15s));
    slide(SelectLevel_RacingBtn[3], places.racingClasses[3].shown, after(0.2s));
    modesOut();
}

void MenuAnimationManager::RacingModeMenuExit() {
    slide(SelectLevel_RacingBtn[0], places.racingClasses[0].hidden);
    slide(SelectLevel_RacingBtn[1], places.racingClasses[1].hidden, after(0.1s));
    slide(SelectLevel_RacingBtn[2], places.racingClasses[2].hidden, after(0.15s));
    slide(SelectLevel_RacingBtn[3], places.racingClasses[3].hidden, after(0.2s));
    // Overlaps with the classes still leaving: the modes set out at 0.2 s, as the fourth class
    // does.
    modesIn(0.2s);
    RunAnimation(slide(RacingMode_BackBtn, places.racingBack.hidden), [this] { hide(RacingMode_MenuDialog); });
}

void MenuAnimationManager::ParkingModeMenuEnter() {
    show(ParkingMode_MenuDialog);
    slide(ParkingMode_BackBtn,        places.parkingBack.shown, after(0.1s));
    slide(ParkingMode_LevelInfo,      places.parkingInfo.shown);
    // As with the customisation menu, the place is an x alone and the panel keeps its height.
    slide(ParkingMode_AllLevelsPanel, alongX(ParkingMode_AllLevelsPanel, places.parkingLevels.shown));
    modesOut();
}

void MenuAnimationManager::ParkingModeMenuExit() {
    slide(ParkingMode_BackBtn,        places.parkingBack.hidden);
    slide(ParkingMode_AllLevelsPanel, alongX(ParkingMode_AllLevelsPanel, places.parkingLevels.hidden));
    // The dialog is hidden at 0.3 s, when all three undelayed slides end; the modes have been on
    // their way in since 0.2 s at the latest.
    RunAnimation(slide(ParkingMode_LevelInfo, places.parkingInfo.hidden), [this] { hide(ParkingMode_MenuDialog); });
    modesIn(0.2s);
}

// clang-format on

}  // namespace qv
