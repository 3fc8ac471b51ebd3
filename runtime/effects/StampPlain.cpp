// The stamp's samples laid one pixel at a time: the tier that every processor runs, and that the
// others match to the bit.

#include "runtime/effects/StampKernels.h"

namespace runtime::stamping {
namespace {

/// What a sample is multiplied by, made from the factors of every channel.
struct Untinted {
    explicit Untinted(Pixel /*factors*/) {}
    Pixel operator()(Pixel sample) const { return sample; }
};
struct Grey {
    explicit Grey(Pixel factors) : factor(alphaOf(factors)) {}
    std::uint32_t factor;
    Pixel operator()(Pixel sample) const { return scalePixel(sample, factor); }
};
struct Tinted {
    explicit Tinted(Pixel factors) : tint(factors) {}
    Pixel tint;
    Pixel operator()(Pixel sample) const { return multiplied(sample, tint); }
};

template <typename Sampling, typename Tint>
void lay(const StampImage::Reduction& image, std::span<const Run> runs, int acrossStep,
         int downStep, Pixel factors) {
    const Tint tint(factors);
    for (const Run& run : runs)
        for (int x = run.x, u = run.u, v = run.v; x < run.last; ++x, u += acrossStep, v += downStep)
            if (const Pixel sample = Sampling::sample(image, u, v))
                run.row[x] = over(tint(sample), run.row[x]);
}

} // namespace

const Layers PLAIN_LAYERS{{lay<Nearest, Untinted>, lay<Nearest, Grey>, lay<Nearest, Tinted>},
                          {lay<Smoothed, Untinted>, lay<Smoothed, Grey>, lay<Smoothed, Tinted>}};

} // namespace runtime::stamping
