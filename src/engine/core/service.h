// A service is an object of which a running game has one, such as the clock or the saved keys. Whoever owns it decides
// how long it lives; everyone else reaches it through a short function such as `world()` or `prefs()`.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace qv {

template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return current_ != nullptr; }
    static T& current() {
        if (!current_) throw std::logic_error(std::string("Service not running: ") + typeid(T).name());
        return static_cast<T&>(*current_);
    }

protected:
    Service() {
        if (current_) throw std::logic_error(std::string("Service started twice: ") + typeid(T).name());
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace qv
