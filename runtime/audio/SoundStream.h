#pragma once

#include "runtime/audio/DecodedSound.h"
#include "runtime/audio/VorbisDecoder.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace runtime {

/// A sound and its repeats as one run of frames at the mixer's rate.
class SoundStream {
public:
    /// `start` is in milliseconds. Throws an Error if the bytes are not a sound.
    SoundStream(std::string_view bytes, double start, int times);

    /// Once `sound` holds the whole of the stream's sound, the stream reads its frames from there,
    /// from the first place where it knows where it stands in the file. On the thread that reads.
    void readFrom(std::shared_ptr<const DecodedSound> sound) { ahead = std::move(sound); }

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
    bool refill();
    std::size_t readBlock();
    void rewind();
    const std::vector<StereoFrame>* decodedFrames() const;

    VorbisDecoder decoder;
    std::shared_ptr<const DecodedSound> ahead;
    /// Frames of the file read since it was at its start; unknown after a seek elsewhere.
    std::optional<std::size_t> fromStart;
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
