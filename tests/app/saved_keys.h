// Every saved key, and what each garage and drive does when one of them holds a bad value.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "foundation/saved/encodings.h"

namespace qv::test {

/// The plain kind that a key is saved as.
enum class StoredKind { Int, Float, Text };

struct SavedKey {
    std::string name;
    StoredKind kind = StoredKind::Int;
};

/// Every key of foundation/keys.h and legacy/menu/legacy_keys.h, each family expanded over the catalogues: every car
/// (its copy 0, every part of it), card, station, stat, chapter, level, race, ladder step, parking level and box.
/// Needs a running world.
std::vector<SavedKey> declaredKeys();

/// The four kinds of bad value.
enum class BadValue { WrongKind, Negative, Huge, Garbage };
inline constexpr BadValue allBadValues[] = {BadValue::WrongKind, BadValue::Negative, BadValue::Huge, BadValue::Garbage};
const char* nameOf(BadValue bad);
PrefValue badValue(StoredKind kind, BadValue bad);

/// A scene's start: a garage, then one of its drives in a mode.
struct Start {
    bool legacy = false;
    GameMode mode = GameMode::FreeDrive;
};
std::string nameOf(const Start& start);

/// The names that the store was asked for, present or not.
struct Reads {
    std::set<std::string> garage, drive;
};

/// What a key's bad value led to.
struct Outcome {
    bool garageStarted = false;
    /// The drive started and is still running after 4 s; else it refused and went back to the garage.
    bool drove = false;
    std::vector<std::string> errors;
};

/// Saves from which the starts begin: a player past the welcome who owns a copy of every car, and the keys that the
/// garage's own level selection hands its drive for each mode.
class KeyTrials {
public:
    KeyTrials();

    /// The garage with `name` holding `value` (none leaves the key as it is), then the drive, which is handed the
    /// value again. Throws play::Failure when either is stuck.
    Outcome run(const Start& start, const std::string& name, const std::optional<PrefValue>& value,
                Reads* reads = nullptr) const;
    /// What declaredKeys() gives.
    const std::vector<SavedKey>& declared() const { return declared_; }
    /// The value that the key holds before every start; none when it is absent.
    std::optional<PrefValue> stored(const std::string& name) const;

private:
    using Changes = std::map<std::string, std::optional<PrefValue>>;

    Changes handOff(const Start& start) const;

    PrefValues baseline_;
    std::vector<SavedKey> declared_;
    std::map<std::pair<bool, GameMode>, Changes> handOffs_;
};

}  // namespace qv::test
