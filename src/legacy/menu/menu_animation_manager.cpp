#include "legacy/menu/menu_animation_manager.h"

#include "engine/ui/layout.h"

namespace qv {
namespace {

/// Unless written otherwise, an element moves in 0.3 s with a spring at the end.
struct Move {
    Seconds duration = 0.3s;
    Ease ease = Ease::OutBack;
    Seconds delay = 0s;
};

constexpr Move after(Seconds delay) {
    return {.delay = delay};
}
constexpr Move fallAway{.ease = Ease::InBack};

/// Anchored position.
Tween slide(const Ref<Rect>& element, Vec2 to, Move move = {}) {
    if (!element) return {};
    return tween(element).move(to, move.duration).ease(move.ease).delay(move.delay);
}

Tween slideLocal(const Ref<Rect>& element, Vec2 to, Move move = {}) {
    if (!element) return {};
    return tween(element).moveLocal(to, move.duration).ease(move.ease).delay(move.delay);
}

/// Where the element stands now, but for its anchored x.
Vec2 alongX(const Ref<Rect>& element, float x) {
    return {x, element ? element->position().y : 0};
}

Tween fade(const Ref<Group>& group, float alpha, Seconds duration = 0.3s) {
    if (!group) return {};
    return tween(group).fade(alpha, duration);
}

/// Stops what the group's alpha is doing first.
Tween refade(const Ref<Group>& group, float alpha, Seconds duration = 0.3s) {
    if (group) tween(group).stop();
    return fade(group, alpha, duration);
}

Tween spacing(const Ref<Rect>& column, float to) {
    Stack* stack = column ? column->node().get<Stack>() : nullptr;
    if (!stack) return {};
    const auto get = [](Stack& s) { return s.style.spacing; };
    const auto set = [](Stack& s, float value) { s.style.spacing = value; };
    return tween(*stack).change(get, set, to, 0.2s).ease(Ease::OutBack);
}

/// Each element grows back to its own size out of nothing: the scale it had before its first pop, as the scale of the
/// moment would be a partial one while an earlier pop still runs.
void pop(std::unordered_map<const Rect*, Vec2>& restScales, const std::vector<Ref<Rect>>& elements) {
    for (const Ref<Rect>& element : elements) {
        if (!element) continue;
        const Vec2 rest = restScales.try_emplace(element.get(), element->scale()).first->second;
        element->setScale(0);
        tween(element).scale(rest, 0.4s).ease(Ease::OutBack).delay(0.02s);
    }
}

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

Routine afterTween(Tween myTween, std::function<void()> onComplete) {
    co_await myTween;
    onComplete();
}

}  // namespace

void MenuAnimationManager::RunAnimation(Tween myTween, std::function<void()> onComplete) {
    run(afterTween(std::move(myTween), std::move(onComplete)));
}

// clang-format off

void MenuAnimationManager::GeneralUI_Active() {
    mainScreenUp_ = true;
    slide(ProfileUI_Btn,       {75, -35});
    slide(CarNameUI_Btn,       {80, -92},   after(0.1s));
    RunAnimation(slide(SupportMenuUI_Btn, {30, 105}, after(0.05s)), [this] { spacing(SupportMenuUI_Btn, 3); });
    slide(ShopUI_Btn,          {65, 30},    after(0.1s));
    slide(DownMenuUI_Btn,      {0, 25});
    slide(StartUI_Btn,         {-65, 30},   after(0.1s));
    slide(BundleOfferUI_Btn,   {-70, -100}, after(0.1s));
    slide(FreeCoinUI_Btn,      {-70, -175});
    slide(TuningShopUI_Btn,    {-60, -250}, after(0.15s));
    slide(ChallengeGiftUI_Btn, {60, -160});
}

void MenuAnimationManager::GeneralUI_DeActive() {
    mainScreenUp_ = false;
    slide(ProfileUI_Btn,       {-100, -35});
    slide(CarNameUI_Btn,       {-104, -88}, after(0.1s));
    RunAnimation(spacing(SupportMenuUI_Btn, -27), [this] { slide(SupportMenuUI_Btn, {-65, 125}, after(0.05s)); });
    slide(ShopUI_Btn,          {-125, -45}, after(0.1s));
    slide(DownMenuUI_Btn,      {0, -50});
    slide(StartUI_Btn,         {125, -45},  after(0.1s));
    slide(BundleOfferUI_Btn,   {130, -100}, after(0.1s));
    slide(FreeCoinUI_Btn,      {130, -175});
    slide(TuningShopUI_Btn,    {130, -250});
    slide(ChallengeGiftUI_Btn, {-93, -186});
}

void MenuAnimationManager::TopUI_Active() { slide(TopUI_Menu, {-188, -16}); }
void MenuAnimationManager::TopUI_DeActive() { slide(TopUI_Menu, {270, -16}); }

// clang-format on

// The centred dialogs

void MenuAnimationManager::enter(LegacyDialog& dialog) {
    show(dialog.Dialog);
    slideLocal(dialog.Panel, {0, 0});
    fade(dialog.Bg, 1);
}

void MenuAnimationManager::enterWithElements(LegacyDialog& dialog) {
    enter(dialog);
    pop(restScales_, dialog.UIElement);
}

void MenuAnimationManager::guardedDrop(LegacyDialog& dialog) {
    if (dialog.closing) return;
    dialog.closing = true;
    RunAnimation(slideLocal(dialog.Panel, {0, -400}, fallAway), [&dialog] {
        hide(dialog.Dialog);
        dialog.closing = false;
    });
    fade(dialog.Bg, 0);
}

void MenuAnimationManager::slotDialogExit(LegacyDialog& dialog) {
    RunAnimation(slideLocal(dialog.Panel, {0, -350}, fallAway), [&dialog] {
        hide(dialog.Dialog);
        fade(dialog.Bg, 0);
    });
}

void MenuAnimationManager::FirstTutorial_Active() {
    show(FirstTutorial_Menu.Dialog);
    slideLocal(FirstTutorial_Menu.Panel, {0, 0}, after(0.2s));
    fade(FirstTutorial_Menu.Bg, 1);
}

void MenuAnimationManager::FirstTutorial_DeActive() {
    slideLocal(FirstTutorial_Menu.Panel, {0, -310});
    RunAnimation(fade(FirstTutorial_Menu.Bg, 0), [this] { hide(FirstTutorial_Menu.Dialog); });
}

void MenuAnimationManager::ProfileMenuEnter() {
    enterWithElements(Profile_Menu);
    GeneralUI_DeActive();
    TopUI_DeActive();
}

void MenuAnimationManager::ProfileMenuExit() {
    if (Profile_Menu.closing) return;
    Profile_Menu.closing = true;
    RunAnimation(slideLocal(Profile_Menu.Panel, {0, -400}, fallAway), [this] {
        hide(Profile_Menu.Dialog);
        Profile_Menu.closing = false;
        GeneralUI_Active();
        TopUI_Active();
    });
    fade(Profile_Menu.Bg, 0);
}

void MenuAnimationManager::ChallengeGift_MenuExit() {
    fade(ChallengeGift_Menu.Bg, 0);
    RunAnimation(slideLocal(ChallengeGift_Menu.Panel, {0, -400}, fallAway),
                 [this] { hide(ChallengeGift_Menu.Dialog); });
}

void MenuAnimationManager::ShopMenuEnter() {
    show(Shop_Menu.Dialog);
    slideLocal(Shop_Menu.Panel, {0, 0});
    refade(Shop_Menu.Bg, 1);
    GeneralUI_DeActive();
}

void MenuAnimationManager::ShopMenuExit() {
    if (Shop_Menu.closing) return;
    Shop_Menu.closing = true;
    RunAnimation(slideLocal(Shop_Menu.Panel, {-850, 0}, fallAway), [this] {
        if (Shop_PageSlider) Shop_PageSlider->scrollToPage(0);
        hide(Shop_Menu.Dialog);
        Shop_Menu.closing = false;
        GeneralUI_Active();
    });
    refade(Shop_Menu.Bg, 0, 2s);
}

void MenuAnimationManager::GiftCodeMenuDialog_Enter() {
    show(GiftCode_Menu.Dialog);
    slideLocal(GiftCode_Menu.Panel, {0, 0});
    refade(GiftCode_Menu.Bg, 1);
}

void MenuAnimationManager::GiftCodeMenuDialog_Exit() {
    refade(GiftCode_Menu.Bg, 0, 2s);
    RunAnimation(slideLocal(GiftCode_Menu.Panel, {0, -400}, fallAway), [this] { hide(GiftCode_Menu.Dialog); });
}

// The boxes

void MenuAnimationManager::BoxesCollect_MenuEnter() {
    hide(OpenCollectBox_Btn);
    show(BoxesCollect_Menu.Dialog);
    fade(BoxesCollect_Menu.Bg, 1);
    const Ref<Rect> box = BoxesCollect_Menu.Panel;
    RunAnimation(slideLocal(box, {14, 0}, {.duration = 0.5s}), [this, box] {
        show(OpenCollectBox_Btn);
        if (!box) return;
        const auto get = [](Rect& r) { return r.localPosition().y; };
        const auto set = [](Rect& r, float y) { r.setLocalPosition({r.localPosition().x, y}); };
        BoxCollectLoopTween = tween(box).change(get, set, 5.f, 1s).ease(Ease::InOutSine).loop(Loop::BackAndForth);
    });
}

void MenuAnimationManager::BoxesCollect_MenuExit() {
    if (BoxesCollect_Menu.closing) return;
    BoxesCollect_Menu.closing = true;
    RunAnimation(slideLocal(BoxesCollect_Menu.Panel, {14, -430}, {.ease = defaultEase}), [this] {
        hide(BoxesCollect_Menu.Dialog);
        BoxesCollect_Menu.closing = false;
    });
    fade(BoxesCollect_Menu.Bg, 0);
}

void MenuAnimationManager::FreeBoxCollect_MenuEnter() {
    show(FreeBoxCollect_Menu.Dialog);
    fade(FreeBoxCollect_Menu.Bg, 1);
    slideLocal(FreeBoxCollect_Menu.Panel, {0, 0}, {.duration = 0.5s});
}

void MenuAnimationManager::FreeBoxCollect_MenuExit() {
    RunAnimation(slideLocal(FreeBoxCollect_Menu.Panel, {0, -380}, {.duration = 0.2s, .ease = defaultEase}),
                 [this] { hide(FreeBoxCollect_Menu.Dialog); });
    fade(FreeBoxCollect_Menu.Bg, 0);
}

// clang-format off

// The side panels

void MenuAnimationManager::CarsShopMenuEnter() {
    GeneralUI_DeActive();
    show(CarsShop_MenuDialog);
    slide(CarsShop_CarsInfoPanel, {-90, 40},  after(0.2s));
    slide(CarsShop_BuyCarBtn,     {-90, -70}, after(0.25s));
    slide(CarsShop_CarsNamePanel, {96, -84},  after(0.25s));
    slide(CarsShop_FreeRideBtn,   {67, 93},   after(0.21s));
    slide(CarsShop_AllCarsPanel,  {0, 31},    after(0.2s));
    slide(CarsShop_BackBtn,       {33, -22},  after(0.3s));
    fade(CarsShop_PrevCarBtn, 1);
    fade(CarsShop_NextCarBtn, 1);
}

void MenuAnimationManager::CarsShopMenuExit() {
    slide(CarsShop_CarsInfoPanel, {150, 40});
    slide(CarsShop_BuyCarBtn,     {150, -70});
    slide(CarsShop_CarsNamePanel, {-160, -84});
    slide(CarsShop_FreeRideBtn,   {-130, 93});
    slide(CarsShop_AllCarsPanel,  {0, -65});
    slide(CarsShop_BackBtn,       {-160, -22}, after(0.3s));
    fade(CarsShop_PrevCarBtn, 0);
    fade(CarsShop_NextCarBtn, 0);
    hide(CarsShop_MenuDialog);
    GeneralUI_Active();
}

void MenuAnimationManager::CarsUpgradeMenuEnter() {
    GeneralUI_DeActive();
    show(CarsUpgrade_MenuDialog);
    fade(CarsUpgrade_MenuBg, 1);
    slide(CarsUpgrade_CarsInfoPanel,  {-100, 0});
    slide(CarsUpgrade_BackBtn,        {33, -23},   after(0.3s));
    slide(CarsUpgrade_CarsName_Panel, {130, -72},  after(0.35s));
    slide(CarsUpgrade_SteerUpBtn,     {86, -140},  after(0.1s));
    slide(CarsUpgrade_BrakeUpBtn,     {234, -140}, after(0.15s));
    slide(CarsUpgrade_SpeedUpBtn,     {382, -140}, after(0.2s));
    slide(CarsUpgrade_EngineUpBtn,    {530, -140}, after(0.25s));
}

void MenuAnimationManager::CarsUpgradeMenuExit() {
    GeneralUI_Active();
    slide(CarsUpgrade_CarsInfoPanel,  {165, 0});
    slide(CarsUpgrade_BackBtn,        {-200, -23});
    slide(CarsUpgrade_CarsName_Panel, {-190, -72});
    slide(CarsUpgrade_SteerUpBtn,     {86, -430});
    slide(CarsUpgrade_BrakeUpBtn,     {234, -430});
    slide(CarsUpgrade_SpeedUpBtn,     {382, -430});
    slide(CarsUpgrade_EngineUpBtn,    {530, -430});
    RunAnimation(fade(CarsUpgrade_MenuBg, 0), [this] { hide(CarsUpgrade_MenuDialog); });
}

void MenuAnimationManager::MyCarsMenuEnter() {
    GeneralUI_DeActive();
    show(MyCars_MenuDialog);
    slide(MyCars_BackBtn,       {22, -22},  after(0.2s));
    slide(MyCars_CarsName,      {97, -84},  after(0.15s));
    slide(MyCars_CarsInfoPanel, {-90, 40},  after(0.15s));
    slide(MyCars_ScreenShotBtn, {28, 94},   after(0.3s));
    slide(MyCars_AllCars,       {0, 30},    {.duration = 0.35s, .delay = 0.15s});
}

void MenuAnimationManager::MyCarsMenuExit() {
    slide(MyCars_CarsName,      {-125, -84}, fallAway);
    slide(MyCars_ScreenShotBtn, {-66, 94},   fallAway);
    slide(MyCars_AllCars,       {0, -65},    fallAway);
    slide(MyCars_CarsInfoPanel, {150, 40});
    RunAnimation(slide(MyCars_BackBtn, {-168, -23}, fallAway), [this] {
        GeneralUI_Active();
        hide(MyCars_MenuDialog);
    });
}

void MenuAnimationManager::PhotoShotMenuEnter() {
    TopUI_DeActive();
    hide(MyCars_MenuDialog);
    show(PhotoShot_MenuDialog);
    slide(PhotoShot_RightMenu, {-47, 0}, after(0.15s));
    scaleEach(PhotoShot_UIElement, 0, 1);
}

void MenuAnimationManager::PhotoShotMenuExit() {
    scaleEach(PhotoShot_UIElement, 1, 0);
    TopUI_Active();
    RunAnimation(slide(PhotoShot_RightMenu, {116, 0}, after(0.15s)), [this] {
        hide(PhotoShot_MenuDialog);
        MyCarsMenuEnter();
    });
}

void MenuAnimationManager::CarsCustomizeMenuEnter() {
    GeneralUI_DeActive();
    show(CarsCustomize_MenuDialog);
    slide(CarsCustomize_BackBtn,   {33, -22},                       after(0.15s));
    slide(CarsCustomize_Menu,      alongX(CarsCustomize_Menu, 55),  after(0.15s));
    slide(CarsCustomize_MenuItems, {60, 30},                        after(0.15s));
}

void MenuAnimationManager::CarsCustomizeMenuExit() {
    slide(CarsCustomize_BackBtn, {-180, -22});
    slide(CarsCustomize_Menu,    alongX(CarsCustomize_Menu, -100));
    RunAnimation(slide(CarsCustomize_MenuItems, {60, -60}), [this] { hide(CarsCustomize_MenuDialog); });
    GeneralUI_Active();
}

void MenuAnimationManager::LavazemiMenuEnter() {
    TopUI_DeActive();
    GeneralUI_DeActive();
    show(Lavazemi_MenuDialog);
    slide(Lavazemi_BackBtn,             {9, -22},   {.duration = 0.5s, .delay = 0.1s});
    slide(Lavazemi_InstalledCardsPanel, {-130, 50}, {.duration = 0.5s, .ease = defaultEase});
    slide(Lavazemi_CardsPanel,          {-127, 0},  {.duration = 0.5s, .ease = defaultEase});
}

void MenuAnimationManager::LavazemiMenuExit() {
    slide(Lavazemi_BackBtn,             {-140, -22}, {.duration = 0.4s});
    slide(Lavazemi_InstalledCardsPanel, {-130, -86}, {.duration = 0.5s, .ease = defaultEase});
    RunAnimation(slide(Lavazemi_CardsPanel, {190, 0}, {.duration = 0.2s, .ease = defaultEase}), [this] {
        hide(Lavazemi_MenuDialog);
        GeneralUI_Active();
        TopUI_Active();
    });
}

// Level selection

void MenuAnimationManager::modesIn(Seconds panelDelay) {
    slide(SelectLevel_Panel,   {-400, 225}, after(panelDelay));
    slide(SelectLevel_BackBtn, {22, -22},   after(0.1s));
}

void MenuAnimationManager::modesOut() {
    slide(SelectLevel_Panel,   {475, 225});
    slide(SelectLevel_BackBtn, {-170, -22});
}

void MenuAnimationManager::storyButtonsUp() {
    slide(SelectLevel_StoryBtn[0], {-238, -17}, after(0.1s));
    slide(SelectLevel_StoryBtn[1], {-79, -17},  after(0.15s));
    slide(SelectLevel_StoryBtn[2], {79, -17},   after(0.2s));
    slide(SelectLevel_StoryBtn[3], {238, -17},  after(0.25s));
}

void MenuAnimationManager::storyButtonsDown() {
    slide(SelectLevel_StoryBtn[0], {-238, -350});
    slide(SelectLevel_StoryBtn[1], {-79, -350}, after(0.1s));
    slide(SelectLevel_StoryBtn[2], {79, -350},  after(0.15s));
    slide(SelectLevel_StoryBtn[3], {238, -350}, after(0.2s));
}

// clang-format on

void MenuAnimationManager::SelectLevelMenuEnter() {
    GeneralUI_DeActive();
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
    slide(StoryMode_BackBtn, {23, -22}, after(0.1s));
    storyButtonsUp();
    modesOut();
}

void MenuAnimationManager::LevelStoryModeLevelMenuExit() {
    slide(StoryMode_BackBtn, {-165, -22});
    storyButtonsDown();
    RunAnimation(fade(StoryMode_MenuBg, 0), [this] {
        hide(StoryMode_MenuDialog);
        show(SelectLevel_MenuDialog);
    });
    modesIn(0.3s);
}

void MenuAnimationManager::StoryChaptersMode_MenuEnter(const std::vector<Ref<Rect>>& StoryCh_Btns) {
    show(StoryChapter_MenuDialog);
    hide(StoryMode_MenuDialog);
    fade(StoryChapter_MenuBg, 1, 0.1s);
    slide(StoryChapter_BackBtn, {9, -22}, after(0.1s));
    slide(StoryChapter_RaceInfoPanel, {-85, -16}, after(0.15s));
    for (const Ref<Rect>& button : StoryCh_Btns)
        if (button) button->node().show();
    pop(restScales_, StoryCh_Btns);
    storyButtonsDown();
    slide(SelectLevel_BackBtn, {-170, -22});
}

void MenuAnimationManager::StoryChaptersMode_MenuExit() {
    slide(StoryChapter_RaceInfoPanel, {135, -16});
    slide(StoryChapter_BackBtn, {-184, -22});
    show(StoryMode_MenuDialog);
    RunAnimation(fade(StoryChapter_MenuBg, 0), [this] { hide(StoryChapter_MenuDialog); });
    storyButtonsUp();
    slide(SelectLevel_BackBtn, {22, -22}, after(0.1s));
}

void MenuAnimationManager::StoryChapter_StartRaceDialogEnter() {
    show(StoryChapter1_StartRace.Dialog);
    fade(StoryChapter1_StartRace.Bg, 1);
    slide(StoryChapter1_StartRace.Panel, {0, 0});
    pop(restScales_, StoryChapter1_StartRace.UIElement);
}

void MenuAnimationManager::StoryChapter_StartRaceDialogExit() {
    slide(StoryChapter1_StartRace.Panel, {0, -350}, after(0.1s));
    RunAnimation(fade(StoryChapter1_StartRace.Bg, 0), [this] { hide(StoryChapter1_StartRace.Dialog); });
}

// clang-format off

void MenuAnimationManager::RacingModeMenuEnter() {
    show(RacingMode_MenuDialog);
    slide(RacingMode_BackBtn,       {24, -22});
    slide(SelectLevel_RacingBtn[0], {110, -205});
    slide(SelectLevel_RacingBtn[1], {303, -205}, after(0.1s));
    slide(SelectLevel_RacingBtn[2], {496, -205}, after(0.15s));
    slide(SelectLevel_RacingBtn[3], {689, -205}, after(0.2s));
    modesOut();
}

void MenuAnimationManager::RacingModeMenuExit() {
    slide(SelectLevel_RacingBtn[0], {110, -525});
    slide(SelectLevel_RacingBtn[1], {303, -525}, after(0.1s));
    slide(SelectLevel_RacingBtn[2], {496, -525}, after(0.15s));
    slide(SelectLevel_RacingBtn[3], {689, -525}, after(0.2s));
    modesIn(0.2s);
    RunAnimation(slide(RacingMode_BackBtn, {-165, -22}), [this] { hide(RacingMode_MenuDialog); });
}

void MenuAnimationManager::ParkingModeMenuEnter() {
    show(ParkingMode_MenuDialog);
    slide(ParkingMode_BackBtn,        {22, -22},                               after(0.1s));
    slide(ParkingMode_LevelInfo,      {-90, 7});
    slide(ParkingMode_AllLevelsPanel, alongX(ParkingMode_AllLevelsPanel, -75));
    modesOut();
}

void MenuAnimationManager::ParkingModeMenuExit() {
    slide(ParkingMode_BackBtn,        {-170, -22});
    slide(ParkingMode_AllLevelsPanel, alongX(ParkingMode_AllLevelsPanel, -725));
    RunAnimation(slide(ParkingMode_LevelInfo, {155, 7}), [this] { hide(ParkingMode_MenuDialog); });
    modesIn(0.2s);
}

// clang-format on

}  // namespace qv
