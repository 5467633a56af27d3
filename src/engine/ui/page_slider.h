// Pages side by side, of which one shows. A swipe or the wheel turns to the next.
#pragma once

#include "engine/ui/scroll_view.h"

namespace qv {

class PageSlider : public ScrollView {
public:
    /// `start` is the side of page 0.
    explicit PageSlider(Side start = Side::Right);

    /// An empty page after the others, as large as the slider.
    Node& addPage(std::string name);
    int pageCount() const;
    /// The one that shows, or that it is on its way to.
    int page() const { return page_; }
    /// Held to the pages there are. A hidden slider is there at once.
    void scrollToPage(int page);
    /// Fires with the new page as soon as it sets off for it.
    Signal<int> pageChanged;

    bool canReveal(const Rect& part) const override;
    void reveal(const Rect&) override {}
    bool onWheel(float steps) override;
    bool onKey(Key key) override;
    void arrange() override;

private:
    void onLetGo(float speed) override;
    bool turn(int pages);

    int page_ = 0;
    float pageLength_ = 0;
};

}  // namespace qv
