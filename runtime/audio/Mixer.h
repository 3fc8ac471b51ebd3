#pragma once

#include "runtime/audio/Voice.h"

#include <mutex>

namespace runtime {

/// Adds up the voices that are playing. All but `mix` belongs to the app's thread.
class Mixer {
public:
    std::atomic<double> volume = 1;

    const std::vector<std::shared_ptr<Voice>>& voices() const { return playing; }
    void add(std::shared_ptr<Voice> voice);
    /// The voice is not touched again once this returns.
    void remove(const std::shared_ptr<Voice>& voice);

    void mix(std::span<float> samples);

private:
    std::mutex mixing;
    std::vector<std::shared_ptr<Voice>> playing;
};

} // namespace runtime
