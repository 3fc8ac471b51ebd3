/*
 * Sets each track's property to the value its keys give for a moment. Nothing is remembered
 * between calls, so times may be shown in any order.
 */
#include "runtime/modules/Timeline.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

double valueAt(const std::vector<Timeline::Key>& keys, double time) {
    // Finds the first key later than the time, so the division below is never by zero. With linear
    // easing, keys 10 at 1 s and 30 at 3 s give 20 at 2 s.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Timeline::Key::time);
    if (next == keys.begin())
        return next->value;
    const auto last = std::prev(next);
    if (next == keys.end())
        return last->value;
    return std::lerp(last->value, next->value,
                     next->easing((time - last->time) / (next->time - last->time)));
}

} // namespace

double Timeline::duration() const {
    double end = 0;
    for (const Track& track : tracks)
        end = std::max(end, track.keys.back().time);
    return end;
}

void Timeline::show(double time) const {
    // A looping timeline of 4 s shows its start at 4 s. A zero length would make fmod give NaN.
    if (const double end = duration(); loops && end > 0)
        time = std::fmod(time, end);
    for (const Track& track : tracks)
        if (const DisplayObjectPtr object = track.object.lock())
            *object.*track.property = valueAt(track.keys, time);
}

} // namespace runtime
