/*
 * Builds the challenges menu: a heading, a button to the game's page and a scrolling grid of
 * challenge cards. The challenge list is read from a data file into the menu component, which also
 * receives the grid's content node and the card template, so cards can be made from the list
 * later. Opening and closing go through the same manager method with different commands.
 */
#include "engine/core/data.h"
#include "garage/profile/challenge_menu.h"
#include "scenes/garage/profile/profile_screens.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;
constexpr Vec2 cardSize{244, 330};

// The number serves twice: it names the row, as in "step2", and is printed on the disc. The text
// label is returned empty for the card to fill.
Label& stepLine(Node& card, int number) {
    Node& line = kit::sized(kit::row(card, fmt::format("step{}", number), {.spacing = 7}), {0, 24});
    Image& disc = kit::sized(kit::image(line, "disc", Sprite::circle(), palette.raised), Vec2(20));
    kit::note(disc, "number", std::to_string(number)).setBold().setColor(palette.selection);
    return kit::grow(kit::label(line, "text")).setSize(13).setAlignment(anchor::right);
}

void buildCard(Node& node) {
    auto& card = node.add<ChallengeBtn_Input>();
    kit::surface(node, palette.panel, kit::panelRadius);
    node.add<Stack>(Side::Top, LayoutStyle{.spacing = 5, .padding = 10});
    card.Item_Icon = kit::sized(kit::image(node, "picture"), {0, 104});
    Image& day = kit::image(*card.Item_Icon, "day", Sprite::circle(), withAlpha(palette.ink, 0.8f));
    card.DayName_Txt =
        kit::note(kit::pin(day, anchor::topRight, {-6, -6}, {74, 22}), "text").setBold().setColor(palette.text);
    card.Title_Txt = kit::sized(kit::title(node, "title"), {0, 30}).setSize(18);
    // Makes as many lines as Steps_Txt has places. The counter is raised before use, so the first
    // line is step 1 and not step 0.
    for (int number = 0; Ref<Label> & step : card.Steps_Txt) step = stepLine(node, ++number);

    // The prize row grows into the height left by the picture (104), the title (30), the steps (24
    // each) and the button, which keeps the button at the foot of the card.
    Node& prize = kit::grow(kit::row(node, "prize", {.spacing = 6, .align = 0.5f}));
    kit::icon(prize, "icon", icons::gift, 18).setColor(palette.gold);
    card.GiftDescription_Txt = kit::note(prize, "text").setBold().setColor(palette.gold);
    // The button is made without a text; its label goes to the card, which can then set one per
    // challenge.
    Button& link = kit::button(node, {"link", icons::send, {}, [&card] { card.ChallengeBtn_Action(); }, kit::Primary});
    card.BtnLink_Txt = kit::labelOf(kit::sized(link, {0, kit::controlHeight}));
}

}  // namespace

void buildChallenges(GarageLayout& garage) {
    auto& menu = garage.scene.add<ChallengeMenu>();
    menu.hub = garage.hub;
    menu.ListOfChallenges = readChallenges(Data::load("challenges.toml"));
    AllMenuAnimation_M& navigator = garage.navigator;
    const auto command = [&menu](ChallengeCommand id) { return [&menu, id] { menu.ChallengeGift_Manager(id); }; };
    garage.entries.challenges->clicked.connect(command(ChallengeCommand::Open));
    navigator.ListOfUIMenu.push_back(
        {menus::challenges, "چالش‌ها", menus::general, command(ChallengeCommand::Close)});

    Node& screen = garage.addMenu("contests");
    navigator.ChallengeAndGift = screen;
    // The negative inset stretches the shade beyond the menu's own edges by the menu's inset.
    navigator.Chall_BgBlack = kit::stretch(kit::shade(screen, "shade"), -menuInset);
    Label& title = kit::title(screen, "title", "چالش کن، هدیه بگیر!").setAlignment(anchor::right);
    navigator.Chall_TitleTxt =
        rest(hang(title, anchor::top, {300, 36}, Vec2(84, 20)), navigator.places.challengesTitle);
    // Binds the hub itself and not the layout, so the action doesn't depend on the layout living
    // as long as the button.
    const auto openPage = [&hub = garage.hub] { hub.InstagramUIBtnAction(); };
    Button& page = kit::button(screen, {"page", icons::camera, "صفحه بازی", openPage});
    navigator.Chall_InstagramPage_Btn =
        rest(hang(page, anchor::top, {130, 36}, Vec2(234, 20)), navigator.places.challengesPage);
    navigator.Chall_Line_Img = rest(hang(kit::image(screen, "line", {}, palette.edge), anchor::top, {748, 1}),
                                    navigator.places.challengesLine);

    ScrollView& list = kit::scrollGrid(screen, "cards", cardSize);
    navigator.ListOfChallenge_ScrollView = list.rect();
    menu.AllChallBtns_Parrent = list.content();
    menu.ChallBtn_Prefab = {"challenge", buildCard};
}

}  // namespace qv
