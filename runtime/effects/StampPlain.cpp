// The stamp's samples laid one pixel at a time: the tier that every processor runs, and that the
// others match to the bit.

#include "runtime/effects/StampKernels.h"

namespace runtime::stamping {
namespace {

struct Untinted {
    Pixel operator()(Pixel sample) const { return sample; }
};
struct Grey {
    std::uint32_t factor;
    Pixel operator()(Pixel sample) const { return scalePixel(sample, factor); }
};
struct Tinted {
    Pixel tint;
    Pixel operator()(Pixel sample) const { return multiplied(sample, tint); }
};

template <typename Sampling, typename Tint>
void layTinted(const StampImage::Reduction& image, std::span<const Run> runs, int acrossStep,
               int downStep, Tint tint) {
    for (const Run& run : runs)
        for (int x = run.x, u = run.u, v = run.v; x < run.last; ++x, u += acrossStep, v += downStep)
            if (const Pixel sample = Sampling::sample(image, u, v))
                run.row[x] = over(tint(sample), run.row[x]);
}

template <typename Sampling>
void lay(const StampImage::Reduction& image, std::span<const Run> runs, int acrossStep,
         int downStep, Pixel factors) {
    switch (tintingOf(factors)) {
    case Tinting::None:
        return layTinted<Sampling>(image, runs, acrossStep, downStep, Untinted{});
    case Tinting::Grey:
        return layTinted<Sampling>(image, runs, acrossStep, downStep, Grey{alphaOf(factors)});
    case Tinting::Coloured:
        return layTinted<Sampling>(image, runs, acrossStep, downStep, Tinted{factors});
    }
}

} // namespace

Layers plainLayers() {
    return {lay<Nearest>, lay<Smoothed>};
}

} // namespace runtime::stamping
