// The built music through the game's own audio path: each piece is a
// streamed clip that knows its length without a device, and with one (the
// dummy driver in tests) it sounds from its file on the music stream,
// loops there without a gap, follows the volumes, hands the stream from
// piece to piece on one source, and a second piece beside it is mixed on a
// channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "tools/soundgen/OggVorbis.h"

namespace {

using eng::AudioClip;
using eng::AudioSource;

const std::string kAudio = WOB_AUDIO_DATA_DIR;
const std::string kDataRoot = kAudio.substr(0, kAudio.rfind('/'));

nlohmann::json clipList() {
  std::ifstream in(kAudio + "/clips.json");
  return nlohmann::json::parse(in);
}

std::shared_ptr<AudioClip> music(const std::string& name) { return AudioClip::load("audio/music/" + name + ".ogg"); }

// A sine of `seconds` at 441 Hz (a whole number of periods), as Ogg Vorbis bytes.
std::string sineOgg(double seconds, double level) {
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * 44100));
  for (std::size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(level * std::sin(2 * M_PI * 441.0 * double(i) / 44100.0)));
  const auto bytes = snd::encodeOggVorbis(pcm);
  return std::string(bytes.begin(), bytes.end());
}

// What the mixer hands the device: the loudest sample of the last buffer,
// and the longest run of near-silent frames since reset (a gap at a loop
// point shows as a long run; a sine only crosses zero briefly).
struct OutputMeter {
  std::atomic<int> peak{0};
  std::atomic<int> longestQuiet{0};
  std::atomic<int> buffers{0};
  int quietRun = 0;  // the mixer's thread only
  void take(const std::int16_t* s, int count) {
    int top = 0;
    for (int i = 0; i < count; ++i) {
      const int v = std::abs(int(s[i]));
      top = std::max(top, v);
      quietRun = v < 300 ? quietRun + 1 : 0;
      if (quietRun > longestQuiet) longestQuiet = quietRun;
    }
    peak = top;
    ++buffers;
  }
  void waitBuffers(int n) {
    const int start = buffers;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (buffers < start + n && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  int settledPeak() {
    waitBuffers(3);
    return peak;
  }
};

class MusicStream : public ::testing::Test {
 protected:
  void SetUp() override { eng::Assets::setDataRoot(kDataRoot); }
  void TearDown() override {
    engine.system<eng::Audio>().setOutputTap({});
    eng::Assets::setDataRoot("");
  }
  bool openDevice() {
    if (!engine.system<eng::Audio>().ensureDevice()) return false;
    engine.system<eng::Audio>().setOutputTap([this](const std::int16_t* s, int n) { meter.take(s, n); });
    return true;
  }
  AudioSource& source(const char* name) { return engine.createObject(name).addComponent<AudioSource>(); }
  eng::Audio& audio() { return engine.system<eng::Audio>(); }
  eng::Engine engine;
  OutputMeter meter;
};

TEST_F(MusicStream, EveryPieceIsStreamedAndKnowsItsLengthWithoutADevice) {
  int pieces = 0;
  const auto list = clipList();
  for (const auto& e : list["clips"]) {
    SCOPED_TRACE(e["name"].get<std::string>());
    auto clip = AudioClip::load("audio/" + e["file"].get<std::string>());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->streamed(), e["kind"] == "music");
    EXPECT_NEAR(clip->length(), e["seconds"].get<double>(), 1e-4);
    if (e["kind"] == "music") ++pieces;
  }
  EXPECT_EQ(pieces, 9);
  EXPECT_FALSE(audio().hasDevice());
}

TEST_F(MusicStream, ACutOrForeignFileIsRefused) {
  std::string bytes = sineOgg(0.5, 8000);
  EXPECT_NE(AudioClip::fromMemory(bytes, "whole"), nullptr);
  EXPECT_EQ(AudioClip::fromMemory(bytes.substr(0, bytes.size() - 100), "cut"), nullptr);
  std::string notVorbis = bytes;
  notVorbis.replace(notVorbis.find("vorbis"), 6, "flacfl");
  EXPECT_EQ(AudioClip::fromMemory(notVorbis, "foreign"), nullptr);
}

TEST_F(MusicStream, PlaysFromItsFileOnTheMusicStream) {
  if (!openDevice()) GTEST_SKIP() << "no audio device, not even the dummy driver";
  auto clip = music("MainMusic");
  ASSERT_NE(clip, nullptr);
  AudioSource& s = source("music");
  s.setClip(clip);
  s.setLoop(true);
  s.play();
  EXPECT_TRUE(audio().streaming());
  EXPECT_EQ(audio().channelsMixing(), 0) << "no channel: nothing decoded into memory";
  EXPECT_EQ(audio().channelsPlaying(), 1);
  meter.waitBuffers(20);  // past the quiet first notes
  EXPECT_GT(meter.settledPeak(), 300);
  s.stop();
  EXPECT_FALSE(audio().streaming());
  EXPECT_EQ(meter.settledPeak(), 0);
}

TEST_F(MusicStream, AShortPieceLoopsWithoutAGapAndEndsWhenNotLooped) {
  if (!openDevice()) GTEST_SKIP() << "no audio device, not even the dummy driver";
  auto loop = AudioClip::fromMemory(sineOgg(0.05, 8000), "loop");
  ASSERT_NE(loop, nullptr);
  EXPECT_NEAR(loop->length(), 0.05, 1e-4);
  AudioSource& s = source("music");
  s.setClip(loop);
  s.setLoop(true);
  s.play();
  meter.waitBuffers(3);
  meter.longestQuiet = 0;
  meter.waitBuffers(12);  // about 0.28 s: five loop points
  EXPECT_TRUE(audio().streaming());
  EXPECT_GT(meter.peak, 6000);
  EXPECT_LT(meter.longestQuiet, 10) << "frames of silence in a row";

  s.setLoop(false);
  s.play();
  meter.waitBuffers(10);
  engine.frame(0.01f);  // the finished stream is let go
  EXPECT_FALSE(audio().streaming());
  EXPECT_EQ(meter.settledPeak(), 0);
}

TEST_F(MusicStream, OneSourceSwitchesPiecesOnTheStreamAndBackAgain) {
  // The level's music player: the star music cuts in and the level's music
  // starts again after it, all on the one stream.
  if (!openDevice()) GTEST_SKIP() << "no audio device, not even the dummy driver";
  auto level = music("MainMusic");
  auto star = music("StarMusic");
  AudioSource& s = source("music");
  s.setLoop(true);
  for (const auto& clip : {level, star, level}) {
    s.setClip(clip);
    s.play();
    EXPECT_TRUE(audio().streaming());
    EXPECT_EQ(audio().channelsPlaying(), 1);
    EXPECT_TRUE(s.isPlaying());
  }
}

TEST_F(MusicStream, APieceBesideTheStreamIsMixedOnAChannel) {
  // A boss growls on itself under the boss music.
  if (!openDevice()) GTEST_SKIP() << "no audio device, not even the dummy driver";
  AudioSource& music1 = source("music");
  AudioSource& boss = source("boss");
  music1.setClip(music("BossMusic"));
  music1.setLoop(true);
  music1.play();
  boss.setClip(music("BossLoop"));
  boss.setLoop(true);
  boss.play();
  EXPECT_TRUE(audio().streaming());
  EXPECT_EQ(audio().channelsMixing(), 1);
  EXPECT_EQ(audio().channelsPlaying(), 2);
  EXPECT_TRUE(boss.isPlaying());

  // The boss's source stopping leaves the music; the music's going frees the stream.
  boss.stop();
  EXPECT_EQ(audio().channelsPlaying(), 1);
  engine.destroy(music1.gameObject());
  engine.frame(0.01f);
  EXPECT_FALSE(audio().streaming());
  EXPECT_EQ(audio().channelsPlaying(), 0);
}

TEST_F(MusicStream, TheStreamFollowsTheListenerAndSourceVolumes) {
  if (!openDevice()) GTEST_SKIP() << "no audio device, not even the dummy driver";
  AudioSource& s = source("music");
  s.setClip(AudioClip::fromMemory(sineOgg(0.5, 8000), "tone"));
  s.setLoop(true);
  s.setVolume(0.5f);
  s.play();
  EXPECT_FLOAT_EQ(audio().streamGain(), 0.5f);
  const int half = meter.settledPeak();
  EXPECT_NEAR(half, 4000, 400);
  eng::AudioListener::setVolume(0.5f);
  EXPECT_FLOAT_EQ(audio().streamGain(), 0.25f);
  EXPECT_NEAR(meter.settledPeak(), 2000, 250);
  s.setVolume(0);  // the music switched off: the stream sounds no more but goes on
  EXPECT_EQ(meter.settledPeak(), 0);
  EXPECT_TRUE(audio().streaming());
  EXPECT_TRUE(s.isPlaying());
  s.setVolume(1);
  eng::AudioListener::setVolume(1);
  EXPECT_NEAR(meter.settledPeak(), 8000, 800);
}

}  // namespace
