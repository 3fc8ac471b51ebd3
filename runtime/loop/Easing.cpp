/*
 * Plain functions that bend a tween's progress, each leading from 0 to 1, and a lookup that finds
 * them by name.
 */
#include "runtime/loop/Easing.h"

#include "runtime/base/Text.h"

#include <cmath>

namespace runtime::easing {

double linear(double progress) {
    return progress;
}

double outQuad(double progress) {
    return 1 - std::pow(1 - progress, 2);
}

double outCubic(double progress) {
    return 1 - std::pow(1 - progress, 3);
}

double inExpo(double progress) {
    // 2 to the power of 10 is 1024, so the curve goes from 0/1023 to 1023/1023.
    return (std::exp2(10 * progress) - 1) / 1023;
}

double outExpo(double progress) {
    return 1 - inExpo(1 - progress);
}

double outBounce(double progress) {
    // A dropped ball: one fall and three arcs, each half as long as the one before.
    const double time = progress * 2.75;
    // A parabola that is lowest at its middle and reaches 1 at both ends, so neighbours meet
    // there: arc(1.5, 0.5) runs from time 1 to 2 and dips to 0.75.
    const auto arc = [time](double middle, double halfLength) {
        return std::pow(time - middle, 2) + 1 - halfLength * halfLength;
    };
    if (time < 1)
        return arc(0, 1);
    if (time < 2)
        return arc(1.5, 0.5);
    return time < 2.5 ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

Easing named(std::string_view name) {
    // Names are in lower case here, since the one asked for is lowered before it is compared.
    constexpr std::pair<std::string_view, Easing> CURVES[] = {
        {"linear", linear},     {"easeoutquad", outQuad}, {"easeoutcubic", outCubic},
        {"easeinexpo", inExpo}, {"easeoutexpo", outExpo}, {"easeoutbounce", outBounce},
        {"bounce", outBounce},
    };
    const std::string lowered = toLower(name);
    for (const auto& [known, curve] : CURVES)
        if (known == lowered)
            return curve;
    return DEFAULT;
}

} // namespace runtime::easing
