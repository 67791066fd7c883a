#include "engine/platform/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/core/files.h"
#include "support/engine/engine_test.h"
#include "support/engine/temporary_folder.h"

namespace zv {
namespace {

using namespace Preferences;

class Saves : protected TemporaryFolder, public EngineTest {
protected:
    Saves() { Relaunch(); }
    void Relaunch() { Restart({.dataDirectory = path()}); }
    std::string file() const { return path() + "/save.db"; }
};

TEST_F(Saves, ValuesKeepTheirTypesAcrossARestart) {
    SetInt("coins", 7);
    SetFloat("fill", 90);
    SetText("it's", "12");
    SetInt("gone", 1);
    Step();
    Delete("gone");
    Relaunch();
    EXPECT_EQ(GetInt("coins"), 7);
    EXPECT_EQ(GetFloat("fill"), 90);
    EXPECT_EQ(GetText("it's"), "12");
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
        for (int frame = writer == 0 ? GetInt("key0") + 1 : 0; writer == 0; ++frame) {
            for (int key = 0; key < kKeys; ++key) SetInt(fmt::format("key{}", key), frame);
            Step();
            if (write(finishedFrames[1], &frame, sizeof frame) < 0) _exit(1);
        }
        close(finishedFrames[1]);
        int lastFinished = 0;
        ASSERT_GT(read(finishedFrames[0], &lastFinished, sizeof lastFinished), 0);
        usleep(random.Range(0, 2000));
        ::kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(finishedFrames[0], &lastFinished, sizeof lastFinished) > 0) continue;
        close(finishedFrames[0]);

        ASSERT_GE(GetInt("key0"), lastFinished);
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
        if (frame % 100 == 0) largest = std::max(largest, std::filesystem::file_size(file() + "-wal"));
    }
    EXPECT_LT(largest, 6'000'000u);
    Relaunch();
    EXPECT_EQ(GetInt("PAINTSKIP"), kFrames);
}

TEST_F(Saves, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
    for (const char* aside : {".damaged", ".damaged-2"}) {
        SetText("long", std::string(20000, 'x'));
        Relaunch();
        std::filesystem::resize_file(file(), aside == std::string(".damaged") ? 5000 : 50);
        EXPECT_FALSE(Has("long"));
        EXPECT_TRUE(std::filesystem::exists(file() + aside));
    }
    EXPECT_TRUE(Logged("damaged"));
}

TEST_F(Saves, AFullDiskIsReportedOnceAndKeepsTheLastGoodSave) {
    SetInt("coins", 1);
    Step();
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit full{40000, original.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    SetInt("coins", 2);
    SetText("long", std::string(100000, 'x'));
    RunFor(12);
    EXPECT_EQ(GetInt("coins"), 2);
    Relaunch();
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(GetInt("coins"), 1);
}

TEST_F(Saves, AFolderThatCannotBeMadeStillLetsTheGameRun) {
    AppendToFile(path() + "/file", "in the way");
    Restart({.dataDirectory = path() + "/file/saves"});
    SetInt("coins", 3);
    RunFor(6);
    EXPECT_EQ(GetInt("coins"), 3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be saved")));
}

}  // namespace
}  // namespace zv
