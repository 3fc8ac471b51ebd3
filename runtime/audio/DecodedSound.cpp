#include "runtime/audio/DecodedSound.h"

#include "runtime/base/Error.h"

#include <array>
#include <cmath>

namespace runtime {

DecodedSound::DecodedSound(SoundPtr sound)
    : sound(std::move(sound)), worker([this](const std::stop_token& stop) { decode(stop); }) {}

DecodedSound::~DecodedSound() = default;

void DecodedSound::decode(const std::stop_token& stop) {
    std::vector<StereoFrame> all;
    try {
        VorbisDecoder decoder(sound->bytes());
        all.reserve(
            static_cast<std::size_t>(std::ceil(decoder.duration() * decoder.sampleRate() / 1000)));
        // The same reads as a stream makes, to the same end: where the file ends or is damaged.
        std::array<StereoFrame, 1024> block;
        while (const std::size_t count = decoder.read(block)) {
            if (stop.stop_requested())
                return;
            all.insert(all.end(), block.begin(), block.begin() + count);
        }
    } catch (const Error&) {
        return; // The sound goes on being decoded as it plays, and fails there in its own way.
    }
    decoded = std::move(all);
    complete.store(true, std::memory_order_release);
}

} // namespace runtime
