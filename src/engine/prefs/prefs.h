// The saved keys: all progress and settings. They are read from memory, and the writes of a frame reach the disk
// together at its end, so a purchase and its payment are saved both or not at all.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/prefs/profile_lock.h"
#include "engine/prefs/save_file.h"

namespace qv {

class Prefs : public Service<Prefs> {
public:
    static constexpr Seconds retryInterval = 2s;

    /// Opens a profile. A save that cannot be read is moved aside; a profile in use throws FatalError.
    explicit Prefs(const std::filesystem::path& profile);
    /// Commits what is left.
    ~Prefs();

    /// Nothing when the key is absent, is of another kind, or holds a text that does not parse.
    template <class T>
    std::optional<T> find(const PrefKey<T>& key) const {
        const auto* stored = std::get_if<typename PrefCodec<T>::Stored>(findRaw(key.name));
        return stored ? PrefCodec<T>::decode(*stored) : std::nullopt;
    }
    template <class T>
    T get(const PrefKey<T>& key) const {
        return find(key).value_or(key.fallback);
    }
    template <class T>
    void set(const PrefKey<T>& key, const std::type_identity_t<T>& value) {
        setRaw(key.name, PrefCodec<T>::encode(value));
    }
    /// Adds to a number.
    template <class T>
    void add(const PrefKey<T>& key, std::type_identity_t<T> amount) {
        using Limits = std::numeric_limits<T>;
        set(key, static_cast<T>(std::clamp<double>(double(get(key)) + amount, Limits::lowest(), Limits::max())));
    }
    /// Whether anything at all is stored under the key.
    template <class T>
    bool has(const PrefKey<T>& key) const {
        return findRaw(key.name) != nullptr;
    }
    template <class T>
    void remove(const PrefKey<T>& key) {
        if (values_.erase(key.name)) changed_.insert(key.name);
    }

    const PrefValue* findRaw(const std::string& name) const;
    void setRaw(const std::string& name, PrefValue value);

    /// Is told the name of every key looked up, present or not, until it is replaced by an empty one. It shows which
    /// keys a scene depends on.
    void watchReads(std::function<void(const std::string&)> reader) { reader_ = std::move(reader); }

    /// Saves all changes in one transaction. When the disk refuses, they are kept for the next try.
    bool commit();
    /// The commit at the end of a frame; after a failure it tries again only now and then.
    void endFrame(Seconds frameLength);

    /// Whether the last commit failed.
    bool isFailing() const { return failing_; }
    /// Where the unreadable save found at the start went; empty when there was none.
    const std::filesystem::path& damagedSave() const { return damagedSave_; }

private:
    ProfileLock lock_;
    SaveFile file_;
    PrefValues values_;
    std::set<std::string> changed_;
    std::filesystem::path damagedSave_;
    std::function<void(const std::string&)> reader_;
    bool failing_ = false;
    Seconds sinceFailure_{0};
};

inline Prefs& prefs() {
    return Prefs::current();
}

}  // namespace qv
