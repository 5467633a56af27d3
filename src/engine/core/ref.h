// Ref<T> links to something owned elsewhere and reads as empty once that is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace qv {

/// The base of everything that a Ref can point to, and that can own routines, tweens and signal connections.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

private:
    template <class>
    friend class Ref;
    friend class Node;

    /// Empties the Refs ahead of destruction, so that no destructor finds its way into a half-destroyed object.
    void expireRefs() { ++generations_[slot_]; }
    [[noreturn]] static void failEmptyRef(const std::type_info& type);

    static inline std::vector<std::uint32_t> generations_;
    static inline std::vector<std::uint32_t> freeSlots_;
    std::uint32_t slot_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        // A dynamic cast, so that T may also be an interface that a component implements.
        slot_ = dynamic_cast<const Tracked&>(*target).slot_;
        generation_ = Tracked::generations_[slot_];
    }
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return target_ && Tracked::generations_[slot_] == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

    /// Using an empty Ref is a programming error, reported by an exception that names the type.
    T& operator*() const {
        T* target = get();
        if (!target) Tracked::failEmptyRef(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace qv
