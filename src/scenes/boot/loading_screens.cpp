/*
 * Builds the boot screen and the screen shown between later scenes out of the same pieces: a
 * covering picture, the logo and a bar with its percentage. Each builder puts the parts under one
 * group node, so that they can be faded together, and then hands the component the references that
 * it drives. The boot screen is left visible, while the other is hidden until a scene change.
 */
#include "scenes/boot/loading_screens.h"

#include "foundation/boot/first_scene_loading.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/settings/status_labels.h"
#include "scenes/kit/kit.h"
#include "scenes/shared/canvas_order.h"

namespace qv {
namespace {

/// With the fades and the wait, a scene change takes two and a half seconds.
constexpr float barSpeed = 1.3f;

// References to parts that the screen's nodes own, valid only as long as that screen exists. Both
// callers pass them straight on to their component.
struct Bar {
    Image& fill;
    Label& percent;
};

Sprite logo() {
    return Sprite::svg("pictures/logo.svg");
}

Sprite scenery(std::string_view name) {
    return Sprite::svg(fmt::format("pictures/loading/{}.svg", name));
}

Image& buildPicture(Node& screen, const Sprite& picture) {
    Image& image = kit::image(screen, "picture", picture);
    image.fit = Fit::Cover;
    // The picture covers the screen and takes the input, so presses do not reach what lies beneath
    // while loading goes on.
    image.isBackdrop = image.blocksInput = true;
    return image;
}

Bar buildBar(Node& screen) {
    const Color dark = kit::paletteOf(screen).backdrop;
    // Fades from clear to nearly solid over the lowest 130 units. The progress box ends at 26 + 42
    // = 68, so it lies wholly within the shadow.
    kit::dock(kit::image(screen, "shadow"), Side::Bottom, 130).gradient = {withAlpha(dark, 0), withAlpha(dark, 0.9f)};

    Node& box = kit::pin(kit::area(screen, "progress"), anchor::bottom, {0, 26}, {660, 42});
    // The caption and the percentage share the top 24 units of the 42, and the bar takes the
    // lowest 13, which leaves 5 between them.
    kit::pin(kit::label(box, "caption", "در حال بارگذاری…"), anchor::topRight, {-4, 0}, {240, 24})
        .setAlignment(anchor::right);
    Label& percent = kit::pin(kit::label(box, "percent"), anchor::topLeft, {4, 0}, {80, 24});
    percent.setBold().setAlignment(anchor::left).setColor(kit::paletteOf(screen).accent);
    Image& fill = kit::progressBar(box, "bar");
    // The fill is the part handed to the loading component, so the place on the screen is given to
    // the frame around it.
    kit::dock(kit::frameOf(fill), Side::Bottom, 13);
    return {fill, percent};
}

}  // namespace

FirstScene_Loading& buildBootScreen(Node& scene) {
    Node& canvas = kit::canvas(scene, "boot", canvasOrder::loading);
    auto& boot = canvas.add<FirstScene_Loading>();
    boot.canvasGroup = kit::group(canvas, "screen");
    // Everything below is added to the group's node and not to the canvas, or it would stay out of
    // the group's fade.
    Node& screen = boot.canvasGroup->node();
    buildPicture(screen, scenery("city")).setColor(rgb(0x8580a0));
    kit::place(kit::image(screen, "logo", logo()), anchor::center, {0, 104}, {440, 179});
    const Bar bar = buildBar(screen);
    kit::pin(kit::note(screen, "version"), anchor::bottomRight, {-10, 6}, {70, 20}).node().add<GetGameVersion>();

    boot.LoadingMenu = screen;
    boot.ProgressBar = bar.fill;
    boot.ProgressText = bar.percent;
    boot.Fps_Txt = kit::pin(kit::note(screen, "fps"), anchor::bottomLeft, {10, 6}, {70, 20});
    boot.ProgressBarSpeed = 0.8f;
    return boot;
}

void buildLoadingScreen(Node& scene) {
    Node& canvas = kit::canvas(scene, "loading", canvasOrder::loading);
    auto& loading = canvas.add<Scene_Loading>();
    loading.canvasGroup = kit::group(canvas, "screen");
    Node& screen = loading.canvasGroup->node();
    loading.ListOF_BGSprites = {scenery("city"), scenery("desert"), scenery("mountain")};
    // Starts with the first of the list, so the list has to be filled before this line and must
    // not be empty.
    loading.BgImage = buildPicture(screen, loading.ListOF_BGSprites.front());
    // The same logo at a smaller size; 170 by 69 keeps nearly the proportions of the boot screen's
    // 440 by 179.
    kit::pin(kit::image(screen, "logo", logo()), anchor::topRight, {-14, -10}, {170, 69});
    const Bar bar = buildBar(screen);

    loading.LoadingMenu = screen;
    loading.progressBar = bar.fill;
    loading.progressText = bar.percent;
    loading.progressBarSpeed = barSpeed;
    // Hides the group's node only. The canvas, which carries Scene_Loading, is not hidden, so the
    // component can bring the screen back.
    screen.hide();
}

}  // namespace qv
