#pragma once

#include <string_view>

namespace runtime {

/// Takes progress from 0 to 1 to the share of the way covered by then.
using Easing = double (*)(double progress);

namespace easing {

double linear(double progress);
double outQuad(double progress);
double outCubic(double progress);
double inExpo(double progress);
double outExpo(double progress);
double outBounce(double progress);

/// The curve of a tween that names none.
constexpr Easing DEFAULT = outQuad;

/// By a name such as "easeOutBounce", in any case. An unknown name gives the default.
Easing named(std::string_view name);

} // namespace easing
} // namespace runtime
