// Starting from a damaged, missing, locked or foreign save, and the backups that make recovery
// possible.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveRecovery.h"
#include "platform/store/SqliteConnection.h"
#include "tests/platform/store/StoreTestFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::PreferenceStore;
using platform::SaveRecovery;
using storetest::joined;

// Searches the whole joined report, so a test needs neither the number nor the order of its
// messages.
bool contains(const std::vector<std::string>& report, const std::string& text) {
    return joined(report).find(text) != std::string::npos;
}

// Plays whole sessions through PreferenceStore::open to build up a save with its backups, then
// lets each test spoil some of the files and look at the store and the report of the next start.
// Every session writes its own number under "session", so that one integer tells which generation
// a file holds.
class SaveRecoveryTest : public ::testing::Test {
protected:
    // One play session: start, record which session it is, quit. Enough text that the file
    // spans many pages, so damage lands in the tables.
    void playSession(int number) {
        auto opened = PreferenceStore::open(save);
        ASSERT_NE(opened.store, nullptr) << joined(opened.report);
        EXPECT_TRUE(opened.report.empty()) << joined(opened.report);
        opened.store->setInt("session", number);
        // 200 texts of 100 bytes make some 20,000 bytes. The letter follows from the number and
        // wraps after 26: "odat5" is all 'f', "odat26" all 'a' again.
        for (int i = 0; i < 200; ++i) {
            opened.store->setString("odat" + std::to_string(i),
                                    std::string(100, static_cast<char>('a' + i % 26)));
        }
        ASSERT_TRUE(opened.store->commit()) << opened.store->lastError();
    }
    // Three sessions: the save holds session 3, bak1 session 2, bak2 session 1.
    void playThreeSessions() {
        // Each start copies the save as the last session left it. Start 2 puts session 1 into
        // bak1; start 3 moves that on to bak2 and puts session 2 into bak1.
        for (int number = 1; number <= 3; ++number) playSession(number);
        ASSERT_EQ(storetest::storedInt(bak(1), "session"), 2);
        ASSERT_EQ(storetest::storedInt(bak(2), "session"), 1);
    }
    fs::path bak(int generation) const { return SaveRecovery::backupPath(save, generation); }
    fs::path damaged(int number) const { return SaveRecovery::damagedPath(save, number); }
    // The report puts paths in double quotes; matching the closing one keeps "save.db" from
    // matching "save.db.bak1".
    std::string quoted(const fs::path& file) const {
        return std::string(1, '"').append(file.string()).append(1, '"');
    }

    storetest::TempDir dir;
    fs::path save = dir / "save.db";
};

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

// Each of these must lead to the same recovery, though SQLite sees them very differently: it takes
// an empty file, for instance, for a valid database without tables. The store must not accept a
// file just because SQLite opens it.
const Damage kDamages[] = {
    {"garbage over the tables", [](const fs::path& f) { storetest::scribble(f, 4096, 12288, 7); }},
    {"garbage over the header", [](const fs::path& f) { storetest::scribble(f, 0, 100, 8); }},
    {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
    {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
    {"a text file", [](const fs::path& f) { storetest::writeBytes(f, "coin=1000\ngem=30\n"); }},
    {"another program's database",
     [](const fs::path& f) {
         // Removed first, so that the statements build a new database instead of adding a table to
         // the save.
         fs::remove(f);
         storetest::execSql(f, "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('hello');");
     }},
    // SQLite then opens the file for reading only: the integrity check passes and every write fails.
    {"write version above 2 in the header",
     [](const fs::path& f) {
         std::string bytes = storetest::readBytes(f);
         bytes[18] = 3;
         storetest::writeBytes(f, bytes);
     }},
    // The quick check passes this; the key would read as "odat950".
    {"a flipped bit in a key",
     [](const fs::path& f) {
         std::string bytes = storetest::readBytes(f);
         const std::size_t at = bytes.find("odat150");
         ASSERT_NE(at, std::string::npos);
         // Index 4 is the '1' of "odat150": 0x31 with bit 0x08 flipped is 0x39, a '9'. The length
         // stays the same, so the record's structure is intact.
         bytes[at + 4] ^= 0x08;
         storetest::writeBytes(f, bytes);
     }},
    {"a wrong prefs table",
     [](const fs::path& f) {
         // The table keeps its name but has other columns, so checking only that it exists would
         // not be enough.
         storetest::execSql(f, "DROP TABLE prefs; CREATE TABLE prefs(key TEXT, v BLOB);");
     }},
};

TEST_F(SaveRecoveryTest, ADamagedSaveIsMovedAsideAndTheNewestGoodBackupRestored) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        // An empty folder for each case: a file moved aside in an earlier one would already hold
        // the name damaged(1), and old backups would change the generations.
        fs::remove_all(dir.path());
        fs::create_directory(dir.path());
        playThreeSessions();
        damage.apply(save);
        // Read before the open, which moves the file away.
        const std::string damagedBytes = storetest::readBytes(save);

        auto opened = PreferenceStore::open(save);
        ASSERT_NE(opened.store, nullptr) << joined(opened.report);
        // Session 3 was only in the damaged save, so the newest good state is session 2 in bak1.
        EXPECT_EQ(opened.store->getInt("session"), 2);
        EXPECT_EQ(opened.store->getString("odat5"), std::string(100, 'f'));
        const auto& report = opened.report;
        EXPECT_TRUE(contains(report, "The save " + quoted(save) + " is damaged")) << joined(report);
        EXPECT_TRUE(contains(report, "Moved the damaged save to " + quoted(damaged(1)))) << joined(report);
        EXPECT_TRUE(contains(report, "Restored the backup " + quoted(bak(1)))) << joined(report);
        EXPECT_EQ(storetest::readBytes(damaged(1)), damagedBytes) << "the damaged file is kept as it was";

        // The restored save must be fully usable: it takes a new write, and the next start finds
        // nothing to report. A file that opened for reading only would fail here.
        opened.store->setInt("session", 4);
        ASSERT_TRUE(opened.store->commit());
        opened.store.reset();
        auto again = PreferenceStore::open(save);
        EXPECT_TRUE(again.report.empty()) << joined(again.report);
        EXPECT_EQ(again.store->getInt("session"), 4);
    }
}

TEST_F(SaveRecoveryTest, ADamagedNewestBackupIsSkippedForTheOlderOne) {
    playThreeSessions();
    // With the save and bak1 both spoiled, bak2 with session 1 is the only good file left.
    storetest::scribble(save, 0, 100, 1);
    storetest::writeBytes(bak(1), "not a database either");
    auto opened = PreferenceStore::open(save);
    ASSERT_NE(opened.store, nullptr) << joined(opened.report);
    EXPECT_EQ(opened.store->getInt("session"), 1);
    EXPECT_TRUE(contains(opened.report, "The backup " + quoted(bak(1)) + " is unusable too"))
        << joined(opened.report);
    EXPECT_TRUE(contains(opened.report, "Restored the backup " + quoted(bak(2)))) << joined(opened.report);
}

TEST_F(SaveRecoveryTest, WithoutAGoodBackupAnEmptySaveStartsAndEveryDamagedFileIsKept) {
    playSession(1);  // a first session leaves no backup
    ASSERT_FALSE(fs::exists(bak(1)));
    // The second round finds damaged(1) taken and must count on to damaged(2) rather than
    // overwrite it. It also shows that the empty save started in the first round did not become a
    // backup.
    for (int number = 1; number <= 2; ++number) {
        SCOPED_TRACE(number);
        storetest::writeBytes(save, "damage " + std::to_string(number));
        auto opened = PreferenceStore::open(save);
        ASSERT_NE(opened.store, nullptr) << joined(opened.report);
        EXPECT_TRUE(opened.store->entries().empty());
        EXPECT_TRUE(contains(opened.report, "Moved the damaged save to " + quoted(damaged(number))))
            << joined(opened.report);
        EXPECT_TRUE(contains(opened.report,
                             "No good backup of " + quoted(save) + " was found: started an empty save"))
            << joined(opened.report);
    }
    EXPECT_EQ(storetest::readBytes(damaged(1)), "damage 1");
    EXPECT_EQ(storetest::readBytes(damaged(2)), "damage 2");
}

TEST_F(SaveRecoveryTest, AMissingSaveWithBackupsIsRestored) {
    // A start killed between moving a damaged save aside and restoring its backup leaves this.
    playThreeSessions();
    fs::remove(save);
    auto opened = PreferenceStore::open(save);
    ASSERT_NE(opened.store, nullptr) << joined(opened.report);
    // Backups beside a missing save mean a loss, not a first start, so bak1 with session 2 comes
    // back instead of an empty save.
    EXPECT_EQ(opened.store->getInt("session"), 2);
    EXPECT_TRUE(contains(opened.report, "The save " + quoted(save) + " is missing")) << joined(opened.report);
}

TEST_F(SaveRecoveryTest, EachStartKeepsTheTwoNewestGoodBackups) {
    for (int number = 1; number <= 5; ++number) {
        playSession(number);
        if (number >= 2) {
            // Start n copies what session n - 1 left. After the fifth start bak1 holds session 4
            // and bak2 session 3.
            EXPECT_EQ(storetest::storedInt(bak(1), "session"), number - 1);
        }
        if (number >= 3) {
            EXPECT_EQ(storetest::storedInt(bak(2), "session"), number - 2);
        }
    }
    EXPECT_FALSE(fs::exists(dir / "save.db.bak3"));
}

TEST_F(SaveRecoveryTest, AnUnusableNewestBackupIsReplacedWithoutPushingOutTheOlderOne) {
    playThreeSessions();
    storetest::writeBytes(bak(1), "garbage");
    auto opened = PreferenceStore::open(save);
    ASSERT_NE(opened.store, nullptr);
    EXPECT_TRUE(contains(opened.report, "The backup " + quoted(bak(1)) + " was unusable"))
        << joined(opened.report);
    // Shifting as usual would have moved the garbage into bak2 and lost session 1. Instead the
    // save's session 3 goes straight over bak1, and bak2 stays as it was.
    EXPECT_EQ(storetest::storedInt(bak(1), "session"), 3);
    EXPECT_EQ(storetest::storedInt(bak(2), "session"), 1);
}

TEST_F(SaveRecoveryTest, ASaveThatIsNotOursToReplaceIsLeftUntouched) {
    struct Case {
        const char* name;
        // Returns whatever must stay alive while the save is opened again.
        std::function<std::unique_ptr<PreferenceStore>(const fs::path&)> prepare;
        const char* expected;
    };
    // Both files are in good order, so treating them as damaged would throw away a save that a
    // newer game or a running copy still needs.
    const Case cases[] = {
        {"written by a newer version",
         [](const fs::path& save) {
             storetest::execSql(save, "UPDATE meta SET value = 2 WHERE key = 'format'");
             return nullptr;
         },
         "written by a newer version of the game"},
        {"open in a second copy of the game",
         [](const fs::path& save) { return PreferenceStore::open(save).store; }, "in use by another program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path());
        fs::create_directory(dir.path());
        playSession(1);
        // Kept in a variable until the end of the round: for the second case it is the store that
        // holds the save open. Dropped at once, it would release the save and the open below would
        // succeed.
        const auto holder = c.prepare(save);
        // Taken after `prepare`, which may itself change the file.
        const std::string before = storetest::readBytes(save);
        auto opened = PreferenceStore::open(save);
        EXPECT_EQ(opened.store, nullptr);
        EXPECT_TRUE(contains(opened.report, "Cannot open the save " + quoted(save))) << joined(opened.report);
        EXPECT_TRUE(contains(opened.report, c.expected)) << joined(opened.report);
        EXPECT_EQ(storetest::readBytes(save), before);
        EXPECT_FALSE(fs::exists(damaged(1)));
    }
}

TEST_F(SaveRecoveryTest, AFolderThatCannotHoldTheSaveIsReported) {
    storetest::writeBytes(dir / "file", "x");
    // In the first the folder doesn't exist; in the second its name belongs to an ordinary file.
    const fs::path places[] = {dir / "missing" / "save.db", dir / "file" / "save.db"};
    for (const fs::path& place : places) {
        auto opened = PreferenceStore::open(place);
        EXPECT_EQ(opened.store, nullptr);
        EXPECT_TRUE(contains(opened.report, "Cannot open the save " + quoted(place) + ": the folder"))
            << joined(opened.report);
    }
}

TEST_F(SaveRecoveryTest, BadEntriesAreNamedAndReadAsNeverWrittenAndKeptOutOfTheBackups) {
    playThreeSessions();
    // SQLite accepts these rows, so only the store's own checks can find them. The number in
    // "huge" is 2^40, far beyond a 32-bit integer, and "wordy" has a text in the same column.
    storetest::execSql(save,
                       "INSERT INTO prefs VALUES('alien', 9, 1, NULL, NULL);"
                       "INSERT INTO prefs VALUES('huge', 1, 1099511627776, NULL, NULL);"
                       "INSERT INTO prefs VALUES('wordy', 1, 'ten', NULL, NULL);");
    auto opened = PreferenceStore::open(save);
    ASSERT_NE(opened.store, nullptr);
    for (const char* key : {"alien", "huge", "wordy"}) {
        EXPECT_TRUE(contains(opened.report, "The save " + quoted(save) + " has a bad entry \"" + key + "\""))
            << joined(opened.report);
        EXPECT_FALSE(opened.store->hasKey(key));
    }
    // Bad entries cost only themselves: the rest of the save is used as it is, with no recovery
    // from a backup.
    EXPECT_EQ(opened.store->getInt("session"), 3);
    EXPECT_TRUE(contains(opened.report, "has 3 bad entries; it is not copied into the backups"))
        << joined(opened.report);
    // A normal start would have left sessions 3 and 2 here. Still finding 2 and 1 shows that the
    // backups were neither overwritten nor shifted.
    EXPECT_EQ(storetest::storedInt(bak(1), "session"), 2);
    EXPECT_EQ(storetest::storedInt(bak(2), "session"), 1);
}

// Every file in the folder with its bytes.
std::vector<std::string> folderContents(const fs::path& folder) {
    // Names are kept with the bytes, so a renamed file shows up as well as a changed one. Sorting
    // is needed because a directory is listed in no fixed order.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().filename().string() + ":" + storetest::readBytes(entry.path()));
    std::sort(files.begin(), files.end());
    return files;
}

// The system refusing writes (a write-protected file, a read-only disk) makes SQLite open the save
// for reading only. Tests run as root, who may write anyway, so the refusal is stood in for.
TEST_F(SaveRecoveryTest, ASaveTheSystemWillNotLetUsWriteIsReportedAndLeftAlone) {
    const SaveRecovery::Opener refuseWritingTheSave =
        [this](const fs::path& file, platform::SqliteConnection::Mode mode, platform::SqliteError& error) {
            // Only the save itself is held to reading; the other files open in the mode asked for.
            if (file == save) mode = platform::SqliteConnection::Mode::ReadOnly;
            return platform::SqliteConnection::open(file, mode, error);
        };
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "after a kill" : "after a clean exit");
        fs::remove_all(dir.path());
        fs::create_directory(dir.path());
        playThreeSessions();
        if (killed) {
            // Copied while the store is open, the files are what a kill leaves: the save and its log.
            auto open = PreferenceStore::open(save);
            // The commit goes into the write-ahead log, so session 4 may be there and not yet in
            // the save itself.
            open.store->setInt("session", 4);
            ASSERT_TRUE(open.store->commit());
            // Copied under other names because the open store is still using the real ones.
            fs::copy_file(save, dir / "k");
            fs::copy_file(save.string() + "-wal", dir / "k-wal");
            // Closing the last connection makes SQLite move the log into the save and delete it.
            // The copies therefore go back only afterwards, and both of them, since SQLite finds a
            // log by the save's name plus "-wal".
            open.store.reset();
            fs::rename(dir / "k", save);
            fs::rename(dir / "k-wal", save.string() + "-wal");
        }
        // The last step before the open, so any difference found later comes from the open itself.
        const std::vector<std::string> before = folderContents(dir.path());

        auto opened = PreferenceStore::open(save, refuseWritingTheSave);
        EXPECT_EQ(opened.store, nullptr);
        EXPECT_TRUE(contains(opened.report, "Cannot write the save " + quoted(save) + ": permission denied"))
            << joined(opened.report);
        // A refused write says nothing about the contents; calling it damage would move a good
        // save aside.
        EXPECT_FALSE(contains(opened.report, "damaged")) << joined(opened.report);
        // Compares the whole folder, so the backups and, after a kill, the log with session 4 must
        // be untouched too, and no extra file may be left behind.
        EXPECT_EQ(folderContents(dir.path()), before) << "nothing was moved, copied or rolled back";
    }
}

}  // namespace
