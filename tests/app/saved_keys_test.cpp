// Every saved key given a bad value in turn: both garages and both drives still start.
//
// A start is the same every time: the clock is virtual, the seed fixed, and nothing comes from outside. So a key that a
// garage and its drive never ask the store for cannot change what they do, whatever it holds. Each key that one of
// them asks for is tried for real; the others are only counted.
//
// The ordinary run tries each key once, with one of the bad values and one of the starts that read it, in turn. With
// QUVARO_EVERY_BAD_VALUE=1 it tries every bad value at every start that reads the key, and QUVARO_KEY_SHARD=I/N takes
// the I-th of N parts of the keys; scripts/proof/keys.sh runs it so. QUVARO_KEY=NAME tries that key alone.
#include <gmock/gmock.h>

#include <cstdlib>
#include <ranges>

#include "app/saved_keys.h"
#include "foundation/keys.h"
#include "legacy/menu/legacy_keys.h"
#include "play/playtest.h"

namespace qv::test {
namespace {

constexpr GameMode modes[] = {GameMode::Story, GameMode::Racing, GameMode::Parking, GameMode::FreeDrive};

struct Shard {
    int index = 0, count = 1;
};

Shard shard() {
    const char* text = std::getenv("QUVARO_KEY_SHARD");
    Shard part;
    if (text && std::sscanf(text, "%d/%d", &part.index, &part.count) == 2 && part.count > 0 && part.index >= 0 &&
        part.index < part.count)
        return part;
    return {};
}

bool everyBadValue() {
    const char* text = std::getenv("QUVARO_EVERY_BAD_VALUE");
    return text && std::string_view(text) == "1";
}

StoredKind kindOfStored(const PrefValue& value) {
    return static_cast<StoredKind>(value.index());
}

/// An error may be logged only to say which key, or which item of a saved list, could not be used.
bool isAbout(const std::string& error, const std::string& name, const PrefValue& value) {
    if (error.find(name) != std::string::npos) return true;
    const std::string* text = std::get_if<std::string>(&value);
    if (!text) return false;
    for (const auto item : std::views::split(*text, ','))
        if (const auto start = std::string_view(item.begin(), item.end()).substr(0, 4);
            !start.empty() && error.find(start) != std::string::npos)
            return true;
    return false;
}

/// Every key: those declared, and any other that a start asks for, which are then tried as the kind they hold.
std::vector<SavedKey> everyKey(const KeyTrials& trials, const std::map<std::string, Reads>& reads) {
    std::vector<SavedKey> keys = trials.declared();
    std::set<std::string> known;
    for (const SavedKey& key : keys) known.insert(key.name);
    for (const auto& [start, read] : reads)
        for (const auto* names : {&read.garage, &read.drive})
            for (const std::string& name : *names)
                if (known.insert(name).second) {
                    const std::optional<PrefValue> value = trials.stored(name);
                    keys.push_back({name, value ? kindOfStored(*value) : StoredKind::Int});
                }
    return keys;
}

/// The starts at which a key is asked for: each drive that reads it, or one of its garage's when only that does.
std::vector<Start> startsReading(const std::string& name, const std::map<std::string, Reads>& reads, int turn) {
    std::vector<Start> starts;
    for (const bool legacy : {false, true}) {
        bool inGarage = false;
        const std::size_t before = starts.size();
        for (const GameMode mode : modes) {
            const Reads& read = reads.at(nameOf(Start{legacy, mode}));
            inGarage |= read.garage.contains(name);
            if (read.drive.contains(name)) starts.push_back({legacy, mode});
        }
        if (inGarage && starts.size() == before) starts.push_back({legacy, modes[turn % std::size(modes)]});
    }
    return starts;
}

TEST(SavedKeys, EveryKeyWithABadValueLeavesBothGaragesAndBothDrivesStarting) {
    const KeyTrials trials;
    std::map<std::string, Reads> reads;
    for (const bool legacy : {false, true})
        for (const GameMode mode : modes) {
            const Start start{legacy, mode};
            const Outcome plain = trials.run(start, "", std::nullopt, &reads[nameOf(start)]);
            EXPECT_TRUE(plain.garageStarted && plain.drove) << nameOf(start);
            EXPECT_THAT(plain.errors, testing::IsEmpty()) << nameOf(start);
        }
    const std::vector<SavedKey> keys = everyKey(trials, reads);

    const Shard part = shard();
    const bool every = everyBadValue();
    int tried = 0, unread = 0, refused = 0, turn = 0;
    std::set<std::string> modesDriven;
    for (std::size_t index = part.index; index < keys.size(); index += part.count) {
        const SavedKey& key = keys[index];
        if (const char* only = std::getenv("QUVARO_KEY"); only && key.name != only) continue;
        const std::vector<Start> starts = startsReading(key.name, reads, turn);
        if (starts.empty()) {
            ++unread;
            continue;
        }
        std::vector<std::pair<Start, BadValue>> cases;
        if (every) {
            for (const Start& start : starts)
                for (const BadValue bad : allBadValues) cases.emplace_back(start, bad);
        } else {
            cases.emplace_back(starts[turn % starts.size()], allBadValues[turn % std::size(allBadValues)]);
        }
        ++turn;
        for (const auto& [start, bad] : cases) {
            SCOPED_TRACE(fmt::format("{} {}, {}", key.name, nameOf(bad), nameOf(start)));
            fmt::print(stderr, "{} {}, {}\n", key.name, nameOf(bad), nameOf(start));
            const Outcome outcome = trials.run(start, key.name, badValue(key.kind, bad));
            ++tried;
            EXPECT_TRUE(outcome.garageStarted);
            refused += !outcome.drove;
            if (!outcome.drove) fmt::print(stderr, "  the drive refused it\n");
            if (outcome.drove) modesDriven.insert(nameOf(start));
            for (const std::string& error : outcome.errors)
                EXPECT_TRUE(isAbout(error, key.name, badValue(key.kind, bad))) << error;
        }
    }
    const std::size_t declared = trials.declared().size();
    fmt::print(stderr, "{} keys ({} declared); {} read by no start; {} starts tried, {} of them refused by the drive\n",
               keys.size() / part.count, declared, unread, tried, refused);
    fmt::print(stderr, "driven: {}\n", fmt::join(modesDriven, ", "));
    EXPECT_GT(tried, 0);
}

}  // namespace
}  // namespace qv::test
