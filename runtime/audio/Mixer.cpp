/*
 * Sums the playing voices into the device's buffer, under the same lock that adding and removing a
 * voice take.
 */
#include "runtime/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace runtime {

void Mixer::add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(mixing);
    playing.push_back(std::move(voice));
}

void Mixer::remove(const std::shared_ptr<Voice>& voice) {
    const std::scoped_lock lock(mixing);
    std::erase(playing, voice);
}

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0F);
    const std::scoped_lock lock(mixing);
    for (const auto& voice : playing)
        voice->addTo(samples, static_cast<float>(volume));
    // std::clamp would let NaN through, so that becomes silence first.
    for (float& sample : samples)
        sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.0F, 1.0F);
}

} // namespace runtime
