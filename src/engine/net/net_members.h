// What a NetObject shares: variables and lists that the host replicates, commands from the owner to the host, and calls
// from the host to everybody. They travel in the order of their declaration. Whatever arrives was written by a
// stranger: the reader refuses what is malformed, and handlers and hooks check ids and sizes.
#pragma once

#include <functional>

#include "engine/net/net_object.h"

namespace qv {

class ReplicatedState {
public:
    using Hook = std::function<void()>;

    ReplicatedState(const ReplicatedState&) = delete;
    ReplicatedState& operator=(const ReplicatedState&) = delete;

protected:
    enum class Shape { Variable, List };

    ReplicatedState(NetObject& object, Shape shape, Hook hook);
    ~ReplicatedState() = default;
    void runHook() const {
        if (hook_) hook_();
    }

    bool isChanged_ = false;

private:
    friend class NetObject;
    friend class NetSession;

    virtual void write(WireWriter& out, bool changesOnly) const = 0;
    virtual void stage(WireReader& in) = 0;
    virtual void commit() = 0;

    Hook hook_;
};

/// A variable that the host sets. The hook runs on every machine, with the new value in place, when that differs from
/// the old one. An object has 64 at most.
template <class T>
class Replicated final : public ReplicatedState {
public:
    explicit Replicated(NetObject& object, T initial = {}, Hook hook = {})
        : ReplicatedState(object, Shape::Variable, std::move(hook)), value_(std::move(initial)) {}

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    /// Only for the host.
    void set(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        isChanged_ = true;
        runHook();
    }

private:
    void write(WireWriter& out, bool) const override { out.write(value_); }
    void stage(WireReader& in) override { staged_ = in.read<T>(); }
    void commit() override { set(std::move(staged_)); }

    T value_, staged_{};
};

/// Declared between variables, it parts those of a base class from those that follow: the mask of changes is repeated.
struct VariableGroup {
    explicit VariableGroup(NetObject& object) { object.variableGroups_.emplace_back(); }
};

/// A list that the host adds to at the front. It cannot grow: it keeps only its newest entry and its very first. The
/// hook runs on every machine after each entry.
template <class T>
class ReplicatedList final : public ReplicatedState {
public:
    explicit ReplicatedList(NetObject& object, Hook hook = {})
        : ReplicatedState(object, Shape::List, std::move(hook)) {}

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const T& newest() const { return entries_.front(); }
    const T& oldest() const { return entries_.back(); }
    /// Only for the host.
    void insert(T entry) {
        if (entries_.size() == capacity) entries_.erase(entries_.begin());
        entries_.insert(entries_.begin(), std::move(entry));
        if (!isChanged_) isAllNew_ = size() == 1;
        isChanged_ = true;
        runHook();
    }

private:
    static constexpr std::size_t capacity = 2;

    /// A count, then the inserts that bring a copy up to date, each as its index and its entry.
    void write(WireWriter& out, bool changesOnly) const override {
        const std::size_t unsent = !isChanged_ ? 0 : isAllNew_ ? size() : 1;
        std::uint64_t count = changesOnly ? unsent : size();
        out.write(count);
        while (count-- > 0) out.write(std::uint64_t{0}, entries_[count]);
    }
    void stage(WireReader& in) override {
        staged_.clear();
        const auto count = in.read<std::uint64_t>();
        if (count > capacity) return in.fail();
        while (staged_.size() < count) {
            if (in.read<std::uint64_t>() != 0) return in.fail();
            staged_.push_back(in.read<T>());
        }
    }
    void commit() override {
        for (T& entry : staged_) insert(std::move(entry));
    }

    std::vector<T> entries_, staged_;
    bool isAllNew_ = false;  ///< It was empty when its changes were last sent.
};

class RemoteCall {
public:
    enum class Direction { ToHost, ToEverybody };

    RemoteCall(const RemoteCall&) = delete;
    RemoteCall& operator=(const RemoteCall&) = delete;

protected:
    /// The name is for the log. Two calls of one object cannot have the same id.
    RemoteCall(NetObject& object, Direction direction, const char* name, CallId id);
    ~RemoteCall() = default;
    void send(ByteView arguments) const;

private:
    friend class NetSession;

    /// Runs the handler if the arguments are whole.
    virtual bool invoke(WireReader& arguments) const = 0;

    NetObject& object_;
    Direction direction_;
    const char* name_;
    CallId id_;
};

template <RemoteCall::Direction direction, class... Args>
class TypedCall final : public RemoteCall {
public:
    TypedCall(NetObject& object, const char* name, CallId id, std::function<void(Args...)> handler)
        : RemoteCall(object, direction, name, id), handler_(std::move(handler)) {}

    void operator()(const Args&... args) const { send(WireWriter().write(args...).bytes()); }

private:
    bool invoke(WireReader& arguments) const override {
        std::tuple<Args...> values{arguments.read<Args>()...};
        if (arguments.isComplete()) std::apply(handler_, std::move(values));
        return arguments.isComplete();
    }

    std::function<void(Args...)> handler_;
};

/// Called on the owner's machine, it runs on the host: for the host's own player, in the next frame. From any other
/// machine it does nothing.
template <class... Args>
using Command = TypedCall<RemoteCall::Direction::ToHost, Args...>;

/// Called on the host, it runs there at once and then on every guest.
template <class... Args>
using ClientCall = TypedCall<RemoteCall::Direction::ToEverybody, Args...>;

}  // namespace qv
