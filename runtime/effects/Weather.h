#pragma once

#include "runtime/effects/EmitterSettings.h"

/// Ready-made emitters for a ParticleView.
namespace runtime::weather {

/// A white round dot that fades towards its edge.
BitmapPtr radialDot(double radius);

/// Where `snowfall` falls, from an emitter at the origin.
constexpr Rect SNOW_AREA{-10, -10, 680, 480};

EmitterSettings snowfall();
EmitterSettings smoke();
/// The flame is made of the blob, which should be white and a few pixels across.
EmitterSettings fire(BitmapPtr blob);

} // namespace runtime::weather
