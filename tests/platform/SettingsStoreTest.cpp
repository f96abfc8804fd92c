/*
 * Puts FileSettingsStore through damaged files, full disks, blocked names and a killed process,
 * and checks what can still be read. A new store on the same path stands for the next run of the
 * game, because it starts from what is on disk. Log messages are caught in logged, so the tests
 * can count warnings as well as values. Every name the store uses beside its file, such as .backup
 * and .damaged, lies in a temporary folder or cannot be created at all.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "platform/desktop/DataFiles.h"
#include "platform/desktop/FileSettingsStore.h"

namespace {

class SettingsStoreTest : public testing::Test {
protected:
    // The sink writes to logged, so it is taken away here, before the members are destroyed.
    ~SettingsStoreTest() override { Log::Redirect(formerSink); }

    void Overwrite(const std::string& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

    // A whole run in small: load what is there, change one value, save.
    void SaveProgress(int progress) {
        FileSettingsStore store(path);
        store.SetInt("progress", progress);
        ASSERT_TRUE(store.Save());
    }
    // The tests save progress from 1 upwards, so -1 can only mean that nothing was found.
    int SavedProgress() { return FileSettingsStore(path).GetInt("progress", -1); }

    TemporaryFolder folder;
    // None of these folders exists yet; the first save has to make them.
    std::string path = folder.Path() + "/made/on/demand/settings.json";
    std::vector<std::string> logged;
    // Declared after logged, so that the list exists before the first message can reach it.
    Log::Sink formerSink = Log::Redirect([this](LogLevel, std::string_view message) { logged.emplace_back(message); });
};

// While it lives, no file of this process can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &former);
        // Only the soft limit is lowered. With the hard limit left alone, the destructor may raise
        // it again without special rights.
        const rlimit tiny{8, former.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        // The limit goes first and the handler second, so at no moment can a write past the limit
        // raise a signal that is no longer ignored.
        setrlimit(RLIMIT_FSIZE, &former);
        signal(SIGXFSZ, formerHandler);
    }

private:
    rlimit former{};
    // By default this signal ends the process; ignored, it lets the write fail with an error. As a
    // member initializer it runs before the constructor's body sets the limit.
    sighandler_t formerHandler = signal(SIGXFSZ, SIG_IGN);
};

TEST_F(SettingsStoreTest, SavedValuesComeBackExactlyAndUnsavedOnesDoNot) {
    FileSettingsStore store(path);
    store.SetInt("lowest", std::numeric_limits<int>::min());
    store.SetFloat("fraction", 0.3f);
    store.SetFloat("largest", std::numeric_limits<float>::max());
    store.SetString("text", "{\"é\": [1]}\n");
    // A lone 0xff is not valid UTF-8. It must not stop the save or harm the other values; what it
    // reads back as is left open.
    store.SetString("notUnicode", "\xff");
    store.SetInt("deleted", 1);
    store.DeleteKey("deleted");
    ASSERT_TRUE(store.Save());
    store.SetInt("unsaved", 1);

    const FileSettingsStore next(path);
    EXPECT_EQ(next.GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(next.GetFloat("fraction"), 0.3f);
    EXPECT_EQ(next.GetFloat("largest"), std::numeric_limits<float>::max());
    EXPECT_EQ(next.GetString("text"), "{\"é\": [1]}\n");
    EXPECT_FALSE(next.HasKey("deleted"));
    EXPECT_FALSE(next.HasKey("unsaved"));
    EXPECT_TRUE(logged.empty());
}

TEST_F(SettingsStoreTest, WrongTypedAndOutOfRangeValuesReadAsTheDefault) {
    // Makes the folders, which Overwrite cannot do.
    SaveProgress(1);
    // 2147483648 is one more than the largest int but fits a float, so "big" is missing from the
    // second loop. 1e300 is too large for both.
    Overwrite(path, R"({"text": "7", "half": 0.5, "big": 2147483648, "huge": 1e300, "flag": true, "list": [1],
                        "none": null, "whole": 2})");
    const FileSettingsStore store(path);
    for (const char* key : {"text", "half", "big", "huge", "flag", "list", "none"}) {
        EXPECT_EQ(store.GetInt(key, 42), 42) << key;
    }
    for (const char* key : {"text", "huge", "flag", "list", "none"}) EXPECT_EQ(store.GetFloat(key, 42), 42) << key;
    EXPECT_EQ(store.GetString("whole", "default"), "default");
    // A whole number is good enough for a float, while 0.5 is refused as an int above.
    EXPECT_EQ(store.GetFloat("whole"), 2);
}

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideAndTheLastSaveIsUsed) {
    // Empty, cut off, binary, and valid JSON that is no object. The length 8 is given because the
    // text starts with a zero byte, which would otherwise end it. The last is nested so deeply
    // that a parser calling itself for each bracket could exhaust the stack.
    const std::string damages[] = {
        "", R"({"progress": 1)", std::string("\0\xff\xfe junk", 8), "[1, 2]", "7", std::string(200'000, '['),
    };
    int progress = 0;
    for (const std::string& damage : damages) {
        SaveProgress(++progress);
        Overwrite(path, damage);
        logged.clear();
        EXPECT_EQ(SavedProgress(), progress);
        EXPECT_EQ(DataFiles::Read(path + ".damaged"), damage);
        // The second read finds the same value without a second warning, so the first has dealt
        // with the damage.
        EXPECT_EQ(SavedProgress(), progress);
        EXPECT_EQ(logged.size(), 1u);
    }
}

TEST_F(SettingsStoreTest, ARunOfDamagedFilesKeepsTheLatestFewAndNeverWritesOverOne) {
    const auto damagedCopies = [this] {
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
            if (entry.path().filename().string().find("damaged") != std::string::npos) copies.push_back(entry.path());
        }
        return copies;
    };
    // The newest copy has no number and the next is .1, so the last of the copies kept carries
    // their count minus one.
    const std::string oldest = path + ".damaged." + std::to_string(DataFiles::DamagedCopiesKept - 1);
    for (int run = 1; run <= DataFiles::DamagedCopiesKept + 2; ++run) {
        SaveProgress(run);
        Overwrite(path, "damaged in run " + std::to_string(run));
        // Reading is what sets the damaged file aside, so the copies are counted after it.
        EXPECT_EQ(SavedProgress(), run);
        EXPECT_EQ(damagedCopies().size(), std::min(run, DataFiles::DamagedCopiesKept));
    }
    const int lastRun = DataFiles::DamagedCopiesKept + 2;
    EXPECT_EQ(DataFiles::Read(path + ".damaged"), "damaged in run " + std::to_string(lastRun));
    EXPECT_EQ(DataFiles::Read(path + ".damaged.1"), "damaged in run " + std::to_string(lastRun - 1));
    // With three copies kept there are five runs, and the copies left are those of runs 5, 4 and
    // 3.
    EXPECT_EQ(DataFiles::Read(oldest), "damaged in run 3");

    // Where the oldest name is held by something that cannot go, one copy fewer is kept, never the newest, and the game
    // goes on from its last save all the same.
    std::filesystem::remove(oldest);
    std::filesystem::create_directories(oldest + "/in/the/way");
    SaveProgress(8);
    Overwrite(path, "damaged once more");
    EXPECT_EQ(SavedProgress(), 8);
    EXPECT_EQ(DataFiles::Read(path + ".damaged"), "damaged once more");
    // The copy of the last run moved up by one name. The one before it had nowhere to go and was
    // given up.
    EXPECT_EQ(DataFiles::Read(path + ".damaged.1"), "damaged in run " + std::to_string(lastRun));
    EXPECT_TRUE(std::filesystem::exists(oldest + "/in/the/way"));

    // Where no name is free, the file cannot be kept, and the warning says so.
    for (const std::string& aside : {path + ".damaged", path + ".damaged.1"}) {
        std::filesystem::remove(aside);
        std::filesystem::create_directories(aside + "/in/the/way");
    }
    SaveProgress(9);
    Overwrite(path, "lost");
    logged.clear();
    EXPECT_EQ(SavedProgress(), 9);
    EXPECT_THAT(logged, testing::ElementsAre(path + " is damaged and cannot be kept"));
}

TEST_F(SettingsStoreTest, StartsAfreshWhenNothingIsLeft) {
    SaveProgress(3);
    Overwrite(path, "junk");
    // With the backup damaged too, there is nothing to fall back on, and the default is returned.
    Overwrite(path + ".backup", "junk");
    EXPECT_EQ(SavedProgress(), -1);
    SaveProgress(4);
    EXPECT_EQ(SavedProgress(), 4);
}

TEST_F(SettingsStoreTest, AFullDiskIsReportedOnceAndLosesNothing) {
    SaveProgress(3);
    FileSettingsStore store(path);
    store.SetInt("progress", 4);
    {
        const FullDisk fullDisk;
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Save());
        // A failed save must leave the former file whole.
        EXPECT_EQ(SavedProgress(), 3);
    }
    EXPECT_EQ(logged.size(), 1u);
    // The value that could not be saved stays in memory, so the next save can still write it.
    EXPECT_EQ(store.GetInt("progress"), 4);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SavedProgress(), 4);
}

TEST_F(SettingsStoreTest, EachCauseOfARunOfFailedSavesIsReportedOnce) {
    FileSettingsStore store(path);
    int progress = 0;
    const auto save = [&store, &progress] {
        // A new value for each attempt, so that there is always something to write.
        store.SetInt("progress", ++progress);
        return store.Save();
    };
    const auto saveOften = [&save] {
        for (int attempt = 0; attempt < 30; ++attempt) EXPECT_FALSE(save());
    };
    const std::string folder = std::filesystem::path(path).parent_path();
    std::filesystem::create_directories(path);  // where the file should be

    saveOften();
    EXPECT_EQ(logged.size(), 1u);
    {
        const FullDisk fullDisk;
        saveOften();
    }
    EXPECT_EQ(logged.size(), 2u);
    saveOften();  // the first cause, heard in this run already
    EXPECT_EQ(logged.size(), 2u);

    std::filesystem::remove(path);
    // A save that works ends the run of failures; after it, every cause counts as new.
    EXPECT_TRUE(save());
    EXPECT_TRUE(save());
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "a file where the folder should be";
    saveOften();
    std::filesystem::remove(folder);
    EXPECT_TRUE(save());
    const int lastSaved = progress;
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);  // the first cause again, now in a new run
    saveOften();

    // In order: a folder in place of the file, the full disk, a file in place of the folder, and
    // the first cause once more.
    ASSERT_EQ(logged.size(), 4u) << testing::PrintToString(logged);
    EXPECT_EQ(std::set(logged.begin(), logged.begin() + 3).size(), 3u) << testing::PrintToString(logged);
    EXPECT_EQ(logged[3], logged[0]);
    for (const std::string& warning : logged) EXPECT_THAT(warning, testing::StartsWith("cannot save " + path + ": "));
    // Nothing is left under the store's own name now, so the value comes from the backup. It must
    // be the last one saved, not one of the thirty that failed after it.
    std::filesystem::remove(path);
    EXPECT_EQ(SavedProgress(), lastSaved);
}

TEST_F(SettingsStoreTest, ABackupThatCannotBeSavedIsReportedOnceUntilItCanBeAgain) {
    SaveProgress(1);
    FileSettingsStore store(path);
    int progress = 1;
    const auto saveOften = [&store, &progress] {
        for (int attempt = 0; attempt < 30; ++attempt) {
            store.SetInt("progress", ++progress);
            // Save still succeeds without its backup, since the settings themselves are written.
            EXPECT_TRUE(store.Save());
        }
    };
    const std::string backup = path + ".backup";
    for (int failure = 0; failure < 2; ++failure) {
        std::filesystem::remove(backup);
        std::filesystem::create_directories(backup + "/in the way");
        saveOften();
        EXPECT_THAT(logged, testing::ElementsAre(testing::StartsWith("cannot save " + backup + ": ")))
            << "in failure " << failure;
        logged.clear();

        std::filesystem::remove_all(backup);
        saveOften();
        // Once the way is free, the backup catches up with the file by itself.
        EXPECT_EQ(DataFiles::Read(backup), DataFiles::Read(path));
        EXPECT_THAT(logged, testing::IsEmpty());
    }
}

TEST_F(SettingsStoreTest, ADamagedFileOnAFullDiskStillLosesNothing) {
    SaveProgress(3);
    Overwrite(path, "junk");
    const FullDisk fullDisk;
    // Hardly anything can be written here, so the first read must not use up what the second one
    // needs.
    EXPECT_EQ(SavedProgress(), 3);
    EXPECT_EQ(SavedProgress(), 3);
}

TEST_F(SettingsStoreTest, WorksWithoutAFolderItCanWrite) {
    // /dev/null is no folder, so nothing can be created below it, whoever runs the test.
    FileSettingsStore store("/dev/null/settings.json");
    store.SetInt("progress", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("progress"), 1);
}

// Runs in the child process. A number goes into the pipe only after its Save has returned true, so
// whatever the parent reads there was finished. The long text makes a save take time, and the
// number at its end ties it to the progress saved with it. _exit leaves without running the
// cleanup inherited from the test program.
[[noreturn]] void SaveUntilKilled(const std::string& path, int reportPipe) {
    FileSettingsStore store(path);
    for (int progress = store.GetInt("progress") + 1;; ++progress) {
        store.SetInt("progress", progress);
        store.SetString("bulk", std::string(100'000, 'x') + std::to_string(progress));
        if (!store.Save() || write(reportPipe, &progress, sizeof progress) < 0) _exit(1);
    }
}

TEST_F(SettingsStoreTest, BeingKilledWhileSavingLosesNoFinishedSave) {
    for (int round = 0; round < 25; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(path, reports[1]);
        // While the parent held this end open, the reading loop below would never come to an end.
        close(reports[1]);

        int finished = 0;
        // Waits for the first finished save, so that there is something to lose.
        ASSERT_GT(read(reports[0], &finished, sizeof finished), 0);
        // From 0 to 24 * 170 = 4080 microseconds, so the kills fall at different points of a save.
        usleep(round * 170);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &finished, sizeof finished) > 0) continue;
        close(reports[0]);

        const FileSettingsStore store(path);
        // May be greater: the child can die after a save but before reporting it, so 7 may be
        // stored when 6 was the last number heard.
        EXPECT_GE(store.GetInt("progress"), finished);
        // Both values must stem from the same save, never one from each of two.
        EXPECT_TRUE(store.GetString("bulk").ends_with('x' + std::to_string(store.GetInt("progress"))));
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

}  // namespace
