/*
 * Builds the menu in which a car is restyled: a grid of tabs, a page of controls for each tab, and
 * a buy button. The tab table drives it: buildTabs makes a page, a camera viewpoint and a list
 * entry for each tab, and the page builders then find their page in that list by the tab's id, so
 * buildTabs has to run first. The controls report to CustomizeMenu, whose references are filled in
 * along the way. The frames that move are handed to the navigator, already at their shown places.
 */
#include "scenes/garage/customise/customize_screen.h"

#include "garage/customise/customize_menu.h"
#include "scenes/garage/customise/customize_widgets.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;
constexpr Vec2 tabSize{60, 58};
// Two columns of 60, the gap of 4 between them and a padding of 6 at either side: 120 + 16 = 136.
constexpr float tabsWidth = 2 * tabSize.x + 16, pageHeight = 96;
constexpr SliderRange camberRange{-15, 15};  ///< Degrees.

/// How a tab of the menu is shown, and from where the car is seen while it is open.
struct TabLook {
    std::string_view id;
    Icon icon;
    const char* name;
    float tilt, turn;  ///< Degrees, of the camera. At a turn of 180 it faces the car's nose.
};

// Entries are found by id, so their order here is free; the pages follow the order of
// customizeTabTable.
constexpr TabLook looks[] = {
    {customizeTabs::bodyPaint, icons::paint, "رنگ بدنه", 12, 228},
    {customizeTabs::rims, icons::rim, "رینگ", 2, 252},
    {customizeTabs::suspension, icons::suspension, "ارتفاع", 0, 270},
    {customizeTabs::spoiler, icons::spoiler, "باله", 9, 325},
    {customizeTabs::horn, icons::horn, "بوق", 8, 205},
    {customizeTabs::rimPaint, icons::palette, "رنگ رینگ", 2, 288},
    {customizeTabs::camber, icons::camber, "کمبر", -1, 344},
    {customizeTabs::plate, icons::plate, "پلاک", 2, 180},
    {customizeTabs::windowPaint, icons::window, "شیشه", 16, 245},
    {customizeTabs::frontLight, icons::lowBeam, "چراغ جلو", 4, 160},
    {customizeTabs::rearLight, icons::smallLights, "چراغ عقب", 5, 22},
};

// Gives null for a tab without a look. It is constexpr so that the assertion below can run it over
// the whole table while compiling.
constexpr const TabLook* lookOf(const CustomizeTab& tab) {
    const auto look = std::ranges::find(looks, tab.id, &TabLook::id);
    return look == std::ranges::end(looks) ? nullptr : look;
}
// This lets buildTabs dereference the look without a check: a tab added to the table without an
// entry above stops the build.
static_assert(std::ranges::all_of(customizeTabTable, lookOf), "every tab has a look");

// Binds a menu method as a control's action. The menu is held by reference, so it has to live as
// long as the control does.
kit::Action handler(CustomizeMenu& menu, void (CustomizeMenu::*changed)()) {
    return [&menu, changed] { (menu.*changed)(); };
}

// Needs the tab's entry in the list, which buildTabs adds; the search result is dereferenced as it
// is.
Node& pageOf(CustomizeMenu& menu, std::string_view id) {
    return *std::ranges::find(menu.ListOfAllCustomizeMenu, id, &CustomizeCarsMenu_Input::_CustomizeID)->_CustomizeMenu;
}

Node& rowOn(Node& page, std::string name) {
    return kit::stretch(kit::row(page, std::move(name), {.spacing = 6}), 7);
}

void buildTabs(GarageLayout& garage, CustomizeMenu& menu, Node& screen) {
    // Rounds up, so an odd tab gets a row of its own: 11 tabs make (11 + 1) / 2 = 6 rows.
    constexpr int rows = (std::ssize(customizeTabTable) + 1) / 2;  // Two tabs a row.
    constexpr float spacing = 4;
    Node& list = kit::panel(screen, "tabs");
    list.add<Grid>(tabSize, LayoutStyle{.spacing = spacing, .padding = 6});
    // Each row counts a gap, one more than there are between rows, so 8 is added in place of the
    // full padding of 12. For 6 rows: 6 * 62 + 8 = 380, the same as 6 * 58 + 5 * 4 + 12.
    const float height = rows * (tabSize.y + spacing) + 8;
    garage.navigator.CustomizeTabs_Menu =
        rest(hang(list, anchor::bottomLeft, {tabsWidth, height}, Vec2(60, 0)), garage.navigator.places.customizeTabs);
    menu.Customize_AllTabsBtn_Parrent = list;
    menu.Customize_TabsBtn_Prefab = customizeTabButton();

    Node& pages = kit::panel(screen, "pages");
    // The width depends on the screen, so hang, which wants a fixed size, does not fit here. The
    // pivot is set directly as a fraction: half the width, and 39 of the 96 units up.
    garage.navigator.CustomizeMenus = rest(
        kit::dock(rectOf(pages), Side::Bottom, pageHeight, {tabsWidth + 6, 0, 0, 0}).setPivot({0.5f, 39 / pageHeight}),
        garage.navigator.places.customizeMenus);

    const Camera_Controller& camera = *garage.hub.CameraCM_Script;
    Node& viewpoints = garage.scene.addChild("viewpoints");
    for (const CustomizeTab& tab : customizeTabTable) {
        const TabLook& look = *lookOf(tab);
        // The viewpoint lies on an orbit round the camera's target, at the default distance, so a
        // look needs only its two angles. The target is read once, here; moving it later does not
        // move the markers.
        const MainCamSetup view =
            MainCamSetup::onOrbit(camera.target->position(), look.tilt, look.turn, camera.DefaultCamSetup._Distance, 0);
        Node& marker = viewpoints.addChild(fmt::format("{}View", tab.id));
        marker.setPose({view._Position, fromEuler(view._Rotation)});
        Node& page = kit::area(pages, fmt::format("{}Page", tab.id));
        menu.ListOfAllCustomizeMenu.push_back({std::string(tab.id), look.icon, look.name, page, marker});
    }
}

// On each of these pages the picker and the extra slider share one handler, so a change to either
// arrives at the same method.
void buildPaintPages(CustomizeMenu& menu) {
    const PaintControls body = paintControls(pageOf(menu, customizeTabs::bodyPaint), "براقی",
                                             handler(menu, &CustomizeMenu::OnChnaged_CarBodyColor));
    menu.CarBodyColor_FScript = body.picker;
    menu.CarBodyColorReflection_Slider = body.finish;
    const PaintControls rims = paintControls(pageOf(menu, customizeTabs::rimPaint), "براقی",
                                             handler(menu, &CustomizeMenu::OnChnaged_CarRimColor));
    menu.CarRimColor_FScript = rims.picker;
    menu.CarRimColorReflection_Slider = rims.finish;
    const PaintControls glass = paintControls(pageOf(menu, customizeTabs::windowPaint), "درصد دودی",
                                              handler(menu, &CustomizeMenu::OnChnaged_CarWindowColor));
    menu.CarWindowColor_FScript = glass.picker;
    // By its caption this slider sets how dark the glass is, not its gloss as on the other two
    // pages, though the field is named alike.
    menu.CarWindowColorReflection_Slider = glass.finish;
}

void buildAxlePages(CustomizeMenu& menu) {
    Node& heights = rowOn(pageOf(menu, customizeTabs::suspension), "axles");
    // The empty braces leave the range at SliderRange's own default; the camber sliders below pass
    // theirs in degrees.
    menu.Customize_FSuspensionSlider =
        axleSlider(heights, "front", "ارتفاع جلو", {}, handler(menu, &CustomizeMenu::OnChnaged_CarFrontSuspension));
    menu.Customize_RSuspensionSlider =
        axleSlider(heights, "rear", "ارتفاع عقب", {}, handler(menu, &CustomizeMenu::OnChnaged_CarRearSuspension));
    Node& angles = rowOn(pageOf(menu, customizeTabs::camber), "axles");
    menu.Customize_FCamberSlider = axleSlider(angles, "front", "زاویه چرخ‌های جلو", camberRange,
                                              handler(menu, &CustomizeMenu::OnChnaged_CarFrontCamber));
    menu.Customize_RCamberSlider = axleSlider(angles, "rear", "زاویه چرخ‌های عقب", camberRange,
                                              handler(menu, &CustomizeMenu::OnChnaged_CarRearCamber));
}

// Makes only the empty rows and the one prefab that all five kinds of part share. The buttons
// themselves are not made here.
void buildPartPages(CustomizeMenu& menu) {
    menu.Customize_ItemBtn_Prefab = customizeItemButton();
    menu.Customize_HornSprite = Sprite::svg("pictures/horn.svg");
    menu.Customize_AllRimsBtn_Parrent = rowOn(pageOf(menu, customizeTabs::rims), "parts");
    menu.Customize_AllSpoilersBtn_Parrent = rowOn(pageOf(menu, customizeTabs::spoiler), "parts");
    menu.Customize_AllHornsBtn_Parrent = rowOn(pageOf(menu, customizeTabs::horn), "parts");
    menu.Customize_AllFrontLightsBtn_Parrent = rowOn(pageOf(menu, customizeTabs::frontLight), "parts");
    menu.Customize_AllRearLightsBtn_Parrent = rowOn(pageOf(menu, customizeTabs::rearLight), "parts");
}

void buildPlatePage(CustomizeMenu& menu) {
    constexpr float fieldsWidth = 196;
    Node& page = pageOf(menu, customizeTabs::plate);
    // Replaces the even margin of 7 that rowOn set: the right one becomes 196 + 16 = 212, which
    // leaves room for the number form.
    menu.Customize_AllPlatesBtn_Parrent = kit::stretch(rowOn(page, "parts"), {7, 7, fieldsWidth + 16, 7});

    Node& form = kit::dock(kit::area(page, "number"), Side::Right, fieldsWidth, 8);
    kit::dock(kit::note(form, "caption", "شماره دلخواه، روی پلاک سفارشی"), Side::Top, 18).setSize(11);
    Node& row = kit::dock(kit::area(form, "fields"), Side::Bottom, 58);
    // Runs from the left, unlike the right-to-left rows elsewhere in the menu, so the fields stand
    // in the order in which they are made below.
    row.add<Stack>(Side::Left, LayoutStyle{.spacing = 4});
    const auto field = [&](std::string name, Text caption, int digits) -> TextField& {
        TextField& input = plateNumberField(row, std::move(name), std::move(caption), digits, 40, 1.25f);
        input.changed.connect(handler(menu, &CustomizeMenu::OnChnaged_CarPlateValue));
        return input;
    };
    // Only the three-figure field gets the wide share. The shares are 1, 1, 1.25 and 1, so it
    // takes 1.25 / 4.25, about 29%, of the room.
    menu.Plate_2NumInputField = field("twoDigits", "دو رقم", 2);
    menu.Plate_CityCharInputField = field("letter", "حرف", 0);
    menu.Plate_3NumInputField = field("threeDigits", "سه رقم", 3);
    menu.Plate_CityNumInputField = field("city", "کد شهر", 2);
}

void buildBuyButton(GarageLayout& garage, CustomizeMenu& menu, Node& screen) {
    Button& buy = kit::cardButton(screen, "buy", [&menu] { menu.CutomizeCarsManager(CustomizeCommand::Buy); });
    kit::paint(buy, palette.accent, palette.ink);
    // The grip lies 2 units below the button's bottom edge, so the pivot's height is slightly
    // negative: -2 / 44.
    garage.navigator.Customize_InstallBtn =
        rest(hang(buy, anchor::bottomRight, {168, 44}, Vec2(96, -2)), garage.navigator.places.customizeInstall);
    buy.node().add<Stack>(Side::Right, LayoutStyle{.spacing = 5, .padding = {7, 0, 10, 0}});
    kit::icon(buy, "icon", icons::cart, 20).setColor(palette.ink);
    kit::label(buy, "label", "خرید").setBold().setColor(palette.ink);
    menu.buyPrice = kit::priceTag(buy, "price");
    kit::grow(kit::frameOf(*menu.buyPrice)).get<Image>()->setAlpha(0.9f);
    menu.CustomizeBuyBtn = buy.node();
}

}  // namespace

// Needs the general menu built before it, since it connects to that menu's customise entry.
void buildCustomizeMenu(GarageLayout& garage) {
    auto& menu = garage.scene.add<CustomizeMenu>();
    menu.hub = garage.hub;
    menu.cameraShift = {0.08f, 0.12f};
    // Makes an action for any command; the id is copied into it, and the menu is held by
    // reference.
    const auto command = [&menu](CustomizeCommand id) { return [&menu, id] { menu.CutomizeCarsManager(id); }; };
    garage.entries.customize->clicked.connect(command(CustomizeCommand::Open));
    // The hub's signal runs the same command as the button, so both ways in behave alike.
    garage.hub.customizeRequested.connect(command(CustomizeCommand::Open));
    garage.navigator.ListOfUIMenu.push_back(
        {menus::customize, "شخصی‌سازی", menus::general, command(CustomizeCommand::Close)});

    Node& screen = garage.addMenu("styling");
    garage.navigator.CustomizeCars = screen;
    // The negative margin cancels the inset that addMenu gives the screen, so the shadow reaches
    // the screen's edges. It is added first and so lies behind the tabs.
    Image& shadow = kit::dock(kit::image(screen, "shadow"), Side::Left, 220, -menuInset);
    shadow.gradient = {palette.shade, withAlpha(palette.shade, 0), true};
    garage.navigator.Customize_Left_BGBlack = shadow.node().add<Group>();

    buildTabs(garage, menu, screen);
    buildPaintPages(menu);
    buildAxlePages(menu);
    buildPartPages(menu);
    buildPlatePage(menu);
    buildBuyButton(garage, menu, screen);
}

}  // namespace qv
