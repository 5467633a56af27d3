/*
 * Shows a full-screen promotion of three slides with a countdown and a skip button, and builds the
 * small popup for the wait before an advert. All slides are made at once, one over the other, and
 * each one's tweens start at its own offset, so no code switches between them. The countdown and
 * the skip button find the `PromotionAds` above them, which holds the time. `buildAdvertProvider`
 * only registers the promotion's builder, while `buildAdvertLoading` builds its popup at once and
 * hides it.
 */
#include "scenes/shared/adverts.h"

#include "foundation/adverts/promotion_ads.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/kit/kit.h"
#include "scenes/shared/canvas_order.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;

struct Slide {
    const char *scenery, *headline, *line;
    float carRank;  ///< Which car drives in: 0 the first of the catalogue, 1 the last.
};

constexpr Slide slides[] = {
    {"city", "شهر مال توست", "آزاد بران، دریفت بکش، پارک کن", 0.55f},
    {"desert", "ماشینت را بساز", "رنگ، رینگ، باله و ارتقا به سلیقه خودت", 0.75f},
    {"mountain", "قهرمان جاده شو", "از کویر تا گردنه، همه را پشت سر بگذار", 1},
};
// The height of the floor, and also the offset at which the haze begins, so that the two meet
// without a gap.
constexpr float floorHeight = 146;
// An even share of the promotion: if it lasted 15 seconds, each of the three slides would have 5.
constexpr Seconds slideTime = PromotionAds::length / std::size(slides);

/// Shows how much of the promotion is left.
class Countdown : public Component {
public:
    Ref<Image> ring;
    Ref<Label> seconds;

    void onLateFrame() override {
        // Looked up each frame and used without a test, so this component must stay below a
        // `PromotionAds`.
        const Seconds left = node().findAbove<PromotionAds>()->timeLeft();
        ring->setFill(static_cast<float>(left / PromotionAds::length));
        // Rounded up, so 4.2 seconds show as 5 and the 0 appears only when the time is over.
        seconds->setText(fmt::format("{:.0f}", std::ceil(left.count())));
    }
};

// `start` is counted from the beginning of the promotion. `slide` must be the array's own element
// and not a copy, because its address tells whether it is the last.
void buildSlide(Node& screen, const Slide& slide, Seconds start) {
    Group& page = kit::group(screen, slide.scenery);
    Image& scenery = kit::image(page, "scenery", Sprite::svg(fmt::format("pictures/loading/{}.svg", slide.scenery)));
    // Its road, with the car that is drawn on it, lies behind the floor.
    kit::stretch(scenery, {0, 0, 0, -70}).fit = Fit::Cover;
    scenery.isBackdrop = true;
    kit::dock(kit::image(page, "floor", {}, palette.backdrop), Side::Bottom, floorHeight);
    Image& haze = kit::dock(kit::image(page, "haze"), Side::Bottom, 50, {0, floorHeight});
    haze.gradient = {withAlpha(palette.backdrop, 0), palette.backdrop};

    const std::vector<CarRecord>& cars = carCatalogue();
    // Scales the rank to an index and rounds it: with 21 cars, 0.55 gives 11, 0.75 gives 15 and 1
    // gives 20, the last. The catalogue must have at least one car.
    const CarRecord& model = cars[std::lround(slide.carRank * (cars.size() - 1))];
    // Starts 900 left of the middle, outside the picture, until the sequence drives it in to -180.
    Rect& car = kit::pin(kit::image(page, "car", model.CarIcon), anchor::bottom, {-900, 20}, {360, 200}).rect();
    Group& words = kit::pin(kit::group(page, "words"), anchor::bottom, {200, 36}, {340, 90});
    kit::dock(kit::title(words, "headline", slide.headline), Side::Top, 58).setSize(36).setAlignment(anchor::right);
    kit::dock(kit::label(words, "line", slide.line), Side::Bottom, 30)
        .setSize(17)
        .setColor(palette.gold)
        .setAlignment(anchor::right);

    words.setAlpha(0);
    // The first slide is visible from the start, so its fade changes nothing; the later ones wait
    // unseen over it.
    page.setAlpha(start > 0s ? 0 : 1);
    // Pages only fade in: each later one covers the page before it. The words fade out in the last
    // 0.15 seconds of their slide, except on the last slide, which nothing follows. Unscaled time
    // keeps it running while the game's own time stands still.
    sequence(page)
        .at(start, tween(page).fade(1, 0.25s))
        .at(start, tween(car).moveX(-180, 0.5s).ease(Ease::OutBack))
        .at(start + 0.2s, tween(words).fade(1, 0.3s))
        .at(start + slideTime - 0.15s, tween(words).fade(&slide == std::end(slides) - 1 ? 1 : 0, 0.15s))
        .unscaled();
}

void buildCountdown(Node& screen) {
    Node& chip = kit::row(screen, "reward", {.padding = {6, 0, 14, 0}, .hugs = true});
    kit::surface(kit::pin(chip, anchor::topLeft, {132, -12}, {0, kit::controlHeight}), palette.panel,
                 kit::controlRadius);
    kit::label(chip, "hint", "برای گرفتن جایزه تا پایان تماشا کنید").setSize(13);
    Image& track = kit::sized(kit::image(chip, "timer", Sprite::ring(3), palette.edge), Vec2(30));
    auto& countdown = chip.add<Countdown>();
    // A child of the grey ring with the same sprite, so the coloured arc shrinks exactly on top of
    // it.
    countdown.ring = kit::image(track, "ring", Sprite::ring(3), palette.accent);
    countdown.ring->fillStyle = Fill::Radial;
    countdown.seconds = kit::label(track, "seconds").setBold();
}

// The logo, the countdown and the skip button are made after the slides and are therefore drawn
// above them.
void buildPromotion(Node& screen) {
    kit::backdrop(kit::stretch(screen), "backdrop");
    Seconds start = 0s;
    // `std::exchange` passes the old start and stores the next one, so the slides begin at 0, one
    // and two slide times, and the last ends with the promotion.
    for (const Slide& slide : slides) buildSlide(screen, slide, std::exchange(start, start + slideTime));
    kit::pin(kit::image(screen, "logo", Sprite::svg("pictures/logo.svg")), anchor::topRight, {-16, -10}, {220, 90});
    buildCountdown(screen);
    const auto skip = [&screen] { screen.findAbove<PromotionAds>()->skip(); };
    Button& button = kit::button(screen, {"skip", icons::close, "رد کردن", skip});
    kit::paint(button, palette.panel, palette.text);
    kit::pin(button, anchor::topLeft, {12, -12}, {112, kit::controlHeight}).bindKey(Key::Escape);
}

}  // namespace

void buildAdvertProvider(Node& scene) {
    kit::canvas(scene, "adverts", canvasOrder::advert).add<PromotionAds>().promotion = {"promotion", buildPromotion};
}

// Hands the popup, the spinner and the toasts to `adverts`, which must outlive neither less nor
// more than its own use of them: the nodes belong to `scene`.
void buildAdvertLoading(Node& scene, AdvertManager& adverts, Notification_M& toasts) {
    Node& popup = kit::canvas(scene, "advertLoading", canvasOrder::advertLoading);
    kit::shade(popup, "shade");
    Node& panel = kit::sized(kit::panel(popup, "panel"), {240, 132});
    panel.get<Image>()->setAlpha(1);
    Image& track =
        kit::place(kit::image(panel, "track", Sprite::ring(5), palette.edge), anchor::top, {0, -48}, Vec2(56));
    kit::icon(track, "icon", icons::video, 24);
    Image& spinner = kit::image(track, "spinner", Sprite::ring(5), palette.accent);
    spinner.fillStyle = Fill::Radial;
    // A fixed arc that stands for no progress; the manager gets its rect as the loading icon.
    spinner.setFill(0.3f);
    kit::dock(kit::label(panel, "caption", "در حال آماده‌سازی ویدیو…"), Side::Bottom, 28, 14);
    popup.hide();

    adverts.AdsLoading_PopUp = popup;
    adverts.AdsLoading_Icon = spinner.rect();
    adverts.toasts = toasts;
}

}  // namespace qv
