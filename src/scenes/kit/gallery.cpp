/*
 * Builds one canvas under the given scene, with a header strip, a dialog that starts hidden and a
 * page of three equal columns. The build functions add widgets to the node they are handed and
 * join them with signal handlers, many of which hold plain references to neighbouring widgets, so
 * those widgets must live as long as the signals can fire. The dialog links two parts: buildDialog
 * returns its root, and a button in the first column shows it again. Where a handler also sets up
 * the first look of a widget, the value is set after the handler is connected.
 */
#include "scenes/kit/gallery.h"

#include "scenes/kit/kit.h"

namespace qv {
namespace {

constexpr LayoutStyle panelLayout{.spacing = 6, .padding = 12};

// Each section grows with the default share of 1, so the three on the page split its width evenly.
// The node handed back is the panel itself, now stacking its children from the top.
Node& section(Node& page, std::string name) {
    return kit::grow(kit::panel(page, std::move(name))).add<Stack>(Side::Top, panelLayout).node();
}

// The width of 0 lets the row fill the column, so only the height is fixed.
Node& line(Node& column, std::string name, float height = kit::controlHeight) {
    return kit::sized(kit::row(column, std::move(name)), {0, height});
}

// The panel takes the contents, but hiding has to act on the root, which holds the whole dialog.
// That is why the root is what callers get.
Node& buildDialog(Node& canvas) {
    Node& panel = kit::dialog(canvas, "dialog", "خرید خودرو");
    Node& root = kit::partsOfDialog(panel).root;
    // Both buttons get a copy of this action. It refers to the node and not to the local name, so
    // it still works after the function has returned.
    const auto close = [&root] { root.hide(); };
    kit::label(panel, "question",
               "این خودرو با موتور V6 و ۲۴۰ اسب بخار به گاراژ شما اضافه "
               "می‌شود. "
               "آن "
               "را "
               "می‌خرید؟");
    kit::priceTag(panel, "price", "12,500");
    Node& buttons = kit::buttonRow(panel, {
                                              {"buy", icons::cart, "خرید", close, kit::Primary},
                                              {"close", icons::close, "بازگشت", close},
                                          });
    // The lookup goes by the name given in the button list above, so the two must change together.
    buttons.find("close")->get<Button>()->bindKey(Key::Escape);
    root.hide();
    return root;
}

void buildHeader(Node& canvas) {
    Node& header = kit::dock(kit::row(canvas, "header"), Side::Top, kit::controlHeight, {kit::margin, 10});
    kit::icon(header, "logo", icons::steering, 28).setColor(kit::mainPalette.accent);
    kit::title(header, "title", "ویترین ابزارها");
    // A row runs from the right, and this note takes the room left over, which pushes the coins,
    // mail and gift to the left end.
    kit::grow(kit::note(header, "version", "نسخه 3.0 از Quvaro")).setAlignment(anchor::right);
    Label& coins = kit::priceTag(header, "coins", "31,500");
    Label& unread = kit::badge(kit::iconButton(header, "mail", icons::mail), "unread", "3");
    // The badge is built on the mail button, so the search upwards from it finds that button.
    // Nothing here shows the badge again once it is hidden.
    unread.node().findAbove<Button>()->clicked.connect([&unread] { unread.node().hide(); });
    // A click replaces five digits with seven, so the tag has to hold a wider text while the
    // header is on screen.
    kit::iconButton(header, "gift", icons::gift, [&coins] { coins.setText("1,031,500"); });
}

void buildButtons(Node& panel, const Ref<Node>& dialog) {
    kit::label(
        panel, "wrapped",
        "متن بلند فارسی از راست می‌شکند و با عدد 250 و واژه Turbo کنار هم "
        "می‌نشیند.")
        .setAlignment(anchor::right);
    // The numbers go in after the first two pieces are joined, so "{0} / {1} :" reads "4 / 10 :".
    // The last piece is added afterwards and has no places to fill.
    kit::note(panel, "shaped",
              (Shaped("{0} / {1} :") + shape("جایگاه")).with(4, 10) + Shaped("   ←   3D:05:07   100%"));
    // The first action copies the Ref. The parameter is bound to a temporary made from the Node&
    // of buildDialog, which is gone once this call ends.
    kit::buttonRow(panel, {
                              {"open", icons::flag, "مسابقه", [dialog] { dialog->show(); }, kit::Primary},
                              {"garage", icons::garage, "گاراژ"},
                          });
    Node& more = line(panel, "more");
    kit::grow(kit::button(more, {"locked", icons::lock, "قفل"})).setUsable(false);
    kit::iconButton(more, "settings", icons::settings);
    kit::iconButton(more, "delete", icons::trash, {}, kit::Danger);

    Node& legacy = line(panel, "legacy");
    // Comes before the buttons, since a widget that asks paletteOf while it is being built gets
    // the nearest palette above it at that moment. Added later, it would leave them in the colours
    // of the canvas.
    legacy.add<kit::Themed>(kit::legacyPalette);
    kit::grow(kit::button(legacy, {"start", icons::play, "شروع", {}, kit::Primary}));
    kit::grow(kit::button(legacy, {"shop", icons::shop, "فروشگاه"}));

    PageSlider& slides = kit::grow(kit::pageSlider(panel, "slides"));
    // Naming the type in the first entry is enough for the whole list to be taken as kit::Option;
    // the bare braces after it convert to that.
    for (const auto& [name, text, icon] : {kit::Option{"daily", "جایزه روزانه", icons::gift},
                                           {"cup", "جام قهرمانی", icons::trophy},
                                           {"friends", "بازی با دوستان", icons::players}}) {
        Node& slide =
            kit::card(slides.addPage(name), "card").add<Stack>(Side::Right, LayoutStyle{.align = 0.5f}).node();
        kit::icon(slide, "icon", icon, 34).setColor(kit::mainPalette.gold);
        kit::title(slide, "title", text);
    }
}

void buildSettings(Node& panel) {
    kit::sized(kit::options(panel, "quality", {{"low", "کم"}, {"medium", "متوسط"}, {"high", "زیاد"}}),
               {0, kit::controlHeight})
        .select(1);

    Node& music = line(panel, "music", 36);
    kit::grow(kit::label(music, "caption", "موسیقی")).setAlignment(anchor::right);
    kit::toggle(music, "switch", true);

    Node& volume = line(panel, "volume", 36);
    kit::icon(volume, "icon", icons::volume);
    Slider& slider = kit::grow(kit::slider(volume, "slider", {0, 100, true}));
    Node& progress = line(panel, "progress", 36);
    Image& ring = kit::sized(kit::image(progress, "ring", Sprite::ring(3), kit::mainPalette.selection), Vec2(36));
    ring.fillStyle = Fill::Radial;
    Label& percent = kit::note(ring, "percent");
    Image& bar = kit::progressBar(progress, "bar");
    // progressBar hands back the fill, while the item of the row is the frame round it, so the
    // frame is what must grow.
    kit::grow(kit::frameOf(bar));
    // The captured names are themselves references to widgets, so the handler reaches the widgets
    // and not locals of this function.
    slider.changed.connect([&] {
        percent.setText(fmt::to_string(slider.value()));
        ring.setFill(slider.value() / 100);
        bar.setFill(slider.value() / 100);
    });
    // Set after the handler is connected, because the note has no text of its own: at 70 it reads
    // "70", and the ring and the bar stand at 0.7.
    slider.setValue(70);

    Node& paint = kit::grow(kit::row(panel, "paint"));
    ColorPicker& picker = kit::grow(kit::colorPicker(paint, "picker"));
    Label& car = kit::icon(paint, "car", icons::sportsCar, 48);
    picker.changed.connect([&] { car.setColor(picker.color()); });
    // Set last for the same reason as the slider, so that the car takes the colour too.
    picker.setColor(rgb(0xe0482f));

    Node& fields = line(panel, "fields");
    // With a share of 2 against 1, the name gets two thirds of the growing room and the plate one
    // third.
    kit::grow(kit::textField(fields, "name", "نام راننده", 20), 2);
    TextField& plate = kit::grow(kit::textField(fields, "plate", "پلاک", 3));
    plate.digitsOnly = true;
    plate.setText("۷۴۲");
}

void buildCarList(Node& page) {
    ScrollView& list = kit::scrollList(page, "list");
    for (int i = 0; const char* name : {"شهاب GT", "کویر ۴×۴", "تندباد RS", "آذرخش", "البرز 2000", "سیمرغ", "پلنگ"}) {
        // The counter goes up inside this call, so the rest of the body sees 1 to 7: the names run
        // from car1 to car7 and the prices from 4500 to 31500.
        Button& item = kit::sized(kit::cardButton(list.content(), fmt::format("car{}", ++i)), {0, 52});
        item.node().add<Stack>(Side::Right, LayoutStyle{.padding = 10});
        // The 7 equals the number of names above, which spreads the hues from 1/7 to 1. A longer
        // list needs a larger divisor.
        kit::icon(item, "icon", icons::car, 28).setColor(fromHsv(i / 7.f, 0.55f, 1));
        kit::grow(kit::label(item, "name", name)).setAlignment(anchor::right);
        kit::sized(kit::frameOf(kit::priceTag(item, "price", fmt::to_string(i * 4500))), {84, 28});
        Node& frame = kit::selectionFrame(item);
        frame.setShown(i == 2);
        // Each car flips its own frame alone, so several can be framed at once, or none.
        item.clicked.connect([&frame] { frame.setShown(!frame.isShown()); });
    }
}

void buildLevelGrid(Node& page) {
    ScrollView& grid = kit::scrollGrid(page, "grid", {62, 62});
    for (int level = 1; level <= 24; ++level) {
        Button& cell = kit::cardButton(grid.content(), fmt::format("level{}", level));
        kit::title(cell, "number", fmt::to_string(level));
        // Levels 1 to 14 can be pressed, and 15 to 24 show the unusable look.
        cell.setUsable(level <= 14);
    }
}

void buildLists(Node& panel) {
    kit::Choice& tabs =
        kit::tabs(panel, "tabs", {{"cars", "خودروها", icons::car}, {"levels", "مرحله‌ها", icons::map}});
    PageSlider& pages = kit::grow(kit::pageSlider(panel, "pages", false));
    buildCarList(pages.addPage("carsPage"));
    buildLevelGrid(pages.addPage("levelsPage"));
    // The tabs and the pages are tied both ways by index, so the pages must be added in the order
    // of the tabs: cars, then levels.
    tabs.chosen.connect([&pages](int tab) { pages.scrollToPage(tab); });
    pages.pageChanged.connect([&tabs](int page) { tabs.select(page); });
}

}  // namespace

SceneBuild buildWidgetGallery(Node& scene) {
    Node& canvas = kit::canvas(scene, "gallery");
    kit::backdrop(canvas, "backdrop");
    buildHeader(canvas);
    // Leaves 60 free at the top for the header, which is 40 high with a margin of 10.
    Node& page = kit::stretch(kit::row(canvas, "page", {.spacing = 10}), {kit::margin, 60, kit::margin, 14});
    // The two arguments may be evaluated in either order, which does no harm: the section goes
    // into the page and the dialog into the canvas.
    buildButtons(section(page, "actions"), buildDialog(canvas));
    buildSettings(section(page, "options"));
    buildLists(section(page, "lists"));
    // With nothing awaited in the body, this statement is what makes the function a coroutine.
    co_return;
}

}  // namespace qv
