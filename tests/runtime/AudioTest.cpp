#include "runtime/audio/SoundStream.h"
#include "tests/support/Samples.h"
#include "tests/support/TestApp.h"

#include <algorithm>
#include <cmath>
#include <thread>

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

std::vector<StereoFrame> framesOf(SoundStream& stream, std::size_t count) {
    std::vector<StereoFrame> frames(count);
    frames.resize(stream.read(frames));
    return frames;
}

// Frame for frame, wherever the stream starts and wherever it takes up the decoded frames: in the
// first playing, at the seam of a repeat, or only after the first repeat when it began midway. At
// the mixer's own rate, frames pass unchanged; at another, they are blended.
TEST(DecodedSound, AStreamThatReadsDecodedFramesGivesTheVeryFramesOfTheDecoder) {
    struct Case {
        double start;
        int times;
        std::size_t framesBefore;
    };
    for (const int rate : {22050, SAMPLE_RATE}) {
        const SoundPtr tone = Sound::fromBytes(oggOf(300, 441, rate));
        const auto decoded = std::make_shared<DecodedSound>(tone);
        while (!decoded->frames())
            std::this_thread::yield();
        for (const auto [start, times, framesBefore] : {Case{0, 3, 0},
                                                        {0, 3, 5000},
                                                        {0, 3, 13230},
                                                        {120, 3, 0},
                                                        {120, 3, 20000},
                                                        {0, 1, 100}}) {
            SoundStream plain(tone->bytes(), start, times);
            SoundStream switching(tone->bytes(), start, times);
            const auto head = framesOf(switching, framesBefore);
            switching.readFrom(decoded);
            auto heard = framesOf(switching, 100'000);
            heard.insert(heard.begin(), head.begin(), head.end());
            const auto wanted = framesOf(plain, 100'000);
            ASSERT_EQ(heard.size(), wanted.size()) << rate << " " << start << " " << framesBefore;
            EXPECT_TRUE(std::ranges::equal(wanted, heard,
                                           [](StereoFrame one, StereoFrame other) {
                                               return one.left == other.left &&
                                                      one.right == other.right;
                                           }))
                << rate << " " << start << " " << framesBefore;
        }
    }
}

} // namespace

} // namespace test
