/*
 * Pulls samples from the playing source as time passes and appends them to the recording.
 */
#include "runtime/platform/headless/HeadlessSpeakers.h"

namespace runtime {
namespace {

struct Connection : AudioDevice {
    std::shared_ptr<AudioSystem::Source> source;
};

} // namespace

std::unique_ptr<AudioDevice> HeadlessSpeakers::open(AudioSystem::Source source) {
    if (!present)
        return nullptr;
    auto connection = std::make_unique<Connection>();
    // Held weakly here, so the sound ends when the caller drops its device.
    playing = connection->source = std::make_shared<AudioSystem::Source>(std::move(source));
    return connection;
}

void HeadlessSpeakers::pass(Milliseconds time) {
    const auto source = playing.lock();
    if (!source)
        return;
    const auto samplesIn = [](Milliseconds span) { return span * SAMPLE_RATE / 1000 * 2; };
    // The difference of two running totals keeps rounding from adding up over many short spans.
    const std::size_t count = samplesIn(played + time) - samplesIn(played);
    played += time;
    heard.resize(heard.size() + count);
    (*source)(std::span(heard).last(count));
}

} // namespace runtime
