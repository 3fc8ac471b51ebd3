#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/loop/Easing.h"

namespace runtime {

/// How the properties of some display objects move with time, in seconds.
struct Timeline {
    struct Key {
        double time = 0;
        double value = 0;
        Easing easing = easing::linear; ///< Of the way to this key.
    };

    /// One property of one object. Before its first key and after its last it has their values.
    struct Track {
        std::weak_ptr<DisplayObject> object;
        Drawn<double> DisplayObject::*property = nullptr;
        std::vector<Key> keys; ///< In order of time, and at least one.
    };

    std::vector<Track> tracks;
    bool loops = false;

    /// The time of the last key.
    double duration() const;
    void show(double time) const;
};

} // namespace runtime
