/*
 * Loads, plays and quits the game over and over within one app, and checks after each round that
 * the process holds no more than after the first. Memory may vary within a slack, while
 * descriptors and file mappings must match exactly and the game's library must be unmapped. The
 * figures come from the allocator and from /proc/self.
 */
#include "runtime/base/Text.h"
#include "tests/soak/Run.h"
#include "tests/soak/WholeApp.h"

#include <malloc.h>

#include <bit>
#include <fstream>

// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace test {
namespace {

using namespace runtime;

/// What the process holds.
struct Holdings {
    long memory = 0; ///< Allocated and not freed, in bytes.
    long descriptors = 0;
    /// Of files. How the allocator maps its own memory is its own affair.
    long mappings = 0;
    bool gameIsMapped = false;
};

Holdings measure() {
    Holdings held;
    const auto heap = mallinfo2();
    // The weak symbol is null unless a sanitizer provides it. Otherwise glibc's count serves:
    // blocks in use on the heap plus those that were mapped singly.
    held.memory = static_cast<long>(__sanitizer_get_current_allocated_bytes
                                        ? __sanitizer_get_current_allocated_bytes()
                                        : heap.uordblks + heap.hblkhd);
    // Listing the directory opens a descriptor of its own. It is in every measurement, so
    // comparisons are not affected.
    held.descriptors = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // A line with a slash names a file; anonymous memory and entries such as [heap] have none.
        held.mappings += contains(line, "/");
        held.gameIsMapped |= line.ends_with(WholeApp::SHIPPED_GAME);
    }
    return held;
}

TEST(Rounds, OfLoadPlayAndQuitLeaveMemoryDescriptorsAndMappingsWhereTheyWere) {
    // The libraries' caches take some thirty rounds to fill, with about half of this.
    constexpr long MEMORY_SLACK = 256 << 10;

    WholeApp app;
    app.platform.speakers.present = true;
    app.play({{"mod", "multi"}, {"ctx", "nook"}, {"loc", "true"}, {"qua", "best"}});
    const auto playRound = [&](bool leavesByTheMenu) {
        app.reachMainMenu();
        app.playALittle();
        app.reachMainMenu();
        app.stage.render();
        // The rounds alternate between the two ways out, the menu's button and the back key from
        // within a game, since both have to unload it.
        if (leavesByTheMenu) {
            app.click(app.player.placeOf("quit"));
        } else {
            app.click(app.player.placeOf("survival"));
            app.key(key::BACK);
        }
        app.frames(2);
        app.forget();
        // What the test itself has recorded must not be taken for growth of the app.
        app.platform.speakers.heard.shrink_to_fit();
        return measure();
    };

    const int rounds = run::length(6);
    Holdings first;
    for (int round = 1; round <= rounds; ++round) {
        const Holdings held = playRound(round % 2 == 0);
        // The first round is the measure for the rest, as it includes what is set up once and then
        // kept.
        if (round == 1)
            first = held;
        // Prints at powers of two and at the end, so that long runs stay readable: six rounds
        // print after 1, 2, 4 and 6.
        if (std::has_single_bit(static_cast<unsigned>(round)) || round == rounds)
            fmt::print("After round {}: {} bytes, {} descriptors, {} mappings\n", round,
                       held.memory, held.descriptors, held.mappings);
        SCOPED_TRACE(round);
        ASSERT_FALSE(held.gameIsMapped);
        ASSERT_LE(held.memory, first.memory + MEMORY_SLACK);
        ASSERT_EQ(held.descriptors, first.descriptors);
        ASSERT_EQ(held.mappings, first.mappings);
    }
}

} // namespace
} // namespace test
