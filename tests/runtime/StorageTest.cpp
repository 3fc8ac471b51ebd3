/*
 * Checks how local stores, app files and build settings behave on a real directory, including what
 * is left on it after a failure. Values go in through a store and are flushed, then read back
 * through a second store on the same files, so that memory cannot stand in for the disk. Failures
 * are made in two ways: by a disk that throws at a chosen step, and by a plain file where a
 * directory is needed. Errors that a store reports collect in the fixture, and the tests take out
 * those they expect.
 */
#include "runtime/base/Error.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

#include <cmath>

namespace test {
namespace {

using namespace runtime;
using testing::UnorderedElementsAre;

/// Fails at one of its steps, having done half of it where that can be.
class FailingDisk : public Disk {
public:
    // The number of steps that succeed before the single one that fails.
    explicit FailingDisk(int goodSteps) : goodSteps(goodSteps) {}

private:
    using Path = std::filesystem::path;

    void step() {
        // Throws once only: with 2 good steps the third call finds 0 and throws, leaving -1, and
        // later calls count further down. The same disk therefore works again when the flush is
        // repeated.
        if (goodSteps-- == 0)
            throw Error("the disk is on fire");
    }
    void makeDirectories(const Path& directory) override {
        step();
        Disk::makeDirectories(directory);
    }
    void write(const Path& file, std::string_view content) override {
        // Half the content is written before the step can throw, so a failure here leaves a
        // truncated file behind, as a crash or a full disk might.
        Disk::write(file, content.substr(0, content.size() / 2));
        step();
        Disk::write(file, content);
    }
    void sync(const Path& path) override {
        step();
        Disk::sync(path);
    }
    void rename(const Path& from, const Path& to) override {
        step();
        Disk::rename(from, to);
    }

    int goodSteps;
};

class Storage : public testing::Test, public TestApp {
protected:
    /// As a new run of the app would find it.
    LocalStore reopened(std::string_view name) { return {services.files, diagnostics, name}; }

    std::vector<std::string> storedFiles() const {
        // The order of a directory's entries is unspecified, so callers compare without regard to
        // it.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(storage.path()))
            names.push_back(entry.path().filename());
        return names;
    }
};

TEST_F(Storage, AStoreKeepsEachValueWithItsKind) {
    // Picked to be confused easily: the text "12" beside numbers, null beside an empty text, and a
    // text holding a line "end", which is also how a store's file ends. That text needs its length
    // of 10 spelled out, or it would stop at the zero byte.
    const LocalStore::Entries entries{{"text", "12"},
                                      {"empty", ""},
                                      {"odd key\n%", std::string("a b\nend\n\0\xFF", 10)},
                                      {"", nullptr},
                                      {"number", 12.0},
                                      {"fraction", 0.1 + 0.2},
                                      {"huge", -1e300},
                                      {"endless", -HUGE_VAL},
                                      {"integer", -12},
                                      {"flag", false}};
    LocalStore& store = services.stores.open("save");
    for (const auto& [key, value] : entries)
        store.set(key, value);
    store.set("gone", 1);
    // An empty value removes the key, unlike the null above, which is kept as an entry.
    store.set("gone", {});
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(reopened("save").entries(), entries);
    EXPECT_EQ(&services.stores.open("save"), &store);

    // Kept out of the entries above because NaN is unequal even to itself, which would make the
    // comparison of the whole fail.
    store.set("nan", NOT_A_NUMBER);
    store.flush();
    const Value nan = reopened("save").get("nan");
    EXPECT_TRUE(nan.kind() == Value::Kind::Number && std::isnan(nan.toNumber()));
    EXPECT_THROW(store.set("list", List{}), Error);
}

TEST_F(Storage, EveryStoreNameGivesAFileOfItsOwnInTheDirectory) {
    // The last two would share a file if "?" were written as "%3F" while "%" itself stayed as it
    // is. Others would name a directory or lead out of this one.
    const std::vector<std::string> names{"save", ".hidden", "../out", "/etc/x", "..",
                                         ".",    "",        "a?b",    "a%3Fb"};
    for (const std::string& name : names) {
        services.stores.open(name).set("name", name);
        EXPECT_TRUE(services.stores.open(name).flush()) << name;
    }
    for (const std::string& name : names)
        EXPECT_EQ(reopened(name).get("name"), Value(name));
    // Catches both a collision and a file that landed elsewhere, since either makes the count fall
    // short of the names.
    EXPECT_EQ(storedFiles().size(), names.size());
    EXPECT_THAT(storedFiles(), testing::IsSupersetOf({"save", ".hidden"}));
}

TEST_F(Storage, AFlushThatFailsAtAnyStepLeavesTheOldOrTheNewContentWhole) {
    int goodSteps = 0;
    // Each round lets one more step succeed, until a flush meets no failure and ends the loop.
    for (;; ++goodSteps) {
        SCOPED_TRACE(goodSteps);
        // Puts the old content back, as the round before ended with 2 on the disk.
        LocalStore before = reopened("save");
        before.set("scene", 1);
        before.flush();

        Files files({}, storage.path(), std::make_unique<FailingDisk>(goodSteps));
        LocalStore store(files, diagnostics, "save");
        store.set("scene", 2);
        if (store.flush())
            break;
        EXPECT_EQ(errors.size(), 1U);
        EXPECT_TRUE(takeError("on fire"));
        // The new content takes its place in the fourth step. A failure after 0 to 3 good steps
        // leaves 1; one after 4 comes too late to undo it and leaves 2, although the flush reports
        // failure.
        EXPECT_EQ(reopened("save").get("scene"), Value(goodSteps < 4 ? 1 : 2));
        // Whatever the flush wrote on the way must be gone too, even after a failure.
        EXPECT_THAT(storedFiles(), UnorderedElementsAre("save"));

        // Nothing is set again, so this passes only if a failed flush keeps the change pending.
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(reopened("save").get("scene"), Value(2));
    }
    EXPECT_EQ(goodSteps, 5);
}

TEST_F(Storage, AStoreThatCannotBeWrittenSaysSoOnce) {
    // A plain file serves as the parent, so the storage directory can never be made.
    Files files({}, storage.write("in the way", "") / "storage");
    LocalStore store(files, diagnostics, "save");
    for (int scene = 0; scene < 3; ++scene) {
        store.set("scene", scene);
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_TRUE(takeError("cannot be saved"));
    // The value lives on in memory, though no flush has succeeded.
    EXPECT_EQ(store.get("scene"), Value(2));
}

TEST_F(Storage, ADamagedStoreIsSetAsideAndStartsEmpty) {
    // The first lacks its closing line, the second has a number with a letter after it, the third
    // is empty. The rounds build on each other: files set aside earlier stay, so the next one gets
    // a higher number.
    for (const auto& [content, aside] : {std::pair{"store 1\nnumber scene 3\n", "save+damaged"},
                                         {"store 1\nnumber scene 3x\nend\n", "save+damaged2"},
                                         {"", "save+damaged3"}}) {
        storage.write("save", content);
        LocalStore store = reopened("save");
        EXPECT_TRUE(store.entries().empty());
        EXPECT_TRUE(takeError("starts empty"));
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(readFile(storage.path() / aside), content);
    }
}

TEST_F(Storage, NoAddressLeadsOutOfTheAppsFiles) {
    const std::string secret = storage.write("secret", "secret");
    storage.write("app/ads/feed.xml", "feed");
    // The secret lies directly beside both directories, one ".." away from either.
    Files files(storage.path() / "app", storage.path() / "kept");
    files.store("a/b?c", "copy");

    // Dots are fine as long as they stay inside, and a query is dropped. The stored name has a "?"
    // of its own, which its address must keep apart from a query.
    EXPECT_EQ(files.read("ads/../ads/feed.xml?0.25"), "feed");
    EXPECT_EQ(files.read(Files::storedAddress("a/b?c") + "?0.25"), "copy");
    // Besides ways out, this holds an empty address, a directory, and a name with a zero byte. Cut
    // at that byte, the name would be "ads/feed.xml", which exists.
    for (const std::string& address : std::vector<std::string>{
             "../secret", "ads/../../secret", secret, "file://" + secret, "", "ads",
             std::string("ads/feed.xml\0x", 14), Files::storedAddress("../secret"),
             Files::storedAddress(secret)}) {
        EXPECT_FALSE(files.exists(address)) << address;
        EXPECT_THROW(files.read(address), Error) << address;
    }
    EXPECT_THROW(files.store("../secret", ""), Error);
}

TEST_F(Storage, BuildSettingsFallBackOnlyWhenMissing) {
    storage.write(
        "build-settings.xml",
        R"(<settings><setting name="set" value="1"/><setting name="empty" value=""/></settings>)");
    const BuildSettings settings(Files(storage.path(), {}));
    // The empty setting counts as present, so "y" is not used: "1" + "" + "z".
    EXPECT_EQ(settings.get("set", "x") + settings.get("empty", "y") + settings.get("missing", "z"),
              "1z");
}

} // namespace

} // namespace test
