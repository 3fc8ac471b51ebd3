#pragma once

#include "runtime/audio/AudioSystem.h"

#include <cstdint>

namespace runtime {

/// The desktop's default loudspeakers. SDL converts to whatever they really take.
class SdlAudioDevice final : public AudioDevice {
public:
    explicit SdlAudioDevice(AudioSystem::Source source);
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    bool isOpen() const { return id != 0; }

private:
    AudioSystem::Source source;
    bool initialised;
    std::uint32_t id = 0;
};

} // namespace runtime
