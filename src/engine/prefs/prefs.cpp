/*
 * Keeps the saved keys in memory and notes the names of those that change, so a commit can pass
 * the file both. After a failed write the names stay noted, and `endFrame` waits out the retry
 * interval before it tries again.
 */
#include "engine/prefs/prefs.h"

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace qv {

// The lock is declared before the file, so it is taken first and let go last.
Prefs::Prefs(const std::filesystem::path& profile) : lock_(profile), file_(profile / "save.db") {
    try {
        values_ = file_.read();
    } catch (const SaveFileError& unreadable) {
        try {
            damagedSave_ = file_.moveAside();
        } catch (const SaveFileError& stuck) {
            throw FatalError("The save in {} can be neither read ({}) nor moved aside ({}).", profile.string(),
                             unreadable.what(), stuck.what());
        }
        logWarning("The save cannot be read ({}). It was moved to {}, and the game starts anew.", unreadable.what(),
                   damagedSave_.string());
    }
}

Prefs::~Prefs() {
    if (!commit()) logWarning("The latest progress was not saved.");
}

const PrefValue* Prefs::findRaw(const std::string& name) const {
    if (reader_) reader_(name);
    const auto entry = values_.find(name);
    return entry == values_.end() ? nullptr : &entry->second;
}

void Prefs::setRaw(const std::string& name, PrefValue value) {
    // An equal value causes no write. The kind counts too: an int 1 replaces a float 1.
    if (const auto old = values_.find(name); old != values_.end() && old->second == value) return;
    values_[name] = std::move(value);
    changed_.insert(name);
}

bool Prefs::commit() {
    if (changed_.empty()) return true;
    try {
        // A changed name that has no value is a removed key.
        file_.write(values_, changed_);
    } catch (const SaveFileError& error) {
        if (!failing_) logWarning("Progress cannot be saved ({}). The game will keep trying.", error.what());
        failing_ = true;
        sinceFailure_ = 0s;
        return false;
    }
    if (failing_) logInfo("Progress is being saved again.");
    failing_ = false;
    changed_.clear();
    return true;
}

void Prefs::endFrame(Seconds frameLength) {
    sinceFailure_ += frameLength;
    // With frames of half a second, the fourth after a failure tries again.
    if (!failing_ || sinceFailure_ >= retryInterval) commit();
}

}  // namespace qv
