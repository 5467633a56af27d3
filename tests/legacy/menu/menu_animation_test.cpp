/*
 * Opens and closes the older menus on a test canvas and looks at them partway through their moves,
 * where a second press or an early reopening can collide with an animation still under way. The
 * menu tests hand the manager a hidden dialog, call its enter and exit methods and let time run
 * between the checks. The last test does the same for toasts, which have a manager of their own.
 */
#include "legacy/menu/menu_animation_manager.h"

#include "engine/ui/label.h"
#include "engine/ui/page_slider.h"
#include "engine/ui/stage.h"
#include "engine/ui/ui.h"
#include "legacy/menu/notification_manager.h"
#include "support/frames.h"

namespace qv::test {
namespace {

struct LegacyMenus : Stage {
    Tweens tweens;
    MenuAnimationManager& menus = canvas.add<MenuAnimationManager>();

    /// A dialog with a shade and a panel, hidden.
    LegacyDialog& dialog(LegacyDialog& slot, std::string name) {
        // Fills a slot of the manager in place, so it has to be called before the menu's enter
        // method, which works on these parts.
        Node& root = canvas.addChild(std::move(name));
        slot.Dialog = root;
        slot.Bg = root.add<Group>();
        slot.Bg->setAlpha(0);
        slot.Panel = put<Group>(root, "panel", {{300, 125}, {200, 200}}).rect();
        root.hide();
        return slot;
    }
};

TEST_F(LegacyMenus, ASecondBackPressWhileTheProfileClosesIsIgnored) {
    dialog(menus.Profile_Menu, "profile");
    menus.ProfileMenuEnter();
    runFor(0.5s);
    ASSERT_TRUE(menus.Profile_Menu.Dialog->isShown());

    menus.ProfileMenuExit();
    runFor(0.1s);
    // The first exit has hidden the dialog by 0.35 seconds. Had this second one started its own
    // closing, its hide would fall due after the menu is opened again below.
    menus.ProfileMenuExit();
    runFor(0.25s);
    EXPECT_FALSE(menus.Profile_Menu.Dialog->isShown());

    menus.ProfileMenuEnter();
    runFor(1s);
    EXPECT_TRUE(menus.Profile_Menu.Dialog->isShown()) << "no second exit was left to hide it again";
    EXPECT_EQ(menus.Profile_Menu.Panel->localPosition(), Vec2(0, 0));
}

TEST_F(LegacyMenus, TheShopOpensOverTheSlowFadeOfItsLastClose) {
    dialog(menus.Shop_Menu, "shop");
    PageSlider& pages = put<PageSlider>(canvas, "pages", wholeScreen);
    for (const char* page : {"a", "b", "c"}) pages.addPage(page);
    menus.Shop_PageSlider = pages;
    menus.ShopMenuEnter();
    runFor(0.5s);
    // Leaves the first page, so that page 0 after the exit shows that closing resets the slider.
    pages.scrollToPage(2);

    menus.ShopMenuExit();
    runFor(0.5s);
    EXPECT_FALSE(menus.Shop_Menu.Dialog->isShown());
    EXPECT_EQ(pages.page(), 0);
    EXPECT_GT(menus.Shop_Menu.Bg->alpha(), 0.f) << "the shade is still fading";

    menus.ShopMenuEnter();
    // Long enough for the old fade to finish if it still ran; it would then pull the shade below 1
    // under the open shop.
    runFor(2s);
    EXPECT_TRUE(menus.Shop_Menu.Dialog->isShown());
    EXPECT_EQ(menus.Shop_Menu.Bg->alpha(), 1.f);
}

TEST_F(LegacyMenus, TheBoxDropsInThenOffersItsButtonAndFloats) {
    dialog(menus.BoxesCollect_Menu, "box");
    menus.OpenCollectBox_Btn = button(canvas, "open", {{350, 50}, {100, 40}}).node();
    menus.BoxesCollect_MenuEnter();
    runFor(0.2s);
    EXPECT_FALSE(menus.OpenCollectBox_Btn->isShown());
    runFor(0.4s);
    EXPECT_TRUE(menus.OpenCollectBox_Btn->isShown());
    // Checked before the waiting below, which relies on the loop: one second takes the panel up to
    // 5 and the next brings it back to 0.
    ASSERT_TRUE(menus.BoxCollectLoopTween.isRunning());
    runFor(1s);
    EXPECT_NEAR(menus.BoxesCollect_Menu.Panel->localPosition().y, 5, 0.1f);
    runFor(1s);
    EXPECT_NEAR(menus.BoxesCollect_Menu.Panel->localPosition().y, 0, 0.1f) << "and back";
}

TEST_F(LegacyMenus, OnlyTheLastToastShowsInItsColour) {
    auto& toasts = canvas.add<Notification_Manager>();
    toasts.Notification_Parrent = canvas.addChild("toasts");
    toasts.Notification_Prefab = {"toast", [](Node& toast) { toast.addChild("text").add<Label>(); }};
    toasts.warn("first");
    toasts.succeed("second");
    // Both toasts were asked for within one frame. The frames run here give the first one time to
    // leave the parent before the children are counted.
    runFrames(2);

    std::vector<Node*> shown;
    for (Node& toast : toasts.Notification_Parrent->children()) shown.push_back(&toast);
    ASSERT_EQ(shown.size(), 1u);
    const Label& text = *shown[0]->find("text")->get<Label>();
    EXPECT_EQ(text.text(), "second");
    EXPECT_EQ(text.color(), toasts.Green);
}

}  // namespace
}  // namespace qv::test
