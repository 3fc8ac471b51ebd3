#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace runtime {

struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// Reads an Ogg Vorbis file in memory, at the file's own rate.
class VorbisDecoder {
public:
    /// Throws an Error if the bytes are no such file. They must outlive the decoder.
    explicit VorbisDecoder(std::string_view bytes);
    ~VorbisDecoder();

    double sampleRate() const { return rate; }
    /// In milliseconds.
    double duration() const { return length; }

    void seek(double milliseconds);
    /// Gives how many frames it has filled: none at the end, or where the file is damaged.
    std::size_t read(std::span<StereoFrame> frames);

private:
    struct Stream;

    std::unique_ptr<Stream> stream;
    double rate;
    double length;
};

} // namespace runtime
