#pragma once

#include "runtime/audio/VorbisDecoder.h"

#include <array>
#include <span>

namespace runtime {

/// A sound and its repeats as one run of frames at the mixer's rate.
class SoundStream {
public:
    /// `start` is in milliseconds. Throws an Error if the bytes are not a sound.
    SoundStream(std::string_view bytes, double start, int times);

    /// These are in milliseconds: of the sound once, and where in it the stream begins.
    double duration() const { return decoder.duration(); }
    double start() const { return beginning; }
    /// Of the whole stream.
    double length() const { return total; }

    /// As many frames as there are, up to the span's size; fewer only at the end.
    std::size_t read(std::span<StereoFrame> frames);

private:
    bool refill();

    VorbisDecoder decoder;
    double beginning;
    int repeatsLeft;
    double total;

    std::array<StereoFrame, 1024> block;
    std::size_t filled = 0;
    std::size_t taken = 0;

    // The next frame lies between two of the file's.
    double step;
    double between = 2;
    StereoFrame before;
    StereoFrame after;
};

} // namespace runtime
