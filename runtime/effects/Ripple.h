#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/loop/Scope.h"

namespace runtime {

/// Shows a layer as if under water, for as long as it exists. The water moves by itself.
class Ripple {
public:
    /// The water covers the layer's present bounds with a grid `divisor` times coarser than the
    /// layer. `strength` scales the displacement, which reaches half of it in logical pixels.
    Ripple(Scope& scope, const DisplayObjectPtr& layer, double strength, double divisor);
    Ripple(const Ripple&) = delete;
    Ripple& operator=(const Ripple&) = delete;
    ~Ripple();

    /// Disturbs a square of that side round a point of the layer. `force` is from 0 to 1.
    void stir(Point center, double size, double force);
    /// From 1, the full displacement, to 0, none.
    void setPresence(double multiplier);

private:
    void advance();
    void step();
    void show();

    Scope& scope;
    DisplayObjectPtr layer;
    Rect area;
    double strength;
    double presence = 1;
    int columns;
    int rows;
    std::vector<float> heights;
    std::vector<float> earlierHeights;
    double simulatedUntil;
    Handle ticking;
};

} // namespace runtime
