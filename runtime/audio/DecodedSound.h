#pragma once

#include "runtime/audio/Sound.h"
#include "runtime/audio/VorbisDecoder.h"

#include <atomic>
#include <thread>
#include <vector>

namespace runtime {

/// All the frames of a sound, at the file's own rate and exactly as its decoder gives them, decoded
/// on a thread of its own. A sound that repeats plays them instead of decoding every repeat anew:
/// the music would otherwise keep a core's decoder busy for as long as the game runs.
class DecodedSound {
public:
    /// Sounds longer than this, in milliseconds, are left to be decoded as they play.
    static constexpr double LONGEST = 180'000;

    /// Starts decoding at once. The sound's bytes are read only until the object is destroyed.
    explicit DecodedSound(SoundPtr sound);
    DecodedSound(const DecodedSound&) = delete;
    DecodedSound& operator=(const DecodedSound&) = delete;
    /// Waits for the block of frames being decoded, if any, and no more.
    ~DecodedSound();

    /// Null until the whole sound is decoded; from then on the same frames, on any thread.
    const std::vector<StereoFrame>* frames() const {
        return complete.load(std::memory_order_acquire) ? &decoded : nullptr;
    }

private:
    void decode(const std::stop_token& stop);

    SoundPtr sound;
    std::vector<StereoFrame> decoded;
    std::atomic<bool> complete = false;
    std::jthread worker; ///< Last, so that it stops before the rest goes.
};

} // namespace runtime
