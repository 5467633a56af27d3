#include "engine/ui/page_slider.h"

#include "engine/ui/layout.h"

namespace qv {

PageSlider::PageSlider(Side start) : ScrollView(start) {
    content().add<Stack>(start, LayoutStyle{.spacing = 0});
}

Node& PageSlider::addPage(std::string name) {
    Node& page = content().addChild(std::move(name));
    rectOf(page).grow = 1;
    return page;
}

int PageSlider::pageCount() const {
    return static_cast<int>(std::ranges::distance(content().children()));
}

void PageSlider::scrollToPage(int page) {
    const int before = std::exchange(page_, std::clamp(page, 0, std::max(pageCount() - 1, 0)));
    glideTo(page_ * length());
    if (!isLive()) setOffset(page_ * length());
    if (page_ != before) pageChanged(page_);
}

void PageSlider::onLetGo(float speed) {
    constexpr float swipeSpeed = 250;   ///< Canvas units a second that turn a page however short the drag.
    constexpr float swipeShare = 0.2f;  ///< Of a page: a drag this long turns it however slow.
    const float dragged = offset() / std::max(length(), 1.f) - page_;
    const float push = std::abs(speed) > swipeSpeed ? speed : std::abs(dragged) > swipeShare ? dragged : 0;
    scrollToPage(page_ + (push * dragged > 0 ? static_cast<int>(glm::sign(push)) : 0));
}

bool PageSlider::turn(int pages) {
    const int before = page_;
    if (pages != 0) scrollToPage(page_ + pages);
    return page_ != before;
}

bool PageSlider::onWheel(float steps) {
    // One flick of a touchpad sends many steps, and must not turn as many pages.
    const bool isSettling = std::abs(offset() - page_ * length()) > length() / 10;
    return isSettling || turn(static_cast<int>(glm::sign(-steps)));
}

bool PageSlider::onKey(Key key) {
    return turn(static_cast<int>(-forward(directionOf(key))));
}

bool PageSlider::canReveal(const Rect& part) const {
    int index = 0;
    for (const Node& page : content().children())
        if (index++ == page_) return part.node().isWithin(page);
    return false;
}

void PageSlider::arrange() {
    rectOf(content()).setExtent(axis_, pageCount() * length());
    if (std::exchange(pageLength_, length()) == length()) return;
    stop();
    setOffset(page_ * length());
}

}  // namespace qv
