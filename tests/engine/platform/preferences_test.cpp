/*
 * Tests that saved values outlive restarts, kills, damage, full disks, read-only folders and a
 * second running copy. Relaunch restarts the engine on the test's folder, so that later reads have
 * to come from the file and not from memory. Failures show in two ways, as logged errors and as
 * notices for the player, and the tests count both, since a lasting fault must not be repeated.
 * The conditions are real ones, made with file size limits, dropped privileges and forked
 * processes that wait for each other through pipes.
 */
#include "engine/platform/preferences.h"

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <limits>

#include "engine/core/files.h"
#include "support/engine/engine_test.h"
#include "support/engine/temporary_folder.h"

namespace zv {
namespace {

using namespace Preferences;

// The folder is the first base, so it is made before the engine and removed after it.
class Saves : protected TemporaryFolder, public EngineTest {
protected:
    Saves() { Relaunch(); }
    void Relaunch() { Restart({.dataDirectory = path()}); }
    std::string file() const { return path() + "/save.db"; }
};

std::vector<std::string> TakeNotices() {
    std::vector<std::string> notices;
    while (std::optional<std::string> notice = TakeNotice()) notices.push_back(std::move(*notice));
    return notices;
}

/// Lets this process write files of at most that many bytes, as a disk with that much room would.
void LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers the soft limit alone, so it can be raised again later; RLIM_INFINITY then means as
    // far as the hard limit allows.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    // Writing past the limit raises this signal, which would end the process; when it is ignored,
    // the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// Takes every privilege from this process, so that even a superuser meets the permissions of a file as its owner does.
bool DropPrivileges() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the call reads two of these structures, and zeroes in both clear the effective,
    // permitted and inheritable sets.
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    return syscall(SYS_capset, &header, none) == 0;
}

/// One end of a pipe that a process waits on until the other process has got so far.
struct Signal {
    // Has to be made before the fork, so that both processes share the pipe. If there is no pipe,
    // Give and Await fail on the -1 and end the process.
    Signal() {
        if (pipe(ends) != 0) ends[0] = ends[1] = -1;
    }
    void Give() const {
        // The byte stays in the pipe until it is read, so a signal given before the other side
        // waits is not lost.
        const char sent = 1;
        if (write(ends[1], &sent, 1) != 1) _exit(2);
    }
    void Await() const {
        char received = 0;
        if (read(ends[0], &received, 1) != 1) _exit(2);
    }
    int ends[2];
};

TEST_F(Saves, ValuesKeepTheirTypesAcrossARestart) {
    SetInt("coins", 7);
    SetFloat("fill", 90);
    SetText("it's", "12");
    SetInt("gone", 1);
    Step();
    // The key was stored by the step above, and no step follows, so the deletion has to reach the
    // file during the relaunch.
    Delete("gone");
    Relaunch();
    EXPECT_EQ(GetInt("coins"), 7);
    EXPECT_EQ(GetFloat("fill"), 90);
    EXPECT_EQ(GetText("it's"), "12");
    // The text looks like a number, but it was stored as text and so gives the fallback.
    EXPECT_EQ(GetInt("it's", -1), -1);
    EXPECT_FALSE(Has("gone"));

    DeleteAll();
    Relaunch();
    EXPECT_FALSE(Has("coins"));
}

TEST_F(Saves, AKillLosesAtMostTheFrameInProgressAndNeverHalfOfOne) {
    constexpr int kKeys = 20;
    Generator random;
    for (int kill = 0; kill < 200; ++kill) {
        Relaunch();
        int finishedFrames[2];
        ASSERT_EQ(pipe(finishedFrames), 0);
        const pid_t writer = fork();
        // Runs in the child alone, and without end: the condition tests the process, not the
        // frame. It counts on from the last saved frame.
        for (int frame = writer == 0 ? GetInt("key0") + 1 : 0; writer == 0; ++frame) {
            for (int key = 0; key < kKeys; ++key) SetInt(fmt::format("key{}", key), frame);
            Step();
            if (write(finishedFrames[1], &frame, sizeof frame) < 0) _exit(1);
        }
        // Unless the parent closes its own writing end, the draining loop below would never see
        // the end of the pipe.
        close(finishedFrames[1]);
        int lastFinished = 0;
        ASSERT_GT(read(finishedFrames[0], &lastFinished, sizeof lastFinished), 0);
        usleep(random.Range(0, 2000));
        ::kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(finishedFrames[0], &lastFinished, sizeof lastFinished) > 0) continue;
        close(finishedFrames[0]);

        // The kill may fall between saving a frame and reporting it: with 57 reported, the file
        // may hold 58, but never 56.
        ASSERT_GE(GetInt("key0"), lastFinished);
        // The keys are written together in one frame, so a differing one would mean that half a
        // frame was saved.
        for (int key = 1; key < kKeys; ++key) ASSERT_EQ(GetInt(fmt::format("key{}", key)), GetInt("key0"));
    }
    EXPECT_FALSE(Logged("damaged"));
}

TEST_F(Saves, SavingEveryFrameKeepsTheWriteAheadLogSmall) {
    constexpr int kFrames = 5000;
    std::uintmax_t largest = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
        SetInt("PAINTSKIP", frame);
        Step();
        // Sampled during the run, since the log may shrink or vanish once the save is closed.
        if (frame % 100 == 0) largest = std::max(largest, std::filesystem::file_size(file() + "-wal"));
    }
    EXPECT_LT(largest, 6'000'000u);
    Relaunch();
    EXPECT_EQ(GetInt("PAINTSKIP"), kFrames);
}

TEST_F(Saves, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
    // The second round finds the first name taken, so the new damaged file needs another and must
    // not replace the old one.
    for (const char* aside : {".damaged", ".damaged-2"}) {
        SetText("long", std::string(20000, 'x'));
        Relaunch();
        // Cuts the file before this launch has read from it. 5000 bytes keep the header but lose
        // most of the text; 50 end within SQLite's header of 100 bytes.
        std::filesystem::resize_file(file(), aside == std::string(".damaged") ? 5000 : 50);
        EXPECT_FALSE(Has("long"));
        EXPECT_TRUE(std::filesystem::exists(file() + aside));
        EXPECT_THAT(TakeNotices(),
                    testing::ElementsAre(
                        fmt::format("Your save was damaged and kept aside as save.db{}; a new game starts.", aside)));
    }
    EXPECT_TRUE(Logged("damaged"));
}

TEST_F(Saves, AFullDiskIsReportedOnceAndKeepsTheLastGoodSave) {
    SetInt("coins", 1);
    Step();
    LimitFileSize(40000);
    SetInt("coins", 2);
    // Falls in the same frame as the new coins. The text cannot fit, so the coins must not be
    // saved without it.
    SetText("long", std::string(100000, 'x'));
    RunFor(12);
    EXPECT_EQ(GetInt("coins"), 2);
    EXPECT_THAT(TakeNotices(), testing::ElementsAre("Progress cannot be saved while the disk is full."));
    // Comes before the limit is lifted, so the attempt on closing fails as well and the file keeps
    // the earlier coins.
    Relaunch();
    LimitFileSize(RLIM_INFINITY);

    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(GetInt("coins"), 1);
}

// Whether the disk was full from the start, with or without a save on it, or filled in play, the progress is written
// once there is room.
TEST_F(Saves, AFullDiskIsWrittenAgainOnceThereIsRoom) {
    enum Start { kFullWithoutASave, kFullWithASave, kRoomy };
    for (const Start start : {kFullWithoutASave, kFullWithASave, kRoomy}) {
        SCOPED_TRACE(start);
        std::filesystem::remove_all(path());
        std::filesystem::create_directories(path());
        if (start == kFullWithASave) {
            Relaunch();
            SetInt("level", 4);
            Relaunch();
        }
        if (start != kRoomy) LimitFileSize(0);
        Relaunch();
        EXPECT_EQ(GetInt("level"), start == kFullWithASave ? 4 : 0);
        SetInt("coins", 1);
        Step();
        // For the roomy start this is where the disk fills, after one frame has been saved.
        LimitFileSize(0);
        SetText("long", std::string(100000, 'x'));
        RunFor(100);
        LimitFileSize(RLIM_INFINITY);
        SetInt("coins", 2);
        // Leaves time for another attempt, since writing is not expected to resume at once.
        RunFor(60);
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_EQ(TakeNotices().size(), 1u);

        Relaunch();
        EXPECT_EQ(GetInt("coins"), 2);
        EXPECT_EQ(GetText("long").size(), 100000u);
        EXPECT_EQ(GetInt("level"), start == kFullWithASave ? 4 : 0);
    }
}

TEST_F(Saves, NumbersBeyondWhatTheGameHoldsReadAsTheNearestOnes) {
    // Makes the engine create the file and its table, which the insert below needs.
    SetInt("made", 1);
    Relaunch();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database,
                           "INSERT INTO preferences VALUES ('low', -1000000000000000000), ('high', 4294967796), "
                           "('far', 1e308), ('near', -1e308)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    Relaunch();
    EXPECT_EQ(GetInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(GetInt("high"), std::numeric_limits<int>::max());
    EXPECT_EQ(GetFloat("far"), std::numeric_limits<float>::max());
    EXPECT_EQ(GetFloat("near"), std::numeric_limits<float>::lowest());
}

TEST_F(Saves, AFolderThatCannotBeWrittenStillShowsItsSave) {
    namespace fs = std::filesystem;
    SetInt("coins", 7);
    // Lets go of the folder before its permissions change and the process forks.
    Restart();
    // Its owner may read it but not write it, and nobody may add a file beside it.
    fs::permissions(file(), fs::perms(0444));
    fs::permissions(path(), fs::perms(0555));
    const pid_t reader = fork();
    if (reader == 0) {
        // Privileges cannot be taken back, so they are dropped in the child, and the parent can
        // still restore the folder.
        if (!DropPrivileges()) _exit(2);
        Relaunch();
        const bool isShown = GetInt("coins") == 7;
        SetInt("coins", 8);
        RunFor(6);
        const std::vector<std::string> errors = TakeErrors();
        const std::vector<std::string> notices = TakeNotices();
        const bool isTold = notices.size() == 1 && notices[0].starts_with("Progress cannot be saved: ");
        // An expectation that failed in the child would not reach the parent's results, so the
        // verdict travels as the exit status.
        _exit(isShown && isTold && errors.size() == 1 && errors[0].find("cannot be saved") != std::string::npos ? 0
                                                                                                                : 1);
    }
    int status = 0;
    waitpid(reader, &status, 0);
    fs::permissions(path(), fs::perms(0700));
    fs::permissions(file(), fs::perms(0600));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Relaunch();
    EXPECT_EQ(GetInt("coins"), 7);
}

TEST_F(Saves, ASecondCopyOnTheSameFolderSaysSoAndWritesNothing) {
    Restart();
    // The signals keep this order: the first copy saves 10, the second reads it, the first saves
    // 15, the second tries to write and closes, and then the first ends.
    const Signal firstHasSaved, secondHasRead, firstHasSavedAgain;
    const pid_t first = fork();
    if (first == 0) {
        Relaunch();
        SetInt("coins", 10);
        Step();
        firstHasSaved.Give();
        secondHasRead.Await();
        SetInt("coins", 15);
        Step();
        firstHasSavedAgain.Give();
        // Stays alive, holding the save, until the second copy has made its attempt and closed.
        secondHasRead.Await();
        _exit(0);
    }
    firstHasSaved.Await();
    Relaunch();
    EXPECT_EQ(GetInt("coins"), 10);
    EXPECT_THAT(TakeNotices(),
                testing::ElementsAre("Progress cannot be saved: another copy of the game is using this save."));
    secondHasRead.Give();
    firstHasSavedAgain.Await();
    // Whether this adds to 10 or to 15, the result must not replace the 15 in the file.
    SetInt("coins", GetInt("coins") + 1);
    Step();
    Restart();
    secondHasRead.Give();
    waitpid(first, nullptr, 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Another copy of the game is using")));

    // With the first copy gone the save is free again, so this launch may write.
    Relaunch();
    EXPECT_EQ(GetInt("coins"), 15);
    SetInt("coins", 16);
    Relaunch();
    EXPECT_EQ(GetInt("coins"), 16);
}

TEST_F(Saves, AFolderThatCannotBeMadeStillLetsTheGameRun) {
    // A plain file stands where a folder is needed, so making the folder fails even for a
    // superuser.
    AppendToFile(path() + "/file", "in the way");
    Restart({.dataDirectory = path() + "/file/saves"});
    SetInt("coins", 3);
    RunFor(6);
    EXPECT_EQ(GetInt("coins"), 3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be saved")));
    EXPECT_THAT(TakeNotices(), testing::ElementsAre(testing::StartsWith("Progress cannot be saved: ")));
}

}  // namespace
}  // namespace zv
