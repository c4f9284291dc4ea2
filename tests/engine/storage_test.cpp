/*
 * Checks that the key-value store keeps its promises through reopening, sudden death, damaged
 * files, a second user, a full disk and a read-only folder. Whatever could end or restrict the
 * process runs in a child made by Fork, while the parent waits with StatusOf and then opens the
 * same folder to see what was really saved. A store is held open by one owner at a time, so the
 * child must be gone, or the first store out of scope, before the next one opens.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

#include "engine/storage/key_value_store.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Exactly one line break, so a message that is repeated at every failed commit does not match.
MATCHER_P(IsOneLineWith, words, "") { return std::ranges::count(arg, '\n') == 1 && arg.find(words) != arg.npos; }

/// Runs `work` in a process of its own, which leaves with the number that it returns.
pid_t Fork(const std::function<int()>& work) {
    const pid_t child = fork();
    // _exit ends the child without running the parent's exit handlers or returning into the test
    // runner. Only the low eight bits of the number reach the parent.
    if (child == 0) _exit(work());
    return child;
}

// Waits for the child to end and returns the raw status, to be read with WIFSIGNALED or
// WEXITSTATUS.
int StatusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

class StorageTest : public testing::Test {
protected:
    TempFolder m_folder;
};

TEST_F(StorageTest, EveryKindOfValueSurvivesReopening) {
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end.
    const std::string awkward("12\0'; \xff", 7);
    // The folder does not exist yet, and its name holds characters that carry a meaning in a URI.
    const fs::path folder = m_folder.path / "new 100%?#";
    {
        KeyValueStore store(folder);
        store.Set("int", INT32_MIN);
        store.Set("float", 0.1f);
        store.Set("whole float", 2.0f);
        store.Set("nan", NAN);
        store.Set("digits", "007");
        store.Set("text ", awkward);
        store.Set("empty", "");
    }
    const KeyValueStore store(folder);
    EXPECT_EQ(store.GetInt("int"), INT32_MIN);
    EXPECT_EQ(store.GetFloat("float"), 0.1f);
    EXPECT_EQ(store.GetFloat("whole float"), 2.0f);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetText("digits"), "007");
    EXPECT_EQ(store.GetText("text "), awkward);
    EXPECT_EQ(store.GetText("empty", "absent"), "");
    // The key was stored with a trailing space, and keys must not be trimmed.
    EXPECT_EQ(store.Find("text"), nullptr);

    // Reading a value as another kind gives the fallback and no conversion: "007" is not 7, and
    // 2.0f is not 2.
    EXPECT_EQ(store.GetInt("digits", -1), -1);
    EXPECT_EQ(store.GetInt("whole float", -1), -1);
    EXPECT_EQ(store.GetFloat("int", -1), -1);
    EXPECT_EQ(store.GetText("int", "other kind"), "other kind");
}

TEST_F(StorageTest, AKillBetweenCommitsLosesOnlyWhatWasNotCommitted) {
    const pid_t child = Fork([&] {
        KeyValueStore store(m_folder.path);
        store.Set("money", 100);
        store.Commit();
        store.Set("money", 40);
        store.Set("bought", 1);
        // SIGKILL cannot be caught, so the store's destructor gets no chance to save the two later
        // values.
        return raise(SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(StatusOf(child)));

    const KeyValueStore store(m_folder.path);
    EXPECT_EQ(store.GetInt("money"), 100);
    EXPECT_EQ(store.Find("bought"), nullptr);
}

TEST_F(StorageTest, AKillDuringACommitLeavesItWholeOrUndone) {
    constexpr int kKeys = 200;
    const auto valueOf = [](int round) { return std::to_string(round) + std::string(500, '.'); };
    for (int attempt = 0; attempt < 20; ++attempt) {
        int committed[2];
        ASSERT_EQ(pipe(committed), 0);
        // The child does next to nothing but commit, so that is what the kill interrupts.
        const pid_t child = Fork([&] {
            KeyValueStore store(m_folder.path);
            for (int round = store.GetInt("round") + 1;; ++round) {
                store.Set("round", round);
                for (int key = 0; key < kKeys; ++key) store.Set(std::to_string(key), valueOf(round));
                store.Commit();
                // Reports a round only after its commit has returned, so every number in the pipe
                // stands for a commit that must survive.
                if (write(committed[1], &round, sizeof round) < 0) return 1;
            }
        });
        // The parent must close its own writing end, or the reading loop below would never see the
        // end of the pipe.
        close(committed[1]);
        int reported = 0;
        // Waits for the first commit, so the kill falls among later rounds and not into the
        // opening of the store.
        ASSERT_GT(read(committed[0], &reported, sizeof reported), 0);
        // From 0 to about 6 ms, so that over the attempts the kill meets different stages of a
        // commit.
        usleep(attempt * 330);
        kill(child, SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(StatusOf(child)));
        while (read(committed[0], &reported, sizeof reported) > 0) continue;
        close(committed[0]);

        const KeyValueStore store(m_folder.path);
        const int round = store.GetInt("round");
        // The kill may come after a commit but before its report, so the store can be one round
        // ahead of the pipe, but never behind it.
        ASSERT_THAT(round, testing::AnyOf(reported, reported + 1));
        // All keys must carry the same round as the counter; a mixture would mean half a commit.
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.GetText(std::to_string(key)), valueOf(round));
    }
}

TEST_F(StorageTest, AnUnreadableFileIsKeptAsideAndTheGameStartsAfresh) {
    {
        KeyValueStore store(m_folder.path);
        for (int key = 0; key < 500; ++key) store.Set(std::to_string(key), std::string(100, 'v'));
    }
    const std::string sound = m_folder.Read("save.db");
    // One file that was never a store and one that begins properly but breaks off halfway.
    const std::vector<std::string> damaged = {std::string(3000, '?'), sound.substr(0, sound.size() / 2)};

    for (const std::string& bytes : damaged) {
        m_folder.Write("save.db", bytes);
        CaptureStderr();
        {
            KeyValueStore store(m_folder.path);
            EXPECT_TRUE(store.All().empty());
            store.Set("fresh", 1);
        }
        EXPECT_THAT(GetCapturedStderr(), IsOneLineWith("cannot be read"));
        // The fresh store must itself be saved and readable. It closes at the end of the
        // statement, so the next pass can replace the file.
        EXPECT_EQ(KeyValueStore(m_folder.path).GetInt("fresh"), 1);
    }
    // Damaged files are numbered in turn, and the second must not overwrite the first.
    EXPECT_TRUE(m_folder.Read("save.db.damaged-1") == damaged[0]);
    EXPECT_TRUE(m_folder.Read("save.db.damaged-2") == damaged[1]);
}

TEST_F(StorageTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
    // An optional, so that the first store can be closed in the middle of the test.
    std::optional<KeyValueStore> first(std::in_place, m_folder.path);
    EXPECT_THROW(KeyValueStore{m_folder.path}, SaveInUse);
    first.reset();
    EXPECT_NO_THROW(KeyValueStore{m_folder.path});
}

TEST_F(StorageTest, AFullDiskIsReportedOnceAndCaughtUpWithLater) {
    // Redirected before the fork, so the child's messages land in the same capture.
    CaptureStderr();
    const int status = StatusOf(Fork([&] {
        KeyValueStore store(m_folder.path);
        store.Set("before", 1);
        store.Commit();

        // By default a write beyond the size limit kills the process with this signal; when it is
        // ignored the write fails with an error, much as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit = {.rlim_cur = 4096, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int frame = 1; frame <= 3; ++frame) {
            store.Set("during", frame);
            store.Commit();
        }
        limit.rlim_cur = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &limit);
        // Nothing was set since the last failure, so this commit must still know that it owes the
        // values of frame 3. The kill afterwards proves that the commit saved them and not the
        // destructor.
        store.Commit();
        return raise(SIGKILL);
    }));
    EXPECT_THAT(GetCapturedStderr(), IsOneLineWith("cannot be saved"));
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(KeyValueStore(m_folder.path).All(), (StoredValues{{"before", 1}, {"during", 3}}));
}

TEST_F(StorageTest, AReadOnlyFolderStillGivesItsProgress) {
    KeyValueStore(m_folder.path).Set("money", 5);
    fs::permissions(m_folder.path / "save.db", fs::perms(0444));
    fs::permissions(m_folder.path, fs::perms(0555));

    CaptureStderr();
    const int status = StatusOf(Fork([&] {
        constexpr uid_t kNobody = 65534;
        // Permission bits do not hold root back, so the child gives up its rights first.
        if (geteuid() == 0 && setuid(kNobody) != 0) return 1;  // root may write anywhere
        KeyValueStore store(m_folder.path);
        store.Set("money", store.GetInt("money") + 1);
        store.Commit();
        // The second failure must stay silent; the matcher below accepts one line only.
        store.Commit();
        return store.GetInt("money");
    }));
    EXPECT_THAT(GetCapturedStderr(), IsOneLineWith("cannot be saved"));
    // 5 was read from the file and 1 added in memory, so play goes on although nothing can be
    // saved.
    EXPECT_EQ(WEXITSTATUS(status), 6);
    // Gives write permission back, without which the files in the folder could not be removed.
    fs::permissions(m_folder.path, fs::perms::owner_all);
}

}  // namespace
}  // namespace kv
