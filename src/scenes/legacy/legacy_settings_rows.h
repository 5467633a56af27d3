// The rows, pages and tabs of the older generation's two settings panels, the garage's and the drive's. Both keep the
// same button records and bind their rows to the same handlers; each adds a few rows and pages of its own.
#pragma once

#include "legacy/menu/legacy_settings_panel.h"
#include "scenes/kit/kit.h"

namespace qv::legacySettingsRows {

// Each row's choices get this same width, so they line up down the page whatever the length of the
// titles.
inline constexpr float stripWidth = 250, tabsWidth = 140;

// One button of a text row. The handler receives its position in the list, not its name, so
// reordering a list changes what each button means.
struct Choice {
    const char* name;
    const char* caption;
};

// The same for a row of icons, which has no captions.
struct Control {
    const char* name;
    Icon icon;
};

// The order decides the number sent: here "on" is 0 and "off" is 1, while in `offOn` "off" is 0
// and "on" is 1. A row has to use the list that its handler expects, as the two look alike apart
// from the order.
inline const std::vector<Choice> onOff{{"on", "روشن"}, {"off", "خاموش"}};
inline const std::vector<Choice> offOn{{"off", "خاموش"}, {"on", "روشن"}};

/// A frame round a button, which takes the colour of the choice.
inline Image& border(Button& button) {
    Image& frame = kit::image(button, "border", Sprite::outline(kit::controlRadius, 2));
    // Takes the frame out of the button's layout; otherwise it would claim a place beside the icon
    // and caption instead of lying over the whole button.
    rectOf(frame.node()).ignoresLayout = true;
    kit::stretch(frame.node());
    return frame;
}

/// One tab's column of rows, which share its height.
template <class Menu>
class Page {
public:
    // Creating a page has a lasting effect: its column is appended to `Setting_AllMenu`. The order
    // in which pages are created is therefore their index, and it has to follow the order of the
    // tabs.
    Page(Node& pages, Menu& menu, const char* name) : menu_(menu), column_(kit::column(pages, name, {.spacing = 5})) {
        menu.Setting_AllMenu.push_back(column_);
    }

    Node& column() const { return column_; }

    // Adds a row of text buttons and returns their records in the order of `choices`. No handler
    // is called and no choice is marked here; the caller keeps the records so that the menu can
    // colour them.
    std::vector<InSettingBtn> options(const char* name, const char* title, void (Menu::*set)(int),
                                      const std::vector<Choice>& choices = onOff) {
        Node& strip = addRow(name, title);
        std::vector<InSettingBtn> row;
        for (const Choice& choice : choices) {
            // `row.size()` is read before the button is added, so it counts from 0: with mph and
            // km/h, the first calls the handler with 0 and the second with 1. The lambda binds the
            // menu itself rather than `this`, because the page is a short-lived object that is
            // gone by the time of a click.
            const auto choose = [&menu = menu_, set, index = int(row.size())] { (menu.*set)(index); };
            Button& button = kit::grow(kit::button(strip, {choice.name, {}, choice.caption, choose, kit::Ghost}));
            row.push_back({kit::labelOf(button), border(button)});
        }
        return row;
    }

    // Works as `options` does, with icons for captions.
    std::vector<InControllBtn> controls(const char* name, const char* title, void (Menu::*set)(int),
                                        const std::vector<Control>& choices) {
        Node& strip = addRow(name, title);
        std::vector<InControllBtn> row;
        for (const Control& choice : choices) {
            const auto choose = [&menu = menu_, set, index = int(row.size())] { (menu.*set)(index); };
            Button& button = kit::grow(kit::iconButton(strip, choice.name, choice.icon, choose, kit::Ghost));
            // The button's icon is itself a label, found here by type, so the record holds
            // something that can be coloured like a caption.
            row.push_back({*button.node().findBelow<Label>(), border(button)});
        }
        return row;
    }

    // Adds a slider with a label for its value. The label starts empty, and `changed` is called
    // without an argument, so the handler has to read the bar from the returned record, which the
    // caller must store in the menu.
    InSlider slider(const char* name, const char* title, SliderRange range, void (Menu::*changed)()) {
        Node& strip = addRow(name, title);
        Label& value = kit::sized(kit::label(strip, "value"), {42, 24}).setBold();
        value.setColor(kit::paletteOf(strip).selection);
        Slider& bar = kit::grow(kit::slider(strip, "slider", range));
        bar.changed.connect([&menu = menu_, changed] { (menu.*changed)(); });
        return {bar, value};
    }

private:
    // Makes the card that each kind of row starts from and returns the strip for its controls.
    // Cards grow, so the rows divide the page's height between them; in a card the title grows and
    // the strip keeps its fixed width.
    Node& addRow(const char* name, const char* title) {
        Node& card = kit::grow(kit::card(column_, name));
        card.add<Stack>(Side::Right, LayoutStyle{.spacing = 10, .padding = {12, 0, 4, 0}});
        kit::grow(kit::label(card, "title", title)).setBold().setAlignment(anchor::right);
        return kit::sized(kit::row(card, "choice", {.spacing = 4}), {stripWidth, kit::controlHeight});
    }

    // Both members are references, so a copied page works on the same menu and column, and copying
    // doesn't register the column again.
    Menu& menu_;
    Node& column_;
};

struct Tab {
    const char* name;
    Icon icon;
    const char* title;
};

/// The tabs' column, from the top; each of its buttons pops in.
template <class Menu>
void buildTabs(Node& tabs, Menu& menu, const std::vector<Tab>& list, std::vector<Ref<Rect>>& popping) {
    for (const Tab& tab : list) {
        // The index is the number of tabs recorded so far, taken before this one is appended: the
        // fifth tab gets 4. It is copied into the handler and must match the page's place in
        // `Setting_AllMenu`.
        const int index = static_cast<int>(menu.Setting_TitleBtns.size());
        Button& button =
            kit::grow(kit::cardButton(tabs, tab.name, [&menu, index] { menu.Setting_Tab_Manager(index); }));
        button.node().add<Stack>(Side::Right, LayoutStyle{.spacing = 8, .padding = {10, 0}});
        Label& icon = kit::icon(button, "icon", tab.icon);
        Label& title = kit::grow(kit::label(button, "title", tab.title)).setBold().setAlignment(anchor::right);
        menu.Setting_TitleBtns.push_back({title, icon, border(button)});
        // Appended to the caller's list in tab order, which leaves what is already there in place.
        popping.push_back(button.rect());
    }
}

/// The tabs of the pages that both panels have, in their order, followed by a panel's own.
inline std::vector<Tab> optionTabsAnd(const std::vector<Tab>& own) {
    // This order is repeated by `buildOptionPages`; a tab moved or added here needs the same
    // change there.
    std::vector<Tab> list{{"gameplay", icons::flag, "بازی"},
                          {"graphics", icons::screen, "گرافیک"},
                          {"controls", icons::steering, "کنترل"},
                          {"audio", icons::volume, "صدا"}};
    // A panel's own tabs follow the four shared ones, so the first of them has index 4.
    list.insert(list.end(), own.begin(), own.end());
    return list;
}

// Kept out of the shared list so that a panel can put its own tabs before it.
inline const Tab supportTab{"support", icons::support, "پشتیبانی"};

/// The panel's close button and its column of tabs; returns the area for the tabs' pages, which go in the tabs' order.
template <class Menu>
Node& buildFrame(Node& panel, Menu& menu, float bodyHeight, const std::vector<Tab>& list,
                 std::vector<Ref<Rect>>& popping) {
    Button& close =
        kit::iconButton(panel, "close", icons::close, [&menu] { menu.Setting_Manager(LegacySettingsCommand::Close); });
    close.bindKey(Key::Escape);
    // The button is pinned to the panel's corner, so it must not take a row in the panel's layout.
    close.rect().ignoresLayout = true;
    kit::pin(close.node(), anchor::topLeft, {kit::margin, -kit::margin}, Vec2(40));

    Node& body = kit::sized(kit::area(panel, "body"), {0, bodyHeight});
    // Fills `Setting_TitleBtns` and `popping`. The tabs occupy the right side, and the pages' area
    // below leaves their width plus a margin free there.
    buildTabs(kit::dock(kit::column(body, "tabs", {.spacing = 6}), Side::Right, tabsWidth), menu, list, popping);
    return kit::stretch(kit::area(body, "pages"), {0, 0, tabsWidth + kit::margin, 0});
}

/// The gameplay page; `ownRows` adds the panel's own rows after the traffic's.
template <class Menu>
void buildGameplay(Page<Menu> page, Menu& menu, const std::function<void(Page<Menu>&)>& ownRows) {
    // Miles are choice 0 and kilometres choice 1.
    menu.SpeedUnit_TypeBtn =
        page.options("speedUnit", "واحد سرعت", &Menu::SpeedUnitTypeBtn, {{"mph", "مایل"}, {"kmh", "کیلومتر"}});
    menu.ShowFPS_TypeBtn = page.options("fps", "شمارنده فریم", &Menu::ShowFPSTypeBtn);
    menu.TrafficSystem_TypeBtn = page.options("traffic", "ترافیک", &Menu::TrafficSystemTypeBtn);
    // The function may be empty, as it is by default in `buildOptionPages`; calling an empty
    // `std::function` would throw. The page is passed by reference, so the added rows land in this
    // same column.
    if (ownRows) ownRows(page);
    menu.Minimap_TypeBtn = page.options("minimap", "نقشه کوچک", &Menu::MinimapSystemTypeBtn);
    menu.CameraDistance_Type = page.slider("distance", "فاصله دوربین", {4, 10}, &Menu::CameraDistanceType_Slider);
}

template <class Menu>
void buildGraphics(Page<Menu> page, Menu& menu) {
    menu.QualitySetting_TypeBtn = page.options("quality", "کیفیت تصویر", &Menu::SetQualityTypeBTn,
                                               {{"low", "کم"}, {"medium", "متوسط"}, {"high", "زیاد"}});
    // These two rows list "off" first, so their handlers get 0 for off, the reverse of the
    // switches on the gameplay page.
    menu.Particle_Ststem_TypeBtn =
        page.options("particles", "جلوه‌های ذره‌ای", &Menu::SetParticle_StstemTypeBTn, offOn);
    menu.Skidmark_Ststem_TypeBtn = page.options("skidMarks", "رد لاستیک", &Menu::SetSkidmark_StstemTypeBTn, offOn);
    // An empty area with a growth weight of 2 takes a share of the height, so that the three rows
    // don't stretch over the whole page.
    kit::grow(kit::area(page.column(), "rest"), 2);
}

template <class Menu>
void buildControls(Page<Menu> page, Menu& menu) {
    // The handler gets the position here: buttons 0, wheel 1, joystick 2, tilt 3.
    menu.Steer_Setting_Type = page.controls("steering", "نوع فرمان", &Menu::SetSteerTypeBTn,
                                            {{"buttons", icons::gamepad},
                                             {"wheel", icons::steering},
                                             {"joystick", icons::joystick},
                                             {"tilt", icons::tilt}});
    menu.Gear_TypeMode =
        page.options("gearbox", "گیربکس", &Menu::SetGearTypeBtn, {{"automatic", "اتوماتیک"}, {"manual", "دستی"}});
    // Full throttle is 0 and gradual is 1.
    menu.Gas_TypeMode =
        page.controls("throttle", "پدال گاز", &Menu::SetGasTypeBtn, {{"full", icons::bolt}, {"gradual", icons::speed}});
    kit::grow(kit::area(page.column(), "rest"), 2);
}

template <class Menu>
void buildAudio(Page<Menu> page, Menu& menu) {
    // The three volume sliders use the default range and differ in their handler and in the record
    // they fill.
    menu.MusicAudio_type = page.slider("music", "موسیقی", {}, &Menu::Set_MusicAudioVolume);
    menu.FX_Audio_type = page.slider("effects", "جلوه‌های صوتی", {}, &Menu::Set_SFXAudioVolume);
    menu.BG_Audio_type = page.slider("ambience", "صدای محیط", {}, &Menu::Set_BgSFXAudioVolume);
    kit::grow(kit::area(page.column(), "rest"), 1);
}

/// The pages that both panels have, from the first tab on; `ownGameplayRows` as for `buildGameplay`.
template <class Menu>
void buildOptionPages(Node& pages, Menu& menu, const std::function<void(Page<Menu>&)>& ownGameplayRows = {}) {
    // Each call creates its page in the argument list, which registers it, so these four
    // statements have to stay in the order of `optionTabsAnd`. A panel creates its further pages
    // after this call.
    buildGameplay<Menu>({pages, menu, "gameplay"}, menu, ownGameplayRows);
    buildGraphics<Menu>({pages, menu, "graphics"}, menu);
    buildControls<Menu>({pages, menu, "controls"}, menu);
    buildAudio<Menu>({pages, menu, "audio"}, menu);
}

/// A button of the support page, `height` tall.
inline void supportButton(Node& column, float height, const char* name, Icon icon, const char* caption,
                          kit::Action action) {
    kit::sized(kit::button(column, {name, icon, caption, std::move(action)}), {0, height});
}

/// The support page's links, each `height` tall; the panel adds its own buttons and the version after them.
inline void buildSupportLinks(Node& column, LegacySettingsPanel& menu, float height) {
    // Returns a handler that holds its own copy of `type`, so each of the three buttons opens its
    // own link. The menu is held by reference and has to outlive the buttons.
    const auto open = [&menu](SupportLink type) { return [&menu, type] { menu.Support_Manager(type); }; };
    supportButton(column, height, "channel", icons::send, "کانال ما", open(SupportLink::Channel));
    supportButton(column, height, "social", icons::camera, "صفحه بازی", open(SupportLink::SocialPage));
    supportButton(column, height, "email", icons::mail, "ایمیل به پشتیبانی", open(SupportLink::Email));
}

}  // namespace qv::legacySettingsRows
