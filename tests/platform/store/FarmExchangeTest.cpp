// Moving a farm through a farm file: what goes out comes back bit for bit, a bad file is refused
// before anything is touched, and a process killed during an import leaves one whole farm.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/store/FarmExchange.h"
#include "tests/platform/store/StoreTestFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::FarmExchange;
using platform::FarmFile;
using platform::FarmFileProblem;
using platform::PrefEntry;
using platform::PreferenceStore;
using storetest::joined;
using storetest::TempDir;

// A null store is reported but still returned, since EXPECT does not leave the function.
std::unique_ptr<PreferenceStore> openStore(const fs::path& save) {
    auto opened = PreferenceStore::open(save);
    EXPECT_NE(opened.store, nullptr) << joined(opened.report);
    return std::move(opened.store);
}

// Floats compared by their bits, so NaN and -0 count too.
std::string bitsOf(const std::vector<PrefEntry>& entries) {
    std::string out;
    for (const PrefEntry& e : entries) {
        // The type name is part of each line, so an int and a float whose bits print as the same
        // number still differ.
        out += e.key + "=" + platform::prefTypeName(platform::prefTypeOf(e.value)) + ":";
        if (const auto* i = std::get_if<std::int32_t>(&e.value)) out += std::to_string(*i);
        if (const auto* f = std::get_if<float>(&e.value)) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, f, sizeof bits);
            out += std::to_string(bits);
        }
        if (const auto* s = std::get_if<std::string>(&e.value)) out += *s;
        out += "\n";
    }
    return out;
}

// The values are ones a text format easily loses: both ends of the int range, 0.1f, the smallest
// denormal, NaN, an infinity, the word null as a string, quotes, control characters, multibyte
// text and an empty string. Nothing is committed here; a test that needs the values on disk
// commits afterwards.
void fillFarm(PreferenceStore& store) {
    store.setInt("coin", 1234);
    store.setInt("Diamod", 7);
    store.setInt("lowest", std::numeric_limits<std::int32_t>::min());
    store.setInt("highest", std::numeric_limits<std::int32_t>::max());
    store.setFloat("volumemusic", 0.1f);
    store.setFloat("volumesound", 0.75f);
    store.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.setFloat("big", std::numeric_limits<float>::max());
    store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.setFloat("inf", -std::numeric_limits<float>::infinity());
    store.setString("ttpets3", "null");
    // The space after \x01 also ends the hex escape, which would otherwise swallow any hex digits
    // behind it.
    store.setString("name", "Nông trại \"vui\" \\ \n\t\x01 🐄");
    store.setString("empty", "");
}

// Builds a file whose checksum and length match the body, so an import can only object to the
// version or to what the body says. The header line holds the magic, the version, the checksum as
// eight hex digits and the body's size in bytes; the body {"entries":[]} gives a size of 14.
std::string farmFileWithBody(const std::string& body, int version = FarmFile::kFormatVersion) {
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", FarmFile::crc32(body));
    return std::string(FarmFile::kMagic) + " " + std::to_string(version) + " " + crc + " " +
           std::to_string(body.size()) + "\n" + body;
}

TEST(FarmExchangeTest, ExportThenImportOnAFreshFolderGivesTheSameValuesBitForBit) {
    TempDir from, to;
    auto source = openStore(from / "save.db");
    fillFarm(*source);
    ASSERT_TRUE(source->commit());
    const FarmExchange::Result exported = FarmExchange::exportFarm(*source, from / "farm.farm");
    ASSERT_TRUE(exported.ok) << exported.message;

    auto target = openStore(to / "save.db");
    // The target starts with a different coin and a key the source lacks. An import that merged
    // instead of replacing would leave onlyHere behind and fail the comparison.
    target->setInt("coin", 5);
    target->setInt("onlyHere", 1);
    ASSERT_TRUE(target->commit());
    const FarmExchange::Result imported = FarmExchange::importFarm(*target, from / "farm.farm");
    ASSERT_TRUE(imported.ok) << imported.message << "\n" << joined(imported.report);
    EXPECT_EQ(bitsOf(target->entries()), bitsOf(source->entries()));
    // Closing the store first makes the next comparison read what reached the disk, not what the
    // open store remembers.
    target.reset();
    EXPECT_EQ(bitsOf(openStore(to / "save.db")->entries()), bitsOf(source->entries())) << "after a restart";
}

TEST(FarmExchangeTest, TheReplacedFarmIsKeptAndCanBeImportedBack) {
    TempDir from, to;
    auto source = openStore(from / "save.db");
    source->setInt("coin", 900);
    // No commit is called before this, so the export has to carry values that are only set.
    ASSERT_TRUE(FarmExchange::exportFarm(*source, from / "farm.farm").ok);
    auto target = openStore(to / "save.db");
    target->setInt("coin", 5);
    target->setString("mine", "yes");
    // These values are not committed either, and the copy kept by the import must still contain
    // them.
    const std::string before = bitsOf(target->entries());

    ASSERT_TRUE(FarmExchange::importFarm(*target, from / "farm.farm").ok);
    EXPECT_EQ(target->getInt("coin"), 900);
    // The kept copy is itself a farm file, so undoing an import is simply another import.
    const FarmExchange::Result restored =
        FarmExchange::importFarm(*target, FarmExchange::beforeImportPath(*target));
    ASSERT_TRUE(restored.ok) << restored.message;
    EXPECT_EQ(bitsOf(target->entries()), before);
}

// One way to spoil a farm file, with the problem kind the import must report and a piece of text
// its message must contain.
struct BadFile {
    const char* name;
    FarmFileProblem::Kind kind;
    const char* reasonHas;
    // Turns a good farm file at `file` into a bad one.
    void (*spoil)(const fs::path& file);
};

const BadFile kBadFiles[] = {
    {"truncated", FarmFileProblem::Kind::Truncated, "cut short",
     [](const fs::path& f) {
         // The header still promises the full length, which is how a short file is told from a
         // damaged one.
         const std::string bytes = storetest::readBytes(f);
         storetest::writeBytes(f, bytes.substr(0, bytes.size() - 10));
     }},
    {"one byte flipped", FarmFileProblem::Kind::Damaged, "checksum",
     [](const fs::path& f) {
         std::string bytes = storetest::readBytes(f);
         // Flipping one bit leaves the length right, so only the checksum can give the change
         // away. The 20th byte from the end lies in the body, not in the header.
         bytes[bytes.size() - 20] = static_cast<char>(bytes[bytes.size() - 20] ^ 0x01);
         storetest::writeBytes(f, bytes);
     }},
    {"future version", FarmFileProblem::Kind::NewerFormat, "newer version",
     [](const fs::path& f) { storetest::writeBytes(f, farmFileWithBody("{\"entries\":[]}", 2)); }},
    {"key of the wrong type", FarmFileProblem::Kind::BadEntry, "\"coin\"",
     [](const fs::path& f) {
         // Checksum and length are right here, so the refusal has to come from the entry, and the
         // message must name its key.
         storetest::writeBytes(
             f, farmFileWithBody(R"({"entries":[{"key":"coin","type":"int","value":"lots"}]})"));
     }},
    {"int out of range", FarmFileProblem::Kind::BadEntry, "32-bit",
     [](const fs::path& f) {
         // One more than the largest 32-bit int, 2147483647.
         storetest::writeBytes(
             f, farmFileWithBody(R"({"entries":[{"key":"coin","type":"int","value":2147483648}]})"));
     }},
    {"empty", FarmFileProblem::Kind::Empty, "empty", [](const fs::path& f) { storetest::writeBytes(f, ""); }},
    {"a directory", FarmFileProblem::Kind::NotAFile, "folder",
     [](const fs::path& f) {
         // The exported file has to go first, because a directory cannot be created under a name
         // that is taken.
         fs::remove(f);
         fs::create_directory(f);
     }},
    {"foreign", FarmFileProblem::Kind::Foreign, "not a farm file",
     [](const fs::path& f) { storetest::writeBytes(f, "SQLite format 3\n"); }},
    {"missing", FarmFileProblem::Kind::Missing, "no such file", [](const fs::path& f) { fs::remove(f); }},
};

// Each row gets its own folder and store, so a farm harmed by one bad file cannot hide or cause a
// failure in the next. The file starts as a real export of the same farm and is spoiled
// afterwards.
TEST(FarmExchangeTest, EveryKindOfBadFileIsRefusedAndTheFarmIsUnchanged) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        TempDir dir;
        auto store = openStore(dir / "save.db");
        fillFarm(*store);
        ASSERT_TRUE(store->commit());
        const std::string before = bitsOf(store->entries());
        const fs::path file = dir / "farm.farm";
        ASSERT_TRUE(FarmExchange::exportFarm(*store, file).ok);
        bad.spoil(file);

        const FarmExchange::Result result = FarmExchange::importFarm(*store, file);
        EXPECT_FALSE(result.ok);
        // The next line dereferences the problem, so a missing one has to end the test here.
        ASSERT_TRUE(result.problem.has_value()) << result.message;
        EXPECT_EQ(result.problem->kind, bad.kind) << result.message;
        EXPECT_NE(result.message.find(bad.reasonHas), std::string::npos) << result.message;
        EXPECT_NE(result.message.find("not changed"), std::string::npos) << result.message;
        EXPECT_FALSE(fs::exists(FarmExchange::beforeImportPath(*store)))
            << "nothing is written for a bad file";
        EXPECT_EQ(bitsOf(store->entries()), before);
        // The open store could still show the old values after the file had changed, so the save
        // is read again from disk.
        store.reset();
        EXPECT_EQ(bitsOf(openStore(dir / "save.db")->entries()), before) << "on disk too";
    }
}

TEST(FarmExchangeTest, ExportRefusesToWriteOverTheSaveOrAFolder) {
    TempDir dir;
    auto store = openStore(dir / "save.db");
    store->setInt("coin", 3);
    ASSERT_TRUE(store->commit());
    // The targets are the save, its write-ahead log, the save again by a detour, and the folder.
    // No folder named sub exists, so the third path matches the save only once it is normalised,
    // not by comparing text.
    for (const fs::path& target :
         {dir / "save.db", dir / "save.db-wal", dir / "sub/../save.db", dir.path()}) {
        SCOPED_TRACE(target.string());
        EXPECT_FALSE(FarmExchange::exportFarm(*store, target).ok);
    }
    store.reset();
    EXPECT_EQ(openStore(dir / "save.db")->getInt("coin"), 3);
}

// Kills the process at one step of an import and returns the farm found on the next start.
std::string farmAfterKillAt(PreferenceStore::ReplaceStep step, const fs::path& save, const fs::path& file) {
    // The child opens its own store after the fork, since an SQLite connection must not be carried
    // across one. The caller has to have closed its stores on this save before.
    const pid_t child = fork();
    if (child == 0) {
        auto store = PreferenceStore::open(save).store;
        // Exit code 3 means the save did not open and 4 that the import ended without reaching the
        // step. Using _exit keeps the child from running the test program's own exit handlers.
        if (!store) _exit(3);
        FarmExchange::importFarm(*store, file, [step](PreferenceStore::ReplaceStep reached) {
            // SIGKILL cannot be caught, so no destructor or cleanup runs and the files stay as
            // they were at this step.
            if (reached == step) raise(SIGKILL);
        });
        _exit(4);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    return bitsOf(openStore(save)->entries());
}

TEST(FarmExchangeTest, AKillDuringAnImportLeavesTheOldFarmOrTheNewOneNeverAMix) {
    using Step = PreferenceStore::ReplaceStep;
    // The rename is the turning point: killed before it, the next start finds the old farm, and
    // after it the new one.
    const struct {
        Step step;
        bool newFarm;
    } kills[] = {{Step::CandidateBuilt, false}, {Step::SaveClosed, false}, {Step::Renamed, true}};
    for (const auto& kill : kills) {
        SCOPED_TRACE(static_cast<int>(kill.step));
        TempDir from, to;
        // The two farms are noted as text because both stores close at the end of the block below,
        // before the fork.
        std::string oldFarm, newFarm;
        {
            auto source = openStore(from / "save.db");
            fillFarm(*source);
            ASSERT_TRUE(FarmExchange::exportFarm(*source, from / "farm.farm").ok);
            newFarm = bitsOf(source->entries());
            auto target = openStore(to / "save.db");
            // None of these 200 keys occurs in the new farm, so a mix of the two would match
            // neither text.
            for (int i = 0; i < 200; ++i) target->setInt("old" + std::to_string(i), i);
            ASSERT_TRUE(target->commit());
            oldFarm = bitsOf(target->entries());
        }
        const std::string found = farmAfterKillAt(kill.step, to / "save.db", from / "farm.farm");
        EXPECT_EQ(found, kill.newFarm ? newFarm : oldFarm);
        // A later import still works after the leftovers of the killed one.
        auto store = openStore(to / "save.db");
        EXPECT_TRUE(FarmExchange::importFarm(*store, from / "farm.farm").ok);
        EXPECT_EQ(bitsOf(store->entries()), newFarm);
    }
}

}  // namespace
