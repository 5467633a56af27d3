// The older garage's customisation panel: the back button, a column of eleven tabs on the left, a page for each along
// the bottom, and the buy button above the page. The car stands in the room that they leave.
#include "engine/audio/speaker.h"
#include "scenes/garage/car_widgets.h"
#include "scenes/garage/customise/customize_widgets.h"
#include "scenes/legacy/legacy_car_panels.h"

namespace qv {
namespace {

constexpr Vec2 tabSize{48, 50};
constexpr float tabSpacing = 4, tabPadding = 4;
// Two tabs of 48, the gap of 4 and a padding of 4 on both sides make 108 units.
constexpr float tabsWidth = 2 * tabSize.x + tabSpacing + 2 * tabPadding;
constexpr Vec2 pageSize{664, 84};
/// The page's point that its slide places, from its bottom left: its bottom edge rests 6 units above the screen's.
constexpr Vec2 pageGrip{pageSize.x / 2, 24};
// Together with the insets of 10 in partsRow, the tile fills the height of the page exactly: 64 +
// 2 x 10 = 84.
constexpr Vec2 partSize{64, 64};
constexpr SliderRange camberRange{-15, 15};  ///< Degrees, as in the newer garage, which reads the same keys.

struct Tab {
    const char* name;
    Icon icon;
    const char* caption;
    float tilt, turn;  ///< Degrees, of the camera. At a turn of 180 it faces the car's nose.
};

// The rows must follow the numbering of customiseTab, since a row's position here becomes the tab
// number that the panel receives and that pageOf looks up. Removing a row without lowering the
// count would still compile and leave an empty entry at the end.
constexpr Tab tabs[customiseTab::count] = {
    {"bodyPaint", icons::paint, "رنگ بدنه", 12, 228},
    {"rims", icons::rim, "رینگ", 2, 252},
    {"suspension", icons::suspension, "ارتفاع", 0, 270},
    {"spoiler", icons::spoiler, "باله", 9, 325},
    {"horn", icons::horn, "بوق", 8, 205},
    {"rimPaint", icons::palette, "رنگ رینگ", 2, 288},
    {"camber", icons::camber, "کمبر", -1, 344},
    {"plate", icons::plate, "پلاک", 2, 180},
    {"windowTint", icons::window, "شیشه", 16, 245},
    {"frontLights", icons::lowBeam, "چراغ جلو", 4, 160},
    {"rearLights", icons::smallLights, "چراغ عقب", 5, 22},
};

// Turns a method of the panel into an action for a signal. The panel is held by reference, so it
// must outlive the widgets that are connected to it.
kit::Action call(LegacyCustomise& panel, void (LegacyCustomise::*handler)()) {
    return [&panel, handler] { (panel.*handler)(); };
}

// Usable only after buildTabs, which fills the list of pages. The tab is a customiseTab number.
Node& pageOf(const LegacyCustomise& panel, int tab) {
    return *panel.CarCustomize_AllMenu[tab];
}

// The part buttons

/// A square tile: the picture, with two faint copies behind it as its shadow, a border that the rules tint, and marks
/// for the saved part and for one that is still locked.
struct PartTile {
    // Carries the widgets that the tile types store under field names of their own; the shared
    // ones go straight into the PartButtonLook. The members refer to widgets on the node, so they
    // stay valid after partTile returns.
    Image &picture, &nearShadow, &farShadow;
    Button& button;
};

// The tile's own component is passed in as the look, so the border, the two marks and the colours
// are set in one place for rims, spoilers, horns and lights. The three state colours are only
// stored here; the border is not tinted yet.
PartTile partTile(Node& node, PartButtonLook& look) {
    const kit::Palette& palette = kit::paletteOf(node);
    kit::sized(node, partSize);
    node.add<Image>(Sprite::rounded(kit::controlRadius), palette.raised);
    Button& button = node.add<Button>();
    // The far copy is created first and lies at the back. Against the picture's inset of 8, insets
    // of 11 and 5 keep the size of 48 but move the copy 3 units right and down; 9 and 7 move the
    // near copy by 1.
    Image& farShadow = kit::stretch(kit::image(node, "farShadow", {}, Color(0, 0, 0, 0.25f)), {11, 11, 5, 5});
    Image& nearShadow = kit::stretch(kit::image(node, "nearShadow", {}, Color(0, 0, 0, 0.35f)), {9, 9, 7, 7});
    Image& picture = kit::stretch(kit::image(node, "picture"), 8);
    look.Border = kit::stretch(kit::image(node, "border", Sprite::outline(kit::controlRadius, 2)));
    look.ActiveIcon = kit::pin(kit::icon(node, "saved", icons::check, 15), anchor::topRight, {-3, -2}, Vec2(18))
                          .setColor(palette.good)
                          .node();
    look.LockIcon = kit::pin(kit::icon(node, "locked", icons::lock, 14), anchor::topLeft, {3, -2}, Vec2(18))
                        .setColor(palette.gold)
                        .node();
    look.ActiveColor = palette.selection;
    look.DeactiveColor = palette.edge;
    look.LockColor = withAlpha(palette.gold, 0.45f);
    return {picture, nearShadow, farShadow, button};
}

Template rimButton() {
    return {"rim", [](Node& node) {
                auto& rim = node.add<Rims_BtnInput>();
                const PartTile tile = partTile(node, rim);
                rim.Rim_Img = tile.picture;
                rim.RimShadow1_Img = tile.nearShadow;
                rim.RimShadow2_Img = tile.farShadow;
                tile.button.clicked.connect([&rim] { rim.RimBtnAction(); });
            }};
}

Template spoilerButton() {
    return {"spoiler", [](Node& node) {
                auto& spoiler = node.add<SpoilersBtn_Input>();
                const PartTile tile = partTile(node, spoiler);
                spoiler.Spoiler_Img = tile.picture;
                // The component takes no shadow images, so the two copies are hidden rather than
                // left without a picture.
                tile.nearShadow.node().hide();
                tile.farShadow.node().hide();
                tile.button.clicked.connect([&spoiler] { spoiler.SpoilerBtnAction(); });
            }};
}

Template hornButton() {
    return {"horn", [](Node& node) {
                auto& horn = node.add<Horn_BtnInput>();
                const PartTile tile = partTile(node, horn);
                // Replaces the inset of 8 that partTile set: the picture shrinks to 36 x 32 and
                // moves up, which frees the lower part of the tile for the number.
                horn.Horn_Img = kit::stretch(tile.picture, {14, 10, 14, 22});
                tile.nearShadow.node().hide();
                tile.farShadow.node().hide();
                horn.NumberOfHorn_Txt = kit::dock(kit::label(node, "number"), Side::Bottom, 20, {0, 0, 0, 3}).setBold();
                tile.button.clicked.connect([&horn] { horn.HornBtnAction(); });
            }};
}

Template lightButton(std::string name) {
    return {std::move(name), [](Node& node) {
                auto& light = node.add<LightsBtn_Input>();
                const PartTile tile = partTile(node, light);
                light.Current_Image = tile.picture;
                light.Shadow1_Img = tile.nearShadow;
                light.Shadow2_Img = tile.farShadow;
                tile.button.clicked.connect([&light] { light.LightsBtnAction(); });
            }};
}

Template plateButton() {
    return {"style", [](Node& node) {
                // Does without partTile: the grid on the plate page sets the size, 132 x 32, and a
                // style gets no saved or locked mark.
                auto& style = node.add<PlateBtn_Type>();
                node.add<Image>(Sprite::rounded(kit::controlRadius - 4), kit::paletteOf(node).raised);
                style.PlateBtn = node;
                style.PlateRaw = kit::stretch(kit::image(node, "picture"), {6, 4});
                node.add<Button>().clicked.connect([&style] { style.PlateBtnClick(); });
            }};
}

// The pages

Node& partsRow(Node& page) {
    // The insets leave 644 x 64 units, room for nine tiles with gaps of 6: 9 x 64 + 8 x 6 = 624.
    return kit::stretch(kit::row(page, "parts", {.spacing = 6}), {10, 10});
}

// Gives the panel a template and a parent row for each of five pages and makes no tile itself. The
// rows are added to existing pages, so buildTabs has to run first.
void buildPartPages(LegacyCustomise& panel) {
    using namespace customiseTab;
    panel.MyRimBtn_Prefab = rimButton();
    panel.MyAllRimsBtn_Parrent = partsRow(pageOf(panel, rims));
    panel.MySpoilerBtn_Prefab = spoilerButton();
    panel.MyAllSpoilerBtn_Parrent = partsRow(pageOf(panel, spoiler));
    panel.MyHornBtn_Prefab = hornButton();
    panel.MyAllHornBtn_Parrent = partsRow(pageOf(panel, horn));
    panel.Horn_Icon = Sprite::svg("pictures/horn.svg");
    panel.CarFrontLightBtn_Prefab = lightButton("frontLight");
    panel.CarFrontLightBtns_Parrent = partsRow(pageOf(panel, frontLights));
    panel.CarRearLightBtn_Prefab = lightButton("rearLight");
    panel.CarRearLightBtns_Parrent = partsRow(pageOf(panel, rearLights));
}

struct PaintControls {
    ColorPicker& picker;
    Slider& slider;
};

void captionAbove(kit::Element control, Text caption) {
    // The negative inset lifts the 16 unit caption out of the control, so that it ends 1 unit
    // above it.
    kit::dock(kit::note(control, "caption", std::move(caption)), Side::Top, 16, {0, -17, 0, 0}).setSize(11);
}

/// The picker's three bars and one more slider, side by side, each under its caption.
PaintControls paintControls(Node& page, Text sliderCaption) {
    // The top inset of 30 leaves room for the captions, which reach 17 units above the controls.
    Node& row = kit::stretch(kit::row(page, "mixer", {.spacing = 12}), {14, 30, 14, 12});
    // A weight of 3 lets the picker, with its three bars, take a larger share of the row than the
    // single slider.
    ColorPicker& picker = kit::grow(kit::sized(kit::colorPicker(row, "picker"), Vec2(0)), 3);
    picker.node().get<Stack>()->start = Side::Right;
    captionAbove(*picker.node().find("hue"), "رنگ");
    captionAbove(*picker.node().find("saturation"), "غلظت");
    captionAbove(*picker.node().find("brightness"), "روشنایی");
    Slider& slider = kit::grow(kit::slider(row, "finish"));
    captionAbove(slider, std::move(sliderCaption));
    return {picker, slider};
}

void buildPaintPages(LegacyCustomise& panel) {
    // Colour and finish report to separate handlers. The panel's references to the controls are
    // set before the handlers are connected, so a handler finds them in place.
    const auto bind = [&panel](const PaintControls& controls, void (LegacyCustomise::*onColor)(),
                               void (LegacyCustomise::*onSlider)()) {
        controls.picker.changed.connect(call(panel, onColor));
        controls.slider.changed.connect(call(panel, onSlider));
    };
    const PaintControls body = paintControls(pageOf(panel, customiseTab::bodyPaint), "براقی");
    panel.CarBodyColor_FlexiScript = body.picker;
    panel.CarBodyColorReflection_Slider = body.slider;
    bind(body, &LegacyCustomise::OnChnageCarBodyColor, &LegacyCustomise::OnChnageCarBodyReflectionColor);
    const PaintControls rims = paintControls(pageOf(panel, customiseTab::rimPaint), "براقی");
    panel.CarRimColor_FlexiScript = rims.picker;
    panel.CarRimColorReflection_Slider = rims.slider;
    bind(rims, &LegacyCustomise::OnChnageCarRimColor, &LegacyCustomise::OnChnageCarRimReflectionColor);
    const PaintControls glass = paintControls(pageOf(panel, customiseTab::windowTint), "دودی");
    panel.CarWindowColor_FlexiScript = glass.picker;
    panel.CarWindowColorReflection_Slider = glass.slider;
    bind(glass, &LegacyCustomise::OnChnageCarWindowColor, &LegacyCustomise::OnChnageCarWindowReflectionColor);
}

/// A card with its caption at the right, the value at the left and the slider below them.
Slider& axleCard(Node& row, std::string name, Text caption, const SliderRange& range, Ref<Label>& value) {
    const kit::Palette& palette = kit::paletteOf(row);
    Node& card = kit::grow(kit::card(row, std::move(name)));
    kit::pin(kit::label(card, "caption", std::move(caption)), anchor::topRight, {-14, -6}, {180, 24})
        .setBold()
        .setAlignment(anchor::right);
    value = kit::pin(kit::label(card, "value"), anchor::topLeft, {14, -6}, {60, 24})
                .setBold()
                .setColor(palette.selection)
                .setAlignment(anchor::left);
    return kit::dock(kit::slider(card, "slider", range), Side::Bottom, 30, {14, 0, 14, 6});
}

void buildAxlePages(LegacyCustomise& panel) {
    const auto row = [&panel](int tab) -> Node& {
        return kit::stretch(kit::row(pageOf(panel, tab), "axles", {.spacing = 8}), 6);
    };
    Node& heights = row(customiseTab::suspension);
    Slider& frontHeight = axleCard(heights, "front", "ارتفاع جلو", {}, panel.CarFrontSuspention_Value);
    Slider& rearHeight = axleCard(heights, "rear", "ارتفاع عقب", {}, panel.CarRearSuspention_Value);
    panel.CarFrontSuspention = frontHeight;
    panel.CarRearSuspention = rearHeight;
    // One connection runs both calls in order, so the check sees what the axle's own handler has
    // already changed.
    frontHeight.changed.connect([&panel] {
        panel.OnFrontSuspention_Change();
        panel.OnSuspention_Check();
    });
    rearHeight.changed.connect([&panel] {
        panel.OnRearSuspention_Change();
        panel.OnSuspention_Check();
    });

    Node& angles = row(customiseTab::camber);
    Slider& frontAngle =
        axleCard(angles, "front", "زاویه چرخ‌های جلو", camberRange, panel.CarFrontCamber_Value);
    Slider& rearAngle =
        axleCard(angles, "rear", "زاویه چرخ‌های عقب", camberRange, panel.CarRearCamber_Value);
    panel.CarFrontCamber = frontAngle;
    panel.CarRearCamber = rearAngle;
    // The capture is of a local reference, but it names the slider on the page, so it stays valid
    // after this function returns.
    frontAngle.changed.connect([&panel, &frontAngle] {
        panel.SetFrontCambersBySlider(frontAngle);
        panel.OnCamber_Check();
    });
    rearAngle.changed.connect([&panel, &rearAngle] {
        panel.SetRearCambersBySlider(rearAngle);
        panel.OnCamber_Check();
    });
}

/// The styles in a grid at the left, and at the right the four fields in the order that a plate reads.
void buildPlatePage(LegacyCustomise& panel) {
    constexpr float formWidth = 214;
    Node& page = pageOf(panel, customiseTab::plate);
    // The right inset is the form's 214 plus its margin of 10 and a gap of 8. The 422 x 68 units
    // left hold three columns of 132 and two rows of 32 with gaps of 4, so six styles fit.
    Node& styles = kit::stretch(kit::area(page, "styles"), {10, 8, formWidth + 18, 8});
    styles.add<Grid>(Vec2(132, 32), LayoutStyle{.spacing = 4});
    panel.PlateBtns_Parrent = styles;
    panel.PlateBtn_Prefab = plateButton();

    Node& form = kit::dock(kit::row(page, "number", {.spacing = 4}), Side::Right, formWidth, {0, 8, 10, 8});
    // Filled from the left, so the two digits stand at the left end and the city code at the
    // right.
    form.get<Stack>()->start = Side::Left;
    // The four fields call the same handler, which is not told which one changed. The letter's
    // field passes 0 for its digits.
    const auto field = [&](std::string name, Text caption, int digits) -> Ref<TextField> {
        TextField& input = plateNumberField(form, std::move(name), std::move(caption), digits, 44, 1.3f);
        input.changed.connect(call(panel, &LegacyCustomise::OnPlate_Change));
        return input;
    };
    panel._2NumInputField = field("twoDigits", "دو رقم", 2);
    panel._CityCharInputField = field("letter", "حرف", 0);
    panel._3NumInputField = field("threeDigits", "سه رقم", 3);
    panel._CityNumInputField = field("city", "کد شهر", 2);
}

// The frame round the pages

void buildTabs(LegacyGarageLayout& garage, Node& menu) {
    // The loop below fills three lists in step, the tab buttons, the pages and the camera markers,
    // so one index reaches a tab's entry in each. They are appended to and not cleared, so this
    // must run once, on empty lists, and before the page builders.
    Menu_GameManager& hub = garage.hub;
    LegacyCustomise& panel = hub.customise;
    const kit::Palette& palette = kit::paletteOf(menu);
    // Rounded up, so that an odd last tab gets a row: 11 tabs give 12 / 2 = 6 rows.
    constexpr int rows = (customiseTab::count + 1) / 2;  // Two tabs a row.
    Node& column = kit::panel(menu, "tabs");
    column.add<Grid>(tabSize, LayoutStyle{.spacing = tabSpacing, .padding = tabPadding});
    // Six rows of 50, five gaps of 4 and the padding of 8 make 328 units.
    const float height = rows * tabSize.y + (rows - 1) * tabSpacing + 2 * tabPadding;
    garage.menus.CarsCustomize_Menu = hang(column, anchor::left, {tabsWidth, height});
    // The stored place is the x alone; the column's y stays at -8.
    garage.menus.CarsCustomize_Menu->setPosition({garage.menus.places.customizeMenu.hidden, -8});
    panel.TabBtn_DefaultColor = palette.raised;
    panel.TabBtn_SelectedColor = rgb(0x3a6fa6);

    Node& pages = kit::panel(menu, "pages");
    garage.menus.CarsCustomize_MenuItems = hang(pages, anchor::bottom, pageSize, pageGrip);
    garage.menus.CarsCustomize_MenuItems->setPosition(garage.menus.places.customizeItems.hidden);

    const Camera_Controller& camera = *hub.CameraM_Controller;
    Node& views = garage.scene.addChild("customiseViews");
    for (int index = 0; const Tab& tab : tabs) {
        // The index is captured by value because the loop goes on changing it; each button has to
        // keep the number of its own tab.
        Button& button = kit::cardButton(column, tab.name, [&panel, index] { panel.CarsCutomizeTabManager(index); });
        kit::place(kit::icon(button, "icon", tab.icon, 22), anchor::center, {0, 8}, Vec2(24));
        kit::dock(kit::label(button, "name", tab.caption), Side::Bottom, 16, {1, 0, 1, 4}).setSize(10).setBold();
        panel.CarCustomize_AllTabBtn.push_back(button);
        panel.CarCustomize_AllMenu.push_back(kit::area(pages, fmt::format("{}Page", tab.name)));

        // Worked out once from the target's position and the default distance, so both must be set
        // before this runs, and the marker does not follow a later change.
        const MainCamSetup view =
            MainCamSetup::onOrbit(camera.target->position(), tab.tilt, tab.turn, camera.DefaultCamSetup._Distance, 0);
        Node& marker = views.addChild(fmt::format("{}View", tab.name));
        marker.setPose({view._Position, fromEuler(view._Rotation)});
        panel.ListCustomizeCamPos.push_back(marker);
        ++index;
    }
}

void buildBuyButton(LegacyCustomise& panel, Node& menu) {
    const kit::Palette& palette = kit::paletteOf(menu);
    Button& buy = kit::cardButton(menu, "buy", [&panel] { panel.CarsCutomize_BuyBtn(); });
    kit::paint(buy, palette.accent, palette.ink);
    // The position is that of the button's middle. From the right: a gap of 8 and half the width,
    // 85. From the bottom: the page's top at 6 + 84 = 90, a gap of 8 and half the height, 22,
    // which make 120.
    hang(buy, anchor::bottomRight, {170, 44}).setPosition({-8 - 85, 98 + 22});
    buy.node().add<Stack>(Side::Right, LayoutStyle{.spacing = 5, .padding = {10, 0}});
    kit::icon(buy, "icon", icons::cart, 20).setColor(palette.ink);
    kit::label(buy, "label", "خرید").setBold().setColor(palette.ink);
    panel.CarCustomizeBuy_PriceTxt = kit::priceTag(buy, "price");
    kit::grow(kit::frameOf(*panel.CarCustomizeBuy_PriceTxt));
    panel.CarCustomizeBuy_Btn = buy.node();
    // Starts hidden; the panel keeps the node, through which the button can be shown.
    buy.node().hide();
}

}  // namespace

// buildTabs has to come first, since the page builders look up the pages that it makes. The buy
// button is created last and so lies over the rest of the menu.
void buildLegacyCustomise(LegacyGarageLayout& garage) {
    Menu_GameManager& hub = garage.hub;
    MenuAnimationManager& menus = garage.menus;
    Node& menu = garage.addMenu("customise");
    menus.CarsCustomize_MenuDialog = menu;
    const auto open = [&hub] { hub.CarsCutomizeManager(LegacyCustomizeCommand::Open); };
    garage.entries.customize->clicked.connect(open);
    // My Cars steps aside at once, as it does for a photo; closing the panel leads back to the main screen.
    garage.entries.myCarsCustomize->clicked.connect([&hub, open] {
        hub.MyCars_UI->hide();
        open();
    });

    Button& back = backButton(menu, [&hub] { hub.CarsCutomizeManager(LegacyCustomizeCommand::Close); });
    menus.CarsCustomize_BackBtn = hang(back, anchor::topLeft, Vec2(36));
    menus.CarsCustomize_BackBtn->setPosition(menus.places.customizeBack.hidden);

    buildTabs(garage, menu);
    buildPaintPages(hub.customise);
    buildAxlePages(hub.customise);
    buildPartPages(hub.customise);
    buildPlatePage(hub.customise);
    buildBuyButton(hub.customise, menu);
    // The speaker sits on a node of the scene and not of the menu, so it does not depend on the
    // menu being shown.
    hub.customise.Horn_SoundAS = garage.scene.addChild("hornPreview").add<Speaker>();
}

}  // namespace qv
