// Makes its rectangle tappable. It lights up under the mouse and sinks under a press; its looks are the images and
// labels on and below its node.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace qv {

class Button : public Control {
public:
    /// Pressed and let go over the button.
    Signal<> clicked;
    /// The first finger or key goes down; the last one is let go or taken away. They always come in pairs.
    Signal<> pressed, released;
    bool isHeld() const { return holds_ > 0; }

    /// The key works the button whenever a tap could; of several such buttons, the topmost.
    Button& bindKey(Key key) { return keys_.push_back(key), *this; }

    bool showsFeedback = true;  ///< Off for a shade that closes a dialog.

    void onPress(const Press&) override { onKeyPress(); }
    void onRelease(const Press&, Release release) override { onKeyRelease(release); }
    void onKeyPress() override;
    void onKeyRelease(Release release) override;
    bool answersTo(Key key) const override;
    void animate(Placed& placed) override;
    void draw(Painter& painter) override;

private:
    std::vector<Key> keys_;
    int holds_ = 0;
    float glow_ = 0, depth_ = 0;  ///< 0..1.
    Seconds animatedAt_{0};
};

}  // namespace qv
