#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace runtime {

class Sound;
using SoundPtr = std::shared_ptr<const Sound>;

/// An Ogg Vorbis file, which is decoded only as it plays. Its name serves diagnostics and tests.
class Sound {
    struct Private {};

public:
    /// Of a file that stays where it is for as long as the sound plays. It is not looked at yet.
    static SoundPtr embedded(std::string_view file, std::string_view name = {});
    /// Of a file that the sound keeps. Throws an Error if it is not Ogg Vorbis.
    static SoundPtr fromBytes(std::string file, std::string_view name = {});
    explicit Sound(Private) {}
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::string& name() const { return label; }
    std::string_view bytes() const { return file; }

private:
    std::string label;
    std::string ownFile;
    std::string_view file;
};

} // namespace runtime
