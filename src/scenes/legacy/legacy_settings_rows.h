// The rows and tabs of the older generation's two settings panels, the garage's and the drive's. Both keep the same
// button records, and bind each row to a handler of their own rules.
#pragma once

#include "legacy/menu/setting_menu.h"
#include "scenes/kit/kit.h"

namespace qv::legacySettingsRows {

inline constexpr float stripWidth = 250;

struct Choice {
    const char* name;
    const char* caption;
};

struct Control {
    const char* name;
    Icon icon;
};

inline const std::vector<Choice> onOff{{"on", "روشن"}, {"off", "خاموش"}};
inline const std::vector<Choice> offOn{{"off", "خاموش"}, {"on", "روشن"}};

/// A frame round a button, which takes the colour of the choice.
inline Image& border(Button& button) {
    Image& frame = kit::image(button, "border", Sprite::outline(kit::controlRadius, 2));
    rectOf(frame.node()).ignoresLayout = true;
    kit::stretch(frame.node());
    return frame;
}

/// One tab's column of rows, which share its height.
template <class Menu>
class Page {
public:
    Page(Node& pages, Menu& menu, const char* name) : menu_(menu), column_(kit::column(pages, name, {.spacing = 5})) {
        menu.Setting_AllMenu.push_back(column_);
    }

    Node& column() const { return column_; }

    std::vector<InSettingBtn> options(const char* name, const char* title, void (Menu::*set)(int),
                                      const std::vector<Choice>& choices = onOff) {
        Node& strip = addRow(name, title);
        std::vector<InSettingBtn> row;
        for (const Choice& choice : choices) {
            const auto choose = [&menu = menu_, set, index = int(row.size())] { (menu.*set)(index); };
            Button& button = kit::grow(kit::button(strip, {choice.name, {}, choice.caption, choose, kit::Ghost}));
            row.push_back({kit::labelOf(button), border(button)});
        }
        return row;
    }

    std::vector<InControllBtn> controls(const char* name, const char* title, void (Menu::*set)(int),
                                        const std::vector<Control>& choices) {
        Node& strip = addRow(name, title);
        std::vector<InControllBtn> row;
        for (const Control& choice : choices) {
            const auto choose = [&menu = menu_, set, index = int(row.size())] { (menu.*set)(index); };
            Button& button = kit::grow(kit::iconButton(strip, choice.name, choice.icon, choose, kit::Ghost));
            row.push_back({*button.node().findBelow<Label>(), border(button)});
        }
        return row;
    }

    InSlider slider(const char* name, const char* title, SliderRange range, void (Menu::*changed)()) {
        Node& strip = addRow(name, title);
        Label& value = kit::sized(kit::label(strip, "value"), {42, 24}).setBold();
        value.setColor(kit::paletteOf(strip).selection);
        Slider& bar = kit::grow(kit::slider(strip, "slider", range));
        bar.changed.connect([&menu = menu_, changed] { (menu.*changed)(); });
        return {bar, value};
    }

private:
    Node& addRow(const char* name, const char* title) {
        Node& card = kit::grow(kit::card(column_, name));
        card.add<Stack>(Side::Right, LayoutStyle{.spacing = 10, .padding = {12, 0, 4, 0}});
        kit::grow(kit::label(card, "title", title)).setBold().setAlignment(anchor::right);
        return kit::sized(kit::row(card, "choice", {.spacing = 4}), {stripWidth, kit::controlHeight});
    }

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
        const int index = static_cast<int>(menu.Setting_TitleBtns.size());
        Button& button =
            kit::grow(kit::cardButton(tabs, tab.name, [&menu, index] { menu.Setting_Tab_Manager(index); }));
        button.node().add<Stack>(Side::Right, LayoutStyle{.spacing = 8, .padding = {10, 0}});
        Label& icon = kit::icon(button, "icon", tab.icon);
        Label& title = kit::grow(kit::label(button, "title", tab.title)).setBold().setAlignment(anchor::right);
        menu.Setting_TitleBtns.push_back({title, icon, border(button)});
        popping.push_back(button.rect());
    }
}

}  // namespace qv::legacySettingsRows
