#include "runtime/platform/Application.h"

#include <malloc.h>

#include <algorithm>
#include <limits>

namespace runtime {
namespace {

/// A flood of input must not starve the frames.
constexpr int MOST_EVENTS_PER_TURN = 256;

/// Every change of screen frees a few pictures and makes a few more. Left alone, the allocator
/// gives each back to the system, and faulting the pages in again takes a third of the change's
/// time.
void keepFreedPicturesForReuse() {
#ifdef __GLIBC__
    constexpr int LARGER_THAN_A_PICTURE = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGER_THAN_A_PICTURE);
    mallopt(M_TRIM_THRESHOLD, 2 * LARGER_THAN_A_PICTURE);
#endif
}

} // namespace

Application::Application(Platform& platform, Diagnostics& diagnostics, const Options& options)
    : platform(platform), options(options), eventLoop(platform.clock(), diagnostics),
      appScope(eventLoop), appFonts(options.appDirectory / "fonts"),
      appWindows(appScope, platform, options.title, options.utilityWindows) {
    keepFreedPicturesForReuse();
    eventLoop.random() = Random(options.seed);
}

Application::~Application() {
    appScope.close();
    // A module that is still on the stage must go while the services are there.
    stage().removeChildren();
    eventLoop.releaseRetired();
}

void Application::run() {
    runUntil(std::numeric_limits<Milliseconds>::max());
}

void Application::runUntil(Milliseconds time) {
    // At most one turn a millisecond, so that a timer which restarts itself at once cannot spin.
    Milliseconds earliest = eventLoop.now();
    eventLoop.stir(); // Whoever runs the loop may have changed anything before.
    do {
        for (int count = 0; count < MOST_EVENTS_PER_TURN && !appWindows.isExiting(); ++count) {
            const Milliseconds due = std::max(eventLoop.nextDue(), earliest);
            const auto event = platform.nextEvent(std::min(due, time));
            if (!event)
                break;
            appWindows.handle(*event->window, event->what);
            eventLoop.stir();
            eventLoop.releaseRetired();
        }
        if (appWindows.isExiting())
            return;
        earliest = eventLoop.now() + 1;
        if (eventLoop.turn())
            appScope.run([this] { appWindows.render(); });
    } while (eventLoop.now() < time);
}

} // namespace runtime
