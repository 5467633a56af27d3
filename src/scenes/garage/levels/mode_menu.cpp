// The choice of what to play.
#include "scenes/garage/levels/level_screens.h"

namespace qv::levelScreens {
namespace {

// Four cards take 752 of the sheet's 776 units and two rows take 384 of its 392. That leaves 8
// units for a gap between neighbours, so the eight modes fill the page without scrolling.
constexpr Vec2 cardSize{188, 192};

// The id is also the picture's file name: "story" loads pictures/modes/story.svg, so renaming one
// means renaming the other.
Levels_Input mode(const char* id, Icon icon, Text name, Text description, bool isActive = true) {
    const Sprite picture = Sprite::svg(fmt::format("pictures/modes/{}.svg", id));
    return {id, std::move(name), std::move(description), icon, picture, isActive};
}

// Builds a blank card. Picture, title and description stay empty here, and the component gets
// references to them so that it can fill them for its mode.
void buildCard(Node& card) {
    auto& button = card.add<LevelModeBtn_Prefab>();
    kit::surface(card, withAlpha(palette.raised, 1), kit::controlRadius);
    onTap(button, &LevelModeBtn_Prefab::LevelModeBtn_Click);

    Node& window = kit::dock(kit::area(card, "window"), Side::Top, 136);
    button.Level_BgImage = kit::stretch(kit::image(window, "picture"), 3);
    button.Level_BgImage->fit = Fit::Cover;
    frame(window, kit::controlRadius);

    button.Level_Icon =
        fromRight(kit::icon(card, "icon", icons::flag, 26), {10, 149}, {28, 28}).setColor(palette.accent);
    // Starts 46 units from the right to clear the icon, which ends at 10 + 28 = 38.
    button.Title_txt = fromRight(kit::label(card, "title"), {46, 138}, {134, 28}).setSize(17).setBold();
    button.Description_Text = fromRight(kit::note(card, "description"), {46, 165}, {136, 20});
    for (const auto& text : {button.Title_txt, button.Description_Text}) text->setAlignment(anchor::right);
}

}  // namespace

void buildModes(Node& page, MenuLevels_M& levels) {
    levels.ListOfAllLevels = {
        mode("story", icons::story, "داستانی", "از بلوار محله تا بام ایران"),
        mode("free_drive", icons::city, "رانندگی آزاد", "شهر مال توست"),
        mode("multiplayer", icons::wifi, "چندنفره", "با دوستان در شبکه محلی"),
        mode("racing", icons::flag, "مسابقه", "ببر و پله‌پله جایزه بگیر"),
        mode("parking", icons::parking, "پارکینگ", "سریع، دقیق، بی‌برخورد"),
        mode("drift", icons::drift, "دریفت", "به‌زودی", false),
        mode("off_road", icons::road, "آفرود", "به‌زودی", false),
        mode("missions", icons::target, "مأموریت‌ها", "به‌زودی", false),
    };
    // No card is made here: the page hands over the grid and the recipe for one card.
    levels.LevelModeBtns_Parrent = page.add<Grid>(cardSize).node();
    levels.LevelMode_Prefab = {"mode", buildCard};
}

}  // namespace qv::levelScreens
