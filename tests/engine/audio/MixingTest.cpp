// With a device (the dummy driver in tests): what actually reaches the mixer's output.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/Limiter.h"
#include "engine/core/Engine.h"
#include "tests/engine/audio/TestWav.h"

namespace {

using eng::AudioClip;
using eng::AudioSource;

// The loudest sample of the last buffer the mixer handed to the device,
// and the quietest since reset.
struct OutputMeter {
  std::atomic<int> peak{0};
  std::atomic<int> lowest{INT_MAX};
  std::atomic<int> buffers{0};
  void take(const std::int16_t* s, int count) {
    int top = 0, low = INT_MAX;
    for (int i = 0; i < count; ++i) {
      top = std::max(top, std::abs(int(s[i])));
      low = std::min(low, std::abs(int(s[i])));
    }
    peak = top;
    if (low < lowest) lowest = low;
    ++buffers;
  }
  void waitBuffers(int n) {
    const int start = buffers;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (buffers < start + n && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  /// The output level once the mixer has had a few buffers to follow a change.
  int settledPeak() {
    waitBuffers(3);
    return peak;
  }
};

class Mixing : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine.system<eng::Audio>().ensureDevice()) GTEST_SKIP() << "no audio device, not even the dummy driver";
    engine.system<eng::Audio>().setOutputTap([this](const std::int16_t* s, int n) { meter.take(s, n); });
  }
  void TearDown() override { engine.system<eng::Audio>().setOutputTap({}); }
  AudioSource& source(const char* name) { return engine.createObject(name).addComponent<AudioSource>(); }
  eng::Engine engine;
  OutputMeter meter;
};

TEST_F(Mixing, OneShotAndLoopOverlapAndVolumesScaleThem) {
  auto musicClip = AudioClip::fromMemory(test::makeWav(44100, 2, 16, 4410, 8000), "music");  // 0.1 s, loops
  auto effectClip = AudioClip::fromMemory(test::makeWav(44100, 2, 16, 44100 * 5, 4000), "effect");
  AudioSource& music = source("music");
  AudioSource& effects = source("effects");
  music.setClip(musicClip);
  music.setLoop(true);
  music.play();
  effects.playOneShot(effectClip);
  EXPECT_EQ(engine.system<eng::Audio>().channelsPlaying(), 2);
  EXPECT_NEAR(meter.settledPeak(), 12000, 60);  // both at full volume, past the music's loop point

  eng::AudioListener::setVolume(0.5f);
  EXPECT_NEAR(meter.settledPeak(), 6000, 60);

  music.setVolume(0);  // the music muted, effects go on
  EXPECT_NEAR(meter.settledPeak(), 2000, 60);
  EXPECT_TRUE(music.isPlaying());

  effects.playOneShot(effectClip, 0.5f);  // a second one on top, at half its source's volume
  EXPECT_NEAR(meter.settledPeak(), 3000, 60);

  eng::AudioListener::setVolume(0);
  EXPECT_EQ(meter.settledPeak(), 0);
}

TEST_F(Mixing, LoopingMusicHasNoGapAtItsLoopPoint) {
  // 50 ms at a constant level: a single silent sample at a loop point shows.
  // Mono like every clip of the game, so the mixer takes it sample for sample.
  auto clip = AudioClip::fromMemory(test::makeWav(44100, 1, 16, 2205, 8000), "loop");
  AudioSource& music = source("music");
  music.setClip(clip);
  music.setLoop(true);
  music.play();
  meter.waitBuffers(3);
  meter.lowest = INT_MAX;
  meter.waitBuffers(10);  // about 0.23 s: four loop points
  EXPECT_EQ(meter.lowest, 8000);
  EXPECT_EQ(meter.peak, 8000);
}

TEST_F(Mixing, DestroyingTheObjectSilencesItsSounds) {
  auto clip = AudioClip::fromMemory(test::makeWav(44100, 2, 16, 44100 * 5, 4000), "long");
  AudioSource& a = source("a");
  AudioSource& b = source("b");
  a.setClip(clip);
  a.play();
  a.playOneShot(clip);
  b.playOneShot(clip);
  EXPECT_EQ(engine.system<eng::Audio>().channelsPlaying(), 3);
  engine.destroy(a.gameObject());
  engine.frame(0.01f);
  EXPECT_EQ(engine.system<eng::Audio>().channelsPlaying(), 1);
  EXPECT_NEAR(meter.settledPeak(), 4000, 60);
}

TEST_F(Mixing, MoreSoundsThanChannelsAddChannels) {
  auto clip = AudioClip::fromMemory(test::makeWav(44100, 2, 16, 44100 * 5, 100), "quiet");
  AudioSource& s = source("crowd");
  for (int i = 0; i < 40; ++i) s.playOneShot(clip);
  EXPECT_EQ(engine.system<eng::Audio>().channelsPlaying(), 40);
  EXPECT_NEAR(meter.settledPeak(), 4000, 60);
}

TEST_F(Mixing, ManyLoudSoundsAreTurnedDownToTheCeilingNotClipped) {
  // Loud music under a crowd of effects: over three times what 16 bits hold.
  auto musicClip = AudioClip::fromMemory(test::makeWav(44100, 1, 16, 4410, 20000), "boss music");
  auto effectClip = AudioClip::fromMemory(test::makeWav(44100, 1, 16, 44100 * 5, 9000), "blast");
  AudioSource& music = source("music");
  AudioSource& effects = source("effects");
  music.setClip(musicClip);
  music.setLoop(true);
  music.play();
  for (int i = 0; i < 10; ++i) effects.playOneShot(effectClip);
  meter.waitBuffers(3);
  meter.lowest = INT_MAX;
  meter.waitBuffers(3);
  EXPECT_EQ(meter.peak, int(eng::detail::Limiter::kCeiling));
  EXPECT_EQ(meter.lowest, int(eng::detail::Limiter::kCeiling)) << "held there, steadily";

  // Once the crowd has gone, the music comes out as it is again.
  engine.destroy(effects.gameObject());
  engine.frame(0.01f);
  meter.waitBuffers(40);  // about 0.9 s: the limiter's hold and release
  EXPECT_EQ(meter.settledPeak(), 20000);
}

}  // namespace
