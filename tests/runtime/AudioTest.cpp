#include "runtime/audio/SoundStream.h"
#include "tests/support/Samples.h"
#include "tests/support/Sanitizer.h"
#include "tests/support/TestApp.h"

#include <algorithm>
#include <bit>
#include <cmath>

#ifdef SANITIZER_OWNS_THE_HEAP
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-*)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace test {
namespace {

using namespace runtime;

/// With and without an audio device.
class Channels : public testing::TestWithParam<bool>, public TestApp {
protected:
    Channels() { platform.speakers.present = GetParam(); }

    Audio& audio = services.audio;
    SoundPtr second = Sound::fromBytes(oggOf(1000));
    int ends = 0;
    std::function<void()> countEnd = [this] { ++ends; };
};
INSTANTIATE_TEST_SUITE_P(Audio, Channels, testing::Bool());

TEST_P(Channels, ASoundRunsFromItsStartThroughItsRepeatsAndEndsOnce) {
    const SoundChannel channel =
        audio.play(scope, second, {.start = 600, .times = 3, .onEnd = countEnd});
    advance(300);
    EXPECT_NEAR(channel.position(), 900, 1);
    advance(2050);
    EXPECT_NEAR(channel.position(), 950, 1);
    EXPECT_EQ(ends, 0);
    advance(55);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(channel.isPlaying());
    EXPECT_TRUE(audio.playing().empty());

    audio.play(scope, second, {.start = 5000, .onEnd = countEnd}).detach();
    advance(5);
    EXPECT_EQ(ends, 2);
}

TEST_P(Channels, StoppingIsNoEndAndKeepsThePosition) {
    Scope closing(app.loop());
    SoundChannel stopped = audio.play(scope, second, {.onEnd = countEnd});
    SoundChannel replaced = audio.play(scope, second, {.onEnd = countEnd});
    audio.play(closing, second, {.onEnd = countEnd}).detach();
    advance(400);
    stopped.stop();
    replaced = {};
    closing.close();
    EXPECT_TRUE(audio.playing().empty());
    advance(2000);
    EXPECT_NEAR(stopped.position(), 400, 1);
    EXPECT_EQ(ends, 0);
}

TEST_P(Channels, NothingPlaysWithoutAGoodSoundAndAFreeChannel) {
    EXPECT_FALSE(audio.play(scope, nullptr).isPlaying());
    EXPECT_FALSE(audio.play(scope, Sound::embedded("noise", "bang")).isPlaying());
    EXPECT_TRUE(takeError("bang"));
    for (std::size_t count = 0; count < Audio::CHANNELS; ++count)
        audio.play(scope, second).detach();
    EXPECT_FALSE(audio.play(scope, second).isPlaying());
    advance(1001);
    EXPECT_TRUE(audio.play(scope, second).isPlaying());
}

class Mixing : public testing::Test, public TestApp {
protected:
    Mixing() { platform.speakers.present = true; }

    /// Once a change of volume has had time to glide.
    float peak() {
        advance(20);
        platform.speakers.heard.clear();
        advance(20);
        return std::ranges::max(platform.speakers.heard);
    }

    Audio& audio = services.audio;
};

TEST_F(Mixing, VolumesMultiplyAndVoicesAddUpToTheLimit) {
    const SoundPtr tone = Sound::fromBytes(oggOf(1000));
    SoundChannel channel = audio.play(scope, tone, {.volume = 0});
    EXPECT_EQ(peak(), 0);
    channel.setVolume(0.5);
    EXPECT_NEAR(peak(), 0.25, 0.01);
    audio.setVolume(0.5);
    EXPECT_NEAR(peak(), 0.125, 0.01);
    channel.stop();
    EXPECT_EQ(peak(), 0);

    audio.setVolume(7);
    for (int count = 0; count < 3; ++count)
        audio.play(scope, tone).detach();
    EXPECT_EQ(peak(), 1);
}

TEST_F(Mixing, ALoopHasNoGapAndKeepsItsPitchAtAnyRate) {
    constexpr double HERTZ = 400;
    for (const int rate : {44100, 22050, 48000}) {
        auto& heard = platform.speakers.heard;
        heard.clear();
        const SoundChannel channel =
            audio.play(scope, Sound::fromBytes(oggOf(100, HERTZ, rate)), {.times = 1'000'000});
        advance(450);
        double worst = 0;
        for (std::size_t sample = 0; sample < heard.size(); ++sample) {
            const std::size_t frame = sample / 2;
            const double wanted = std::sin(2 * std::numbers::pi * HERTZ * frame / SAMPLE_RATE) / 2;
            worst = std::max(worst, std::abs(heard[sample] - wanted));
        }
        EXPECT_LT(worst, 0.05) << rate;
    }
}

/// Bytes that the heap has lent out, to all threads.
std::size_t heapInUse() {
#ifdef SANITIZER_OWNS_THE_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// Twenty seconds decoded whole would be 3.4 MiB; its stream holds one block and a decoder, and
// takes no more across a repeat or when it is played again.
TEST_F(Mixing, ARepeatingSoundHoldsABoundedBufferWhateverItsLength) {
    const SoundPtr longTone = Sound::fromBytes(oggOf(20'000));
    advance(20);
    const std::size_t before = heapInUse();
    SoundChannel channel = audio.play(scope, longTone, {.times = 1'000'000});
    for (const Milliseconds playing : {25'000, 5000}) {
        if (playing == 5000)
            channel = audio.play(scope, longTone, {.times = 1'000'000});
        advance(playing);
        platform.speakers.heard.clear();
        platform.speakers.heard.shrink_to_fit();
        EXPECT_LT(heapInUse(), before + 1024 * 1024) << playing;
    }
}

std::vector<StereoFrame> framesOf(SoundStream& stream, std::size_t count) {
    std::vector<StereoFrame> frames(count);
    frames.resize(stream.read(frames));
    return frames;
}

bool sameBits(std::span<const StereoFrame> some, std::span<const StereoFrame> others) {
    return std::ranges::equal(some, others, [](StereoFrame one, StereoFrame other) {
        return std::bit_cast<std::uint64_t>(one) == std::bit_cast<std::uint64_t>(other);
    });
}

// Every repeat decodes the file anew, to the very frames of the first pass, at the mixer's own rate
// and blended at another; one that began midway repeats the same frames as one that began at the
// start. Only a repeat's first frame, reached from the end of the pass before, may differ in its
// last bit from the stream's first frame, reached from silence.
TEST(SoundStream, EveryRepeatGivesTheFramesOfTheFirstPassToTheBit) {
    for (const int rate : {SAMPLE_RATE, 22050}) {
        const SoundPtr tone = Sound::fromBytes(oggOf(300, 441, rate));
        constexpr std::size_t PASS = 13'230; // 300 ms at the mixer's rate.
        SoundStream fromStart(tone->bytes(), 0, 4);
        const auto heard = framesOf(fromStart, 100'000);
        // Blended, the last frame would lie between the end and what follows it.
        const std::size_t missing = rate == SAMPLE_RATE ? 0 : 1;
        ASSERT_EQ(heard.size(), 4 * PASS - missing) << rate;
        const auto pass = [&](std::size_t index) {
            return std::span(heard).subspan(index * PASS, index < 3 ? PASS : PASS - missing);
        };
        EXPECT_TRUE(sameBits(pass(0).subspan(1), pass(1).subspan(1))) << rate;
        EXPECT_TRUE(sameBits(pass(1), pass(2))) << rate;
        EXPECT_TRUE(sameBits(pass(1).first(PASS - missing), pass(3))) << rate;

        SoundStream midway(tone->bytes(), 120, 3);
        const auto late = framesOf(midway, 100'000);
        ASSERT_GT(late.size(), 2 * PASS) << rate;
        EXPECT_TRUE(sameBits(std::span(late).last(2 * PASS - missing),
                             std::span(heard).subspan(PASS, 2 * PASS - missing)))
            << rate;
    }
}

} // namespace

} // namespace test
