#pragma once

#include "runtime/audio/VorbisDecoder.h"

#include <span>
#include <vector>

namespace runtime {

/// A sound and its repeats as one run of frames at the mixer's rate, decoded a block at a time as
/// it is read: however long the sound and however often it repeats, it holds one block of frames
/// and its decoder. Each repeat decodes the file again from its start, to the very same frames.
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
    /// The frames of a file at the mixer's own rate, which pass unchanged.
    std::size_t readAtOwnRate(std::span<StereoFrame> frames);
    /// The next of the file's frames, up to that many; none only at the end.
    std::span<const StereoFrame> take(std::size_t most);
    /// Decodes the next block, across the seams of repeats. False at the end.
    bool refill();

    VorbisDecoder decoder;
    double beginning;
    int repeatsLeft;
    double total;

    /// The most frames decoded at once: 0.74 s at 44,100 Hz, 256 KiB. Decoded a packet at a time,
    /// as the device asks, the decoder's tables and code would have to come back into the cache
    /// for every packet, which costs two or three times as much.
    static constexpr std::size_t BLOCK = 32'768;

    std::vector<StereoFrame> block;
    std::size_t filled = 0;
    std::size_t taken = 0;
    bool rewound = false; ///< Since the decoder last gave frames.
    bool ended = false;

    // The next frame lies between two of the file's.
    double step;
    double between = 2;
    StereoFrame before;
    StereoFrame after;
};

} // namespace runtime
