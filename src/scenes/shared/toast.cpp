#include "scenes/shared/toast.h"

#include "scenes/kit/kit.h"
#include "scenes/shared/canvas_order.h"

namespace qv {
namespace {

constexpr float toastMiddle = 74, toastHeight = 42;
static_assert(toastMiddle + toastHeight / 2 < toastBandDepth);

/// The pill, hung from the top of the screen, that either generation's toast stands on.
void buildPill(Node& toast, const kit::Palette& palette) {
    kit::place(toast, anchor::top, {0, -toastMiddle}, {0, toastHeight});
    toast.add<Image>(Sprite::shadow(21, 10), Color(0, 0, 0, 0.45f));
    toast.add<Image>(Sprite::circle(), withAlpha(palette.panel, 1));
}

void buildToast(Node& toast) {
    const kit::Palette& palette = kit::paletteOf(toast);
    buildPill(toast, palette);
    toast.add<Image>(Sprite::ring(1.5f), palette.accent);
    toast.add<Stack>(Side::Right, LayoutStyle{.spacing = 10, .padding = {22, 0, 12, 0}, .hugs = true});
    kit::icon(toast, "icon", icons::info).setColor(palette.accent);
    toast.add<Notification_Input>().Title_Txt = kit::label(toast, "title").setBold();
}

void buildLegacyToast(Node& toast) {
    buildPill(toast, kit::paletteOf(toast));
    toast.add<Stack>(Side::Right, LayoutStyle{.padding = {22, 0}, .hugs = true});
    kit::label(toast, "title").setBold();
    // It only pops in and out; the label is the legacy toast's.
    toast.add<Notification_Input>();
}

/// On a dialog's panel, whose height follows what is in it. It lowers the panel through its pivot, so that the panel's
/// position stays free for the slides that bring it in and take it away.
class BelowToasts : public Widget {
public:
    void arrange() override {
        const float height = rect().extent().y;
        if (height <= 0) return;
        const float centredTop = (rect().parentExtent().y - height) / 2;
        // A toast may reach into the panel's edge above the title.
        const float drop = std::max(0.f, toastBandDepth - kit::margin - centredTop);
        rect().setPivot({0.5f, 0.5f + drop / height});
    }
};

}  // namespace

Template toastTemplate() {
    return {"toast", buildToast};
}

Notification_M& buildToasts(Node& scene) {
    Node& canvas = kit::canvas(scene, "toasts", canvasOrder::toast);
    auto& toasts = canvas.add<Notification_M>();
    toasts.Notification_Prefab = toastTemplate();
    toasts.AllNotification_Parrent = canvas;
    return toasts;
}

Notification_Manager& buildLegacyToasts(Node& scene) {
    Node& canvas = kit::canvas(scene, "toasts", canvasOrder::toast, kit::legacyPalette);
    auto& toasts = canvas.add<Notification_Manager>();
    toasts.Notification_Parrent = canvas;
    toasts.Notification_Prefab = {"toast", buildLegacyToast};
    return toasts;
}

void placeBelowToasts(Node& panel) {
    panel.add<BelowToasts>();
}

}  // namespace qv
