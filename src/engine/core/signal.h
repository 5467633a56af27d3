// An event that others can listen to, such as a button's click.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"

namespace qv {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// Listens for as long as `owner` exists.
    void connect(Tracked& owner, Handler handler) {
        std::erase_if(slots_, [](const auto& slot) { return slot->expired(); });
        slots_.push_back(std::make_shared<Slot>(Slot{Ref<Tracked>(owner), std::move(handler)}));
    }
    /// Listens for as long as the signal exists: for handlers that refer to nothing shorter-lived.
    void connect(Handler handler) { slots_.push_back(std::make_shared<Slot>(Slot{{}, std::move(handler)})); }

    void disconnectAll() { slots_.clear(); }
    bool empty() const { return slots_.empty(); }

    /// Calls the handlers in the order they connected. They may connect and disconnect; that counts from the next call.
    void operator()(Args... args) const {
        for (const auto& slot : std::vector(slots_))
            if (!slot->expired()) slot->handler(args...);
    }

private:
    struct Slot {
        std::optional<Ref<Tracked>> owner;
        Handler handler;
        bool expired() const { return owner && !*owner; }
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace qv
