// Works the interface in tests as a player would: through the input service and real hit testing.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "support/frames.h"

namespace qv::test {

/// Sends the events within one frame.
inline void send(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) input().inject(event);
    runFrames();
}

inline void tapAt(Vec2 pixel) {
    send({PointerEvent{PointerEvent::Down, pixel}, PointerEvent{PointerEvent::Up, pixel}});
}

/// False when no tap can reach the node.
inline bool tap(const Node& node) {
    const std::optional<Vec2> point = tapPoint(node);
    if (point) tapAt(*point);
    return point.has_value();
}

/// Pixels, at an even speed; the pointer then rests before it is lifted.
inline void drag(Vec2 from, Vec2 by, Seconds rest = 0.5s) {
    constexpr int steps = 10;
    send({PointerEvent{PointerEvent::Down, from}});
    for (float step = 1; step <= steps; ++step) send({PointerEvent{PointerEvent::Move, from + by * (step / steps)}});
    runFor(rest);
    send({PointerEvent{PointerEvent::Up, from + by}});
}

inline void press(Key key) {
    send({KeyEvent{key, true}, KeyEvent{key, false}});
}

}  // namespace qv::test
