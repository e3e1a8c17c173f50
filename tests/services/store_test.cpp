/*
 * Tests the saved-game store, in memory and on disk. Values are set by name and reach the disk on
 * flush, which writes a temporary file, keeps the previous store as a .bak copy and answers false
 * with lastError when it fails. Opening a FileStore reads the folder at once: a damaged store is
 * moved aside under a numbered name and the backup is used in its place. Most disk tests therefore
 * save, open a second store on the same folder and compare.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/store/FileStore.h"
#include "platform/store/MemoryStore.h"

namespace qv {
namespace {

using Value = Store::Value;
using test::LogCapture;
using test::TempFolder;

// A small nested record whose partner ids are deliberately out of numeric order, so a store that
// sorted its keys would be caught.
Value profile(int gold) {
    Value user = Value::object();
    user["name"] = "玩家名称";
    user["gold"] = gold;
    user["partnerHeros"] = Value::object();
    user["partnerHeros"]["11000009"] = 11000009;  // added first: must stay first
    user["partnerHeros"]["11000002"] = 11000002;
    return user;
}

TEST(MemoryStoreTest, ValuesByNameInTheOrderFirstSet) {
    MemoryStore store;
    EXPECT_TRUE(store.empty());
    store.set("levelOpenId", 3);
    store.set("userVO", profile(100));
    // Setting an existing name again changes the value but keeps its place, so levelOpenId stays
    // ahead of userVO.
    store.set("levelOpenId", 4);
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"levelOpenId", "userVO"}));
    EXPECT_EQ(store.get("levelOpenId"), Value(4));
    EXPECT_FALSE(store.get("missing").has_value());
    EXPECT_TRUE(store.remove("levelOpenId"));
    EXPECT_FALSE(store.remove("levelOpenId"));
    store.clear();
    EXPECT_TRUE(store.empty());
}

TEST(MemoryStoreTest, InjectedFlushFailureIsReportedOnce) {
    MemoryStore store;
    store.set("a", 1);
    // The injected failure lasts for one flush. The failed attempt leaves flushed() untouched but
    // still counts, which makes flushCount 2 after the retry.
    store.failNextFlush("disk full");
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.lastError(), "disk full");
    EXPECT_FALSE(store.flushed().contains("a"));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.flushed()["a"], 1);
    EXPECT_EQ(store.flushCount(), 2);
}

TEST(FileStoreTest, RoundTripKeepsNestedRecordsAndKeyOrder) {
    TempFolder folder;
    {
        FileStore store(folder.str());
        EXPECT_TRUE(store.empty()) << "a missing store is empty";
        store.set("userVO", profile(12000));
        store.set("levelOpenId", 1);
        ASSERT_TRUE(store.flush()) << store.lastError();
    }
    EXPECT_TRUE(folder.exists("zuqArchive.json"));
    FileStore reopened(folder.str());
    // The order on disk is the order of first setting, not the alphabet, in which levelOpenId
    // would come first.
    EXPECT_EQ(reopened.keys(), (std::vector<std::string>{"userVO", "levelOpenId"}));
    const Value user = *reopened.get("userVO");
    EXPECT_EQ(user["gold"], 12000);
    EXPECT_EQ(user["name"], "玩家名称");
    std::vector<std::string> partners;
    for (const auto& [key, value] : user["partnerHeros"].items()) partners.push_back(key);
    EXPECT_EQ(partners, (std::vector<std::string>{"11000009", "11000002"}));
}

TEST(FileStoreTest, MakesAMissingDataFolder) {
    TempFolder folder;
    // Neither "nested" nor "data" exists yet, so the save has to create both levels.
    FileStore store(folder.file("nested/data"));
    store.set("a", 1);
    ASSERT_TRUE(store.flush()) << store.lastError();
    EXPECT_EQ(*FileStore(folder.file("nested/data")).get("a"), 1);
}

// Every moment a save can die at leaves the old content or the new one, and the
// next save still works.
TEST(FileStoreTest, SurvivesAWriteStoppedAfterEveryStep) {
    // Runs each write step twice, for a first save and for one over an existing store, because a
    // first save has no old content to fall back on.
    for (int step = 0; step < FileStore::kWriteStepCount; ++step) {
        for (bool hadStore : {false, true}) {
            SCOPED_TRACE("step " + std::to_string(step) + (hadStore ? " over a saved store" : " on a first save"));
            TempFolder folder;
            LogCapture quiet;
            {
                FileStore store(folder.str());
                if (hadStore) {
                    // Two saves leave 2 in the store and 1 in the backup, so a later fallback to
                    // the stale backup would show up as 1.
                    store.set("gold", 1);
                    ASSERT_TRUE(store.flush());
                    store.set("gold", 2);
                    ASSERT_TRUE(store.flush());
                }
                store.set("gold", 3);
                // Ends the next flush after the given step, leaving on disk whatever a process
                // that died there would leave.
                FileStore::TestAccess::stopAfterStep(store, static_cast<FileStore::WriteStep>(step));
                EXPECT_FALSE(store.flush()) << "an interrupted save is never a success";
            }
            FileStore reopened(folder.str());
            const std::optional<Value> gold = reopened.get("gold");
            if (hadStore) {
                ASSERT_TRUE(gold.has_value());
                // Either the last good save or the new one is acceptable; 1 would mean that a
                // completed save was lost.
                EXPECT_TRUE(*gold == 2 || *gold == 3) << *gold;
            } else {
                // With nothing saved before, the store may be empty, but a value that is there
                // must be the new one.
                EXPECT_TRUE(!gold || *gold == 3);
            }
            EXPECT_LE(reopened.keys().size(), 1u);

            // Leftovers of the interrupted save, such as a temporary file, must not block the next
            // one.
            reopened.set("gold", 4);
            ASSERT_TRUE(reopened.flush()) << reopened.lastError();
            EXPECT_EQ(*FileStore(folder.str()).get("gold"), 4);
        }
    }
}

TEST(FileStoreTest, KeepsThePreviousGoodCopyAsBackup) {
    TempFolder folder;
    FileStore store(folder.str());
    store.set("gold", 1);
    ASSERT_TRUE(store.flush());
    store.set("gold", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(folder.read("zuqArchive.json"), R"({"gold":2})");
    EXPECT_EQ(folder.read("zuqArchive.json.bak"), R"({"gold":1})");
    // The temporary file is gone after a successful save, since its content has become the store.
    EXPECT_FALSE(folder.exists("zuqArchive.json.tmp"));
}

TEST(FileStoreTest, FailedWriteIsReportedAndLeavesTheOldStore) {
    TempFolder folder;
    FileStore store(folder.str());
    store.set("gold", 1);
    ASSERT_TRUE(store.flush());
    // A folder where the temporary file must go makes the write fail.
    std::filesystem::create_directory(folder.file("zuqArchive.json.tmp"));
    store.set("gold", 2);
    LogCapture log;
    EXPECT_FALSE(store.flush());
    EXPECT_NE(store.lastError().find("zuqArchive.json.tmp"), std::string::npos) << store.lastError();
    EXPECT_EQ(log.lines.size(), 1u);
    // The write failed before the store was touched, so the earlier save is still in place.
    EXPECT_EQ(folder.read("zuqArchive.json"), R"({"gold":1})");
}

TEST(FileStoreTest, FolderThatCannotExistFailsTheWrite) {
    TempFolder folder;
    // A plain file stands where a parent folder is needed, so the data folder cannot be created.
    folder.write("plain-file", "x");
    FileStore store(folder.file("plain-file/data"));
    store.set("gold", 1);
    LogCapture log;
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.lastError().empty());
}

// The parameter is the whole content of the damaged store file.
class DamagedStoreTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedStoreTest, IsSetAsideAndTheBackupUsed) {
    TempFolder folder;
    folder.write("zuqArchive.json", GetParam());
    folder.write("zuqArchive.json.bak", R"({"gold":7})");
    // Number 1 is already taken, so the newly damaged file must get number 2.
    folder.write("zuqArchive.json.damaged-1", "an earlier damaged store");
    LogCapture log;
    FileStore store(folder.str());
    EXPECT_EQ(*store.get("gold"), 7);
    // Opening moves the damaged file away but does not write the recovered content back; that
    // waits for the next flush.
    EXPECT_FALSE(folder.exists("zuqArchive.json"));
    EXPECT_EQ(folder.read("zuqArchive.json.damaged-1"), "an earlier damaged store") << "never overwritten";
    EXPECT_EQ(folder.read("zuqArchive.json.damaged-2"), GetParam());
    // A single line names both where the damaged file went and which file replaced it.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.any("zuqArchive.json.damaged-2") && log.any("zuqArchive.json.bak")) << log.lines[0];
}

// The cases are a cut-off object, text that is no JSON, an empty file, and valid JSON whose top
// level is an array or a text instead of an object.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoreTest,
                         ::testing::Values(R"({"gold":)", "not json at all", R"([1,2,3])", "", "\"text\""));

// An object whose "userVO" holds `levels` arrays, one inside the next: nesting levels + 1.
std::string nestedArrays(std::size_t levels) {
    // For levels = 2 this gives {"gold":1,"userVO":[[]]}, which is three deep counting the outer
    // object.
    return R"({"gold":1,"userVO":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
}

TEST(FileStoreTest, NestingDeeperThanAProfileCanIsDamage) {
    struct Case {
        std::string file;
        bool taken;
    };
    // The limit lies at 32 levels: 31 arrays plus the object make 32 and are taken, 32 arrays make
    // 33 and count as damage.
    const std::vector<Case> cases{
        {nestedArrays(31), true},
        {nestedArrays(32), false},
        // 2 MB of brackets: refused before anything recursive sees it.
        {nestedArrays(1'000'000), false},
        // Brackets and escaped quotes inside a text are no nesting.
        {R"({"gold":1,"name":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{"})", true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.write("zuqArchive.json", c.file);
        folder.write("zuqArchive.json.bak", R"({"gold":7})");
        LogCapture log;
        FileStore store(folder.str());
        const std::string shown = c.file.substr(0, 60);
        // A gold of 1 comes from the file itself and 7 from the backup, so the number tells which
        // one was used.
        EXPECT_EQ(*store.get("gold"), c.taken ? 1 : 7) << shown;
        EXPECT_EQ(folder.exists("zuqArchive.json.damaged-1"), !c.taken) << shown;
        EXPECT_EQ(log.lines.size(), c.taken ? 0u : 1u) << shown;
    }
}

TEST(FileStoreTest, DamagedStoreAndBackupGiveAnEmptyStore) {
    TempFolder folder;
    folder.write("zuqArchive.json", "{");
    folder.write("zuqArchive.json.bak", "[]");
    LogCapture log;
    FileStore store(folder.str());
    EXPECT_TRUE(store.empty());
    EXPECT_EQ(folder.read("zuqArchive.json.damaged-1"), "{");
    // Numbering goes by file name, so the backup starts at 1 as well.
    EXPECT_EQ(folder.read("zuqArchive.json.bak.damaged-1"), "[]");
    EXPECT_EQ(log.lines.size(), 1u);
    // The next save starts over cleanly.
    store.set("gold", 5);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(*FileStore(folder.str()).get("gold"), 5);
}

TEST(FileStoreTest, AClearedStoreStaysEmptyAfterReopening) {
    TempFolder folder;
    FileStore store(folder.str());
    store.set("gold", 5);
    ASSERT_TRUE(store.flush());
    store.clear();
    ASSERT_TRUE(store.flush());
    LogCapture log;
    // After this save the backup still holds gold 5. An empty store is valid content, so opening
    // it must neither fall back to that copy nor log anything.
    EXPECT_TRUE(FileStore(folder.str()).empty());
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace qv
