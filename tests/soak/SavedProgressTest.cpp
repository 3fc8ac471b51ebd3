/*
 * Checks that saved progress survives kills, failing writes and damaged stores. Progress opens the
 * game's variables on an app's storage as a new run would, so what it reads is what is really on
 * disk. One test forks children that save without pause until a timer kills them, and compares the
 * disk with a counter in shared memory. The others put an obstacle or damage in the way of a whole
 * app, play on, and check which errors were told.
 */
#include "game/core/ActionManager.h"
#include "game/core/GameState.h"
#include "game/core/Utility.h"
#include "runtime/base/Text.h"
#include "tests/soak/Run.h"
#include "tests/soak/WholeApp.h"

#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace runtime;

constexpr int SCENES = 12;
// The name of the one file that may be left in the storage directory once a save has gone through.
const fs::path STORE = "saveStatevellumere";

std::set<fs::path> filesIn(const fs::path& directory) {
    std::set<fs::path> names;
    for (const fs::path& file : fs::directory_iterator(directory))
        names.insert(file.filename());
    return names;
}

/// The game's variables as a new run of the app finds them. Every scene has the same score, so a
/// mixture of two saves would show.
class Progress {
public:
    explicit Progress(HeadlessApp& app)
        : stores(app.services.files, app.diagnostics), actions(app.scope, utility) {
        state.init(actions, "vellumere");
        state.set("totalScenes", SCENES);
    }

    // A set, so a whole save gives exactly one value, and a mixture of two saves gives more.
    std::set<double> scores() const {
        std::set<double> found;
        for (int scene = 0; scene < SCENES; ++scene)
            found.insert(state.number(fmt::format("scene{}score", scene)));
        return found;
    }

    void save(int score) {
        for (int scene = 0; scene < SCENES; ++scene)
            state.set(fmt::format("scene{}score", scene), score);
        state.saveProgress();
    }

private:
    // The order matters: each member below is built from one above it.
    Stores stores;
    game::GameState state{stores};
    game::Utility utility{state};
    game::ActionManager actions;
};

void killThisProcessAfter(std::chrono::nanoseconds delay) {
    sigevent kill{};
    // SIGKILL cannot be caught, so the process gets no chance to tidy up or finish a write.
    kill.sigev_notify = SIGEV_SIGNAL;
    kill.sigev_signo = SIGKILL;
    // A timer set to zero would be disarmed, so the last bit keeps the nanoseconds above it: a
    // delay of 0 becomes 1 ns. They also stay below a full second, as 999,999,998 becomes
    // 999,999,999.
    const itimerspec when{
        .it_value{delay / std::chrono::seconds(1), (delay % std::chrono::seconds(1)).count() | 1}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &kill, &timer) || timer_settime(timer, 0, &when, nullptr))
        std::abort();
}

/// Saves ever higher scores, keeping the last that it got through, and dies at a moment that is
/// given in lengths of one save.
[[noreturn]] void saveUntilKilled(HeadlessApp& app, volatile int& saved, double moment) {
    Progress progress(app);
    const auto saveNext = [&] {
        progress.save(saved + 1);
        // Raised only after the save has returned. Whenever the kill comes, the disk thus holds
        // either this score or the next one.
        saved = saved + 1;
    };
    const auto begun = std::chrono::steady_clock::now();
    // The first save serves as the measure of time and is complete before the timer starts, so
    // there is a store on disk whatever the moment.
    saveNext();
    killThisProcessAfter(std::chrono::duration_cast<std::chrono::nanoseconds>(
        (std::chrono::steady_clock::now() - begun) * moment));
    while (true)
        saveNext();
}

TEST(SavedProgress, AKillWhileSavingLeavesTheOldOrTheNewAndNoHeapOfDrafts) {
    TestApp app;
    Dice dice(run::seed());
    // Shared with the children, whose counting would otherwise happen in their own copy and be
    // lost with them. Anonymous memory starts at zero.
    const std::shared_ptr<void> shared(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0),
        [](void* page) { munmap(page, sizeof(int)); });
    int& saved = *static_cast<int*>(shared.get());

    const int kills = run::length(30);
    int leftNew = 0;
    int leftDraft = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const double moment = dice.between(0, 2);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveUntilKilled(app, saved, moment);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const std::set<double> scores = Progress(app).scores();
        // The kill may fall between the end of a save and the raising of the counter, so one more
        // than the counter is right too.
        const bool isNew = scores == std::set<double>{saved + 1.0};
        ASSERT_TRUE(isNew || scores == std::set<double>{saved + 0.0}) << "Kill " << kill;
        // All files but the store itself. As the limit holds after every kill, drafts may not pile
        // up from one child to the next.
        const std::size_t drafts = filesIn(app.storage.path()).size() - 1;
        ASSERT_LE(drafts, 1u) << "Kill " << kill;
        // Catches up with the disk: if 7 was counted but 8 is stored, the next child has to go on
        // from 8, or the comparison after it would be one behind.
        saved += isNew;
        leftNew += isNew;
        leftDraft += static_cast<int>(drafts);
    }
    fmt::print("{} kills: {} left the old progress ({} with a draft) and {} the new\n", kills,
               kills - leftNew, leftDraft, leftNew);
    // A save that nobody interrupts must also clear away a draft that the last kill left.
    Progress(app).save(0);
    EXPECT_EQ(filesIn(app.storage.path()), std::set{STORE});
}

/// While it lives, a write gets a few bytes into its file and then fails.
class FullDisk {
public:
    explicit FullDisk(const fs::path& /*directory*/) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit falls, to 20 bytes for any file. The hard limit stays, as an
        // ordinary process could not raise it again.
        const rlimit full{20, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit goes first. With the old handler back while it still held, a write beyond it
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    // By default this signal ends the process. Ignored, it lets the write fail with "File too
    // large" instead. As a member's initialiser this runs before the constructor's body sets the
    // limit.
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
};

/// While it lives nobody can write in the directory: root gives up the right to ignore that.
class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(const fs::path& directory) : directory(directory) {
        // The files can still be read, but none can be created, renamed or removed in the
        // directory.
        permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);
        syscall(SYS_capget, &header, before.data());
        auto fewer = before;
        // Permission bits do not bind a process with this capability. It is taken from the
        // effective set only; the permitted set keeps it, so that the destructor can put it back.
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, fewer.data());
    }
    ~ReadOnlyDirectory() {
        syscall(SYS_capset, &header, before.data());
        permissions(directory, fs::perms::owner_all);
    }

private:
    fs::path directory;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before{};
};

/// The game plays on, tells once why it cannot save, keeps what it had, and saves when it can.
template <typename Obstacle>
void playDespite(std::string_view reason) {
    WholeApp app;
    Progress(app).save(7);
    {
        // The obstacle lasts for this block only, so the checks below read the disk under ordinary
        // conditions.
        const Obstacle obstacle(app.storage.path());
        app.play();
        app.reachMainMenu();
        app.playALittle();
        app.setFocus(false);
    }
    // The reason is told once, however many saves fail meanwhile.
    EXPECT_EQ(app.errors.size(), 1u);
    EXPECT_TRUE(app.takeError(reason));
    EXPECT_EQ(filesIn(app.storage.path()), std::set{STORE});
    const std::string kept = readFile(app.storage.path() / STORE);
    EXPECT_EQ(Progress(app).scores(), std::set{7.0});

    // Focus was lost while the obstacle stood, so it has to return before losing it can cause
    // another save. The changed file shows that saving works again.
    app.setFocus(true);
    app.setFocus(false);
    EXPECT_NE(readFile(app.storage.path() / STORE), kept);
}

TEST(SavedProgress, AFullDiskLeavesTheGamePlayable) {
    playDespite<FullDisk>("File too large");
}

TEST(SavedProgress, AReadOnlyDirectoryLeavesTheGamePlayable) {
    playDespite<ReadOnlyDirectory>("Permission denied");
}

TEST(SavedProgress, ACorruptStoreLeavesTheGamePlayable) {
    using Damage = std::function<std::string(std::string)>;
    // The flag tells whether the store is to be reported as unreadable. Half a store and one of
    // zero bytes are; a store whose scores of 7 have become NaN or -Infinity still reads, so the
    // game has to cope with the values without that error.
    const std::pair<Damage, bool> cases[] = {
        {[](auto store) { return store.substr(0, store.size() / 2); }, true},
        {[](auto store) { return std::string(store.size(), '\0'); }, true},
        // These are still stores, but of nonsense.
        {[](auto store) { return replaceAll(store, " 7\n", " NaN\n"); }, false},
        {[](auto store) { return replaceAll(store, " 7\n", " -Infinity\n"); }, false},
    };
    for (const auto& [damage, isUnreadable] : cases) {
        WholeApp app;
        Progress(app).save(7);
        app.storage.write(STORE, damage(readFile(app.storage.path() / STORE)));
        app.play();
        app.reachMainMenu();
        app.playALittle();
        EXPECT_EQ(app.takeError("cannot be read and starts empty"), isUnreadable);
    }
}

} // namespace
} // namespace test
