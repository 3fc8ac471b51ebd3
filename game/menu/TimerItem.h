#pragma once

#include "runtime/base/Handle.h"
#include "runtime/base/Xml.h"

namespace game {

class Engine;

/// A screen's `timer` element: runs its actions after `time` milliseconds, once or repeatedly.
class TimerItem {
public:
    /// Starts it.
    TimerItem(Engine& engine, const runtime::Xml& element);

    /// It never fires again.
    void destroy() { timer.cancel(); }

private:
    runtime::Handle timer;
};

} // namespace game
