/*
 * Exercises the preference store against real files. One Prefs writes and is then destroyed or
 * killed, and another opened on the same folder shows what survived. The cases cover a plain
 * restart, damaged saves, a full disk, a read-only folder and a process killed at arbitrary
 * moments. Values set but not committed are expected to be saved when the store is destroyed, so a
 * test that needs an abrupt end runs its store in a child process.
 */
#include "engine/prefs/prefs.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/core/temp_folder.h"
#include "support/captured_log.h"
#include "support/full_disk.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const PrefKey<int> paid{"Paid"}, goods{"Goods"};

struct PrefsTest : testing::Test {
    TempFolder folder;
    // In a file URI the characters ?, # and % are special, so this folder is found only if the
    // path is taken literally or escaped.
    fs::path profile = folder.path() / "a profile?mode=memory#%41";
    fs::path save = profile / "save.db";
    CapturedLog log;

    /// Runs `play` in another process, which is killed after `delay` or when it returns.
    void playUntilKilled(std::chrono::microseconds delay, const std::function<void(Prefs&)>& play) {
        const pid_t child = fork();
        if (child == 0) {
            // The child opens its own store, so the parent holds no handle on the save while the
            // child runs.
            Prefs store(profile);
            play(store);
            // SIGKILL runs no destructors, so the store gets no final save and the child's copy of
            // the temporary folder does not delete the real one.
            raise(SIGKILL);
        }
        // With a zero delay the child runs `play` to its end and kills itself; otherwise the kill
        // may land even before the store has opened.
        if (delay > 0us) {
            usleep(delay.count());
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
    }
};

TEST_F(PrefsTest, KeysKeepTheirKindAndValueAcrossARestart) {
    const PrefKey<std::string> text{"it's \"; DROP TABLE prefs"};
    // The length of 5 keeps the zero byte in the middle; a plain C string would end after "12".
    // The space keeps the 3 out of the octal escape.
    const std::string digits("12\0 3", 5);
    {
        Prefs store(profile);
        store.set(paid, -7);
        store.set(goods, 1);
        store.commit();
        // From here on nothing is committed, so these values and the removal of a key already on
        // disk rest on the destructor.
        store.set(PrefKey<float>{"Whole"}, 3);
        store.set(PrefKey<float>{"Broken"}, NAN);
        store.set(text, digits);
        store.remove(goods);
    }
    const Prefs store(profile);
    EXPECT_EQ(store.get(paid), -7);
    EXPECT_EQ(store.get(PrefKey<float>{"Whole"}), 3);
    EXPECT_EQ(store.get(text), digits);
    EXPECT_FALSE(store.has(goods) || store.has(PrefKey<int>{"paid"}));

    // A key read as another kind gives the caller's default, even where the stored float 3 would
    // convert exactly. NaN also comes back as the default.
    EXPECT_EQ(store.get(PrefKey<int>{"Whole", 9}), 9);
    EXPECT_EQ(store.get(PrefKey<float>{"Paid", 9}), 9);
    EXPECT_EQ(store.get(PrefKey<float>{"Broken", 9}), 9);
    EXPECT_EQ(store.get(PrefKey<std::string>{"Paid", "none"}), "none");
}

TEST_F(PrefsTest, AnUnreadableSaveIsMovedAsideUntouched) {
    {
        Prefs store(profile);
        for (int i = 0; i < 2000; ++i) store.set(PrefKey<int>{std::to_string(i)}, i);
    }
    const std::string good = readAsset(save);
    const std::string damaged[] = {"not a save", "", good.substr(0, good.size() / 2),
                                   std::string(good).replace(8192, 600, 600, 'x')};
    std::vector<fs::path> movedTo;
    for (const std::string& bytes : damaged) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the store opens it.
        std::ofstream(save, std::ios::binary) << bytes;
        Prefs store(profile);
        movedTo.push_back(store.damagedSave());
        EXPECT_FALSE(store.has(PrefKey<int>{"1"}));
        store.set(paid, 1);
        EXPECT_TRUE(store.commit());
    }
    // Compared after the last round, so a later damaged save that took the name of an earlier one
    // would be noticed.
    for (std::size_t i = 0; i < movedTo.size(); ++i) EXPECT_EQ(readAsset(movedTo[i]), damaged[i]);
    EXPECT_THAT(log.lines, testing::Each(HasSubstr("starts anew")));
}

TEST_F(PrefsTest, AFullDiskKeepsTheLastSaveAndIsTriedAgain) {
    {
        // Declared before the store and so destroyed after it: the disk is still full when the
        // store's destructor tries to save the 2.
        std::optional<FullDisk> full;
        Prefs store(profile);
        store.set(paid, 1);
        store.commit();
        full.emplace();
        store.set(paid, 2);
    }
    log.lines.clear();
    {
        std::optional<FullDisk> full(std::in_place);
        Prefs store(profile);
        EXPECT_EQ(store.get(paid), 1);
        store.set(paid, 3);
        // Ten seconds of failing leave a single line in the log, not one for each frame.
        for (int second = 0; second < 10; ++second) store.endFrame(1s);
        EXPECT_TRUE(store.isFailing());
        EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("cannot be saved")));

        full.reset();
        store.endFrame(Prefs::retryInterval);
        EXPECT_FALSE(store.isFailing());
    }
    EXPECT_EQ(Prefs(profile).get(paid), 3);
}

TEST_F(PrefsTest, AReadOnlyProfileIsStillRead) {
    const auto setWritable = [&](bool writable) {
        const auto mode = static_cast<fs::perms>(writable ? 0777 : 0555);
        for (const auto& entry : fs::directory_iterator(profile)) fs::permissions(entry, mode);
        fs::permissions(profile, mode);
    };
    // Killed, so that its last commit is still in the journal.
    playUntilKilled(0us, [](Prefs& store) {
        for (const int value : {1, 2}) store.set(paid, value), store.commit();
    });
    // The other user below has to pass through the temporary folder to reach the profile.
    fs::permissions(folder.path(), fs::perms::all);

    // The first round reads the 2 left by the killed child, the second the 3 that the first
    // round's store saved at last.
    for (const int saved : {2, 3}) {
        setWritable(false);
        const uid_t user = geteuid();
        // Root ignores permission bits, so the test gives up that identity while the folder is
        // read-only.
        ASSERT_TRUE(user != 0 || seteuid(65534) == 0) << "permissions do not bind root";
        Prefs store(profile);
        EXPECT_EQ(store.get(paid), saved);
        store.set(paid, saved + 1);
        EXPECT_FALSE(store.commit());

        // The identity comes back first, because the other user may not change the mode of files
        // it does not own.
        ASSERT_EQ(seteuid(user), 0);
        setWritable(true);
        EXPECT_TRUE(store.commit());
    }
}

TEST_F(PrefsTest, AKilledProcessKeepsEveryCommittedFrameAndNeverHalfOfOne) {
    // After a fork, ordinary memory is separate in parent and child; a shared mapping lets the
    // parent see the child's count after killing it.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& committed = *new (shared) std::atomic<int>(0);
    Random random(1);
    for (int round = 0; round < 150 || committed < 100; ++round) {
        // The delay is at least 1 µs, since zero would wait for a `play` that never returns.
        playUntilKilled(1us + random.below(20'000) * 1us, [&](Prefs& store) {
            for (;;) {
                store.add(paid, 1);
                store.add(goods, 1);
                store.endFrame(16ms);
                committed = store.get(paid);
            }
        });
        const Prefs store(profile);
        ASSERT_EQ(store.damagedSave(), "");
        ASSERT_EQ(store.get(paid), store.get(goods));
        // The child reports after saving, so a kill between the two leaves, say, 41 on disk and 40
        // reported. The save may be ahead but never behind.
        ASSERT_GE(store.get(paid), committed);
    }
    munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace qv::test
