/*
 * Builds the six settings tabs as columns of rows and ties each control to a member function of
 * the menu. `Page` does the shared work: constructing one registers its tab, and `options` and
 * `slider` add a row and return its widgets, which the build functions store in the menu's fields.
 * From then on control runs the other way, as a click or a drag calls the menu's setter. Nothing
 * here saves a setting, so the numbers in the option lists must agree with what the setters
 * expect.
 */
#include "scenes/settings/settings_pages.h"

#include "foundation/online/gift_code_exchange.h"
#include "foundation/settings/setting_menu_m.h"
#include "foundation/settings/settings.h"
#include "scenes/kit/kit.h"
#include "scenes/settings/gift_code_form.h"

namespace qv {
namespace {

using Menu = SettingMenu_M;

constexpr kit::Palette palette = kit::mainPalette;

/// A tall row has its controls below its heading instead of beside it.
enum class Size { Short, Tall };

/// What a row is called in scripts, and what it tells the player.
struct Heading {
    const char* name;
    Icon icon;
    const char *title, *hint;
    Size size = Size::Short;
};

// `index` is both the number given to the setter and the slot in the returned group. A list of
// three therefore needs exactly 0, 1 and 2, each once, though they may stand in any order on the
// strip.
struct Option {
    const char* name;
    const char* caption;
    int index;  ///< What it saves.
    Icon icon = {};
};

// On is 0 and off is 1, the reverse of a bool. The rows that pass no list of their own use it: the
// frame counter, the minimap, traffic, fog and camera shake.
const std::vector<Option> onOff{{"on", "روشن", 0}, {"off", "خاموش", 1}};

// Turns `row` into a stack that fills from the right, so whatever the caller adds next lands to
// the left of the words. The contact page uses it on whole buttons, too.
void addHeading(Node& row, const Heading& heading) {
    row.add<Stack>(Side::Right, LayoutStyle{.spacing = 10, .padding = {10, 0, 12, 0}});
    kit::icon(row, "icon", heading.icon, 24).setColor(palette.accent);
    // No width of its own, but it grows, so the words take what the icon and the controls leave.
    // The title's 25 and the hint's 19 add up to the 44 of height.
    Node& words = kit::grow(kit::sized(kit::area(row, "words"), {0, 44}));
    kit::dock(kit::label(words, "title", heading.title), Side::Top, 25).setBold().setAlignment(anchor::right);
    kit::dock(kit::note(words, "hint", heading.hint), Side::Bottom, 19).setAlignment(anchor::right);
}

/// One tab's column of rows, which share its height.
class Page {
public:
    // Adds the tab to the menu's list, so tabs appear in the order in which pages are constructed.
    // A page holds just references: passing it by value shares the column and registers nothing
    // again.
    Page(Node& pages, Menu& menu, const char* name, Icon icon, const char* title)
        : menu_(menu), column_(kit::column(pages, name, {.spacing = 6})) {
        menu.ListOfAllSetting.push_back({title, icon, column_});
    }

    Node& column() const { return column_; }

    // Returns the buttons ordered by saved number and not by place on the strip. For the particles
    // "on" stands first but has index 1, so it is found at `group[1]`.
    OptionGroup options(const Heading& heading, void (Menu::*set)(int), const std::vector<Option>& choices = onOff) {
        Node& strip = addRow(heading, "choice", 2);
        strip.add<Image>(Sprite::rounded(kit::controlRadius + 2), palette.sunken);
        OptionGroup group(choices.size());
        for (const Option& option : choices) {
            // Captures the menu, the setter and the number, but not `this`: the page is a
            // temporary that is gone long before the player clicks.
            const auto choose = [&menu = menu_, set, index = option.index] { (menu.*set)(index); };
            Button& button = kit::button(strip, {option.name, option.icon, option.caption, choose, kit::Ghost});
            // A base width of 0 with growth gives all choices equal widths, however long their
            // captions are.
            Node& highlight = kit::selectionFrame(kit::grow(kit::sized(button, Vec2(0))));
            highlight.get<Image>()->setAlpha(0.22f);
            group[option.index] = {button, highlight};
        }
        return group;
    }

    // The type of the amount decides how the bar moves: `std::integral<T>` is true for a
    // whole-number amount and false for a fractional one, and goes into the range with the limits.
    template <class T>
    Set_Slider_Input slider(const Heading& heading, const settings::Amount<T>& amount, void (Menu::*set)(),
                            void (Menu::*step)(bool)) {
        Node& strip = addRow(heading, "amount", 0);
        const auto stepButton = [&](const char* name, Icon icon, bool up) {
            // Both step buttons share one member function and differ only in the flag: true for
            // more, false for less.
            kit::sized(kit::iconButton(strip, name, icon, [&menu = menu_, step, up] { (menu.*step)(up); }), Vec2(36));
        };
        const SliderRange range{static_cast<float>(amount.least), static_cast<float>(amount.most), std::integral<T>};
        Label& value = kit::sized(kit::label(strip, "value"), {42, 24}).setBold().setColor(palette.selection);
        stepButton("more", icons::plus, true);
        Slider& bar = kit::grow(kit::slider(strip, "slider", range));
        stepButton("less", icons::minus, false);
        // The setter is called without the new amount. The menu reaches the bar and its label
        // through the returned struct, so the caller has to store that in the menu.
        bar.changed.connect([&menu = menu_, set] { (menu.*set)(); });
        return {bar, value};
    }

private:
    /// Returns the strip for the row's controls.
    Node& addRow(const Heading& heading, const char* stripName, float padding) {
        // The weights share out the column's height. The controls page has one tall row and two
        // short ones, 1.6 + 1 + 1 = 3.6 shares, so the steering row gets about 44 percent of it.
        Node& card = kit::grow(kit::card(column_, heading.name), heading.size == Size::Tall ? 1.6f : 1);
        // A tall row puts its heading in an area of its own, 54 high. In a short row the card
        // itself becomes the heading's stack, and the strip made next joins it as one more item.
        addHeading(heading.size == Size::Tall ? kit::dock(kit::area(card, "heading"), Side::Top, 54) : card, heading);
        Node& strip = kit::row(card, stripName, {.spacing = 2, .padding = padding});
        // The top inset of 54 starts a tall strip just below its heading. A short strip has a
        // fixed width, so the controls of the short rows line up down the page.
        return heading.size == Size::Tall ? kit::stretch(strip, {10, 54, 10, 10})
                                          : kit::sized(strip, {264, kit::controlHeight});
    }

    Menu& menu_;
    Node& column_;
};

void buildGameplay(Page page, Menu& menu) {
    menu.FPS_TypeBtn = page.options({"fps", icons::speed, "شمارنده فریم", "تعداد فریم در ثانیه"}, &Menu::Set_FPS);
    menu.Minimap_TypeBtn = page.options(
        {"minimap", icons::map, "نقشه کوچک", "مسیر و حریف‌ها در گوشه صفحه"}, &Menu::Set_Minimap);
    menu.Traffic_TypeBtn =
        page.options({"traffic", icons::traffic, "ترافیک", "فقط در رانندگی آزاد"}, &Menu::Set_Traffic);
    menu.TrafficDensity_TypeSlider =
        page.slider({"density", icons::cars, "شلوغی ترافیک", "تعداد ماشین‌های اطراف شما"},
                    settings::trafficDensity, &Menu::Set_TrafficDensity_Slider, &Menu::Set_TrafficDensity_Buttons);
}

void buildControls(Page page, Menu& menu) {
    // The row is tall because four choices beside a heading would have to share 264 units, less
    // than 66 each. The numbers 0 to 3 are what the setter receives, so reordering the strip must
    // not renumber them.
    menu.Steer_TypeBtn = page.options({"steering", icons::steering, "نوع فرمان",
                                       "صفحه‌کلید و دسته همیشه کار می‌کنند", Size::Tall},
                                      &Menu::Set_SteerType,
                                      {{"buttons", "دکمه", 0, icons::gamepad},
                                       {"wheel", "فرمان", 1, icons::steering},
                                       {"joystick", "اهرم", 2, icons::joystick},
                                       {"tilt", "حرکتی", 3, icons::tilt}});
    menu.Gas_TypeBtn = page.options({"throttle", icons::engine, "پدال گاز", "تدریجی: هرچه بالاتر، پرگازتر"},
                                    &Menu::Set_GasType, {{"full", "کامل", 0}, {"gradual", "تدریجی", 1}});
    menu.Gear_TypeBtn = page.options({"gearbox", icons::gearbox, "گیربکس", "دنده دستی با کلیدهای E و Q"},
                                     &Menu::Set_GearType, {{"automatic", "اتوماتیک", 0}, {"manual", "دستی", 1}});
}

void buildGraphics(Page page, Menu& menu) {
    menu.Quality_TypeBtn =
        page.options({"quality", icons::screen, "کیفیت تصویر", "کیفیت کمتر، بازی روان‌تر"},
                     &Menu::Set_Quality, {{"low", "کم", 0}, {"medium", "متوسط", 1}, {"high", "زیاد", 2}});
    menu.Fog_TypeBtn =
        page.options({"fog", icons::fog, "مه", "دوردست را نرم‌تر می‌کند"}, &Menu::Set_Fog);
    menu.CameraDistance_TypeSlider =
        page.slider({"distance", icons::eye, "فاصله دید", "بر حسب متر"}, settings::farDistance,
                    &Menu::Set_CameraDistance_Slider, &Menu::Set_CameraDistance_Buttons);
    menu.CameraShake_TypeBtn =
        page.options({"shake", icons::videoCamera, "لرزش دوربین", "در سرعت بالا و تصادف"}, &Menu::Set_CameraShake);
    // On is 1 and off is 0 here, the opposite of `onOff`, so the default list would swap the two
    // choices.
    menu.ParticleSystem_TypeBtn =
        page.options({"particles", icons::smoke, "جلوه‌های ذره‌ای", "دود لاستیک و جرقه"},
                     &Menu::Set_ParticleSystem, {{"on", "روشن", 1}, {"off", "خاموش", 0}});
}

// Three tall rows have equal weights and so split the page evenly; being tall only moves the
// sliders below their headings, where they get the full width.
void buildSound(Page page, Menu& menu) {
    menu.MusicAudio_type =
        page.slider({"music", icons::music, "موسیقی", "آهنگ منو و مسابقه", Size::Tall}, settings::musicVolume,
                    &Menu::Set_MusicAudioVolume, &Menu::Set_MusicAudio_Buttons);
    menu.FX_Audio_type = page.slider(
        {"effects", icons::volume, "جلوه‌های صوتی", "دکمه‌ها و پیام‌ها", Size::Tall},
        settings::effectsVolume, &Menu::Set_SFXAudioVolume, &Menu::Set_SFXAudio_Buttons);
    menu.BG_Audio_type =
        page.slider({"ambience", icons::city, "صدای محیط", "گاراژ و شهر", Size::Tall}, settings::ambienceVolume,
                    &Menu::Set_BgSFXAudioVolume, &Menu::Set_BgSFXAudio_Buttons);
}

void buildGiftCode(Page page, Menu& menu) {
    // Dereferences the menu's exchange at once, so `giftCodes` must be set before the pages are
    // built.
    buildGiftCodeForm(page.column(), *menu.giftCodes,
                      {"confirm", icons::check, "دریافت هدیه", [&menu] { menu.Check_GiftCode(); }, kit::Primary});
}

// Its rows are buttons with a heading inside, so a press anywhere on a row counts. They have no
// state to show, and so nothing but the version label is stored in the menu.
void buildContact(Page page, Menu& menu) {
    const auto add = [&page](const Heading& heading, kit::Action action) {
        Button& button = kit::sized(kit::cardButton(page.column(), heading.name, std::move(action)), {0, 50});
        addHeading(button.node(), heading);
        // Added after the heading, whose words take up the free width, so the arrow is pushed to
        // the row's left end.
        kit::icon(button, "arrow", icons::left).setColor(palette.faintText);
    };
    const auto link = [&menu](SupportLink type) { return [&menu, type] { menu.Support_Manager(type); }; };
    add({"channel", icons::send, "کانال ما", "خبرها و کدهای هدیه"}, link(SupportLink::Channel));
    add({"social", icons::camera, "صفحه بازی", "عکس‌ها و ویدیوها"}, link(SupportLink::SocialPage));
    add({"chat", icons::support, "گفتگو با پشتیبانی", "سؤالتان را بپرسید"}, link(SupportLink::Chat));
    add({"email", icons::mail, "ایمیل", "پیشنهاد یا گزارش مشکل"}, link(SupportLink::Email));
    add({"rate", icons::star, "امتیاز به بازی", "نظرتان را در فروشگاه بنویسید"},
        [&menu] { menu.AppRate_Manager(RateCommand::Open); });
    // The links are fixed at a height of 50, so this note, which grows, takes the rest of the
    // column.
    menu.VersionText = kit::grow(kit::note(page.column(), "version"));
}

}  // namespace

// The order of the calls is the order of the tabs. Each braced argument constructs a `Page`, which
// registers the tab before the function adds its rows.
void buildSettingsPages(Node& pages, Menu& menu) {
    buildGameplay({pages, menu, "gameplay", icons::flag, "بازی"}, menu);
    buildControls({pages, menu, "controls", icons::steering, "کنترل"}, menu);
    buildGraphics({pages, menu, "graphics", icons::screen, "گرافیک"}, menu);
    buildSound({pages, menu, "sound", icons::volume, "صدا"}, menu);
    buildGiftCode({pages, menu, "giftCode", icons::gift, "کد هدیه"}, menu);
    buildContact({pages, menu, "contact", icons::support, "ارتباط با ما"}, menu);
}

}  // namespace qv
