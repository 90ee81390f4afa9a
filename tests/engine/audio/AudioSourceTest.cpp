// Sources without sound: playback is timed on the engine's real-time clock.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "tests/engine/audio/TestWav.h"

namespace {

using eng::AudioClip;
using eng::AudioSource;

// Plays half-second clips through AudioSource with no device open and checks when isPlaying turns
// false. Time moves only as the runner steps the engine, 0.05 s a frame, so frame counts stand for
// durations. Most tests switch the device off through SilentWorld; the last one asks for a driver
// that does not exist and expects the same timing.
std::shared_ptr<AudioClip> halfSecond() {
  return AudioClip::fromMemory(test::makeWav(22050, 1, 16, 11025, 1000), "half second");
}

// The engine is declared before the runner because the runner is built from it. The device is
// disabled in the constructor, before a test can create a source.
struct SilentWorld {
  eng::Engine engine;
  eng::HeadlessRunner runner{engine, 0.05f};
  SilentWorld() { engine.system<eng::Audio>().setDeviceEnabled(false); }
  AudioSource& source(const char* name) { return engine.createObject(name).addComponent<AudioSource>(); }
};

TEST(AudioSource, PlaysForTheClipsLengthWithoutADevice) {
  SilentWorld w;
  AudioSource& effect = w.source("effect");
  AudioSource& music = w.source("music");
  effect.setClip(halfSecond());
  music.setClip(halfSecond());
  music.setLoop(true);
  EXPECT_FALSE(effect.isPlaying());
  effect.play();
  music.play();
  w.engine.setTimeScale(0);  // a pause does not stop sound
  // Nine frames stop short of the clip's 0.5 s and two more pass it, so no check falls on the
  // exact end, where rounding could decide.
  w.runner.run(9);           // 0.45 s
  EXPECT_TRUE(effect.isPlaying());
  w.runner.run(2);  // 0.55 s
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(w.engine.system<eng::Audio>().hasDevice());

  effect.play();  // again from the start
  w.runner.run(9);
  EXPECT_TRUE(effect.isPlaying());
  effect.stop();
  EXPECT_FALSE(effect.isPlaying());

  // Two seconds, four times the clip's length: only the loop keeps it playing.
  w.runner.run(40);
  EXPECT_TRUE(music.isPlaying());
  music.setVolume(0);  // muted music still plays
  EXPECT_TRUE(music.isPlaying());
  music.stop();
  EXPECT_FALSE(music.isPlaying());
}

TEST(AudioSource, OneShotsDoNotCountAsThePlayedClip) {
  SilentWorld w;
  AudioSource& s = w.source("sounds");
  s.playOneShot(halfSecond(), 0.5f);
  EXPECT_FALSE(s.isPlaying());
  s.play();  // no clip set
  EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSource, ChangingTheClipOrDisablingStopsPlayback) {
  SilentWorld w;
  AudioSource& s = w.source("music");
  s.setClip(halfSecond());
  s.play();
  // A different clip object with the same sound; setting it still ends the playback.
  s.setClip(halfSecond());
  EXPECT_FALSE(s.isPlaying());
  s.play();
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  s.play();  // an inactive source stays silent
  EXPECT_FALSE(s.isPlaying());
}

TEST(AudioListener, VolumeIsClampedAndGlobal) {
  SilentWorld w;
  eng::AudioListener::setVolume(0.25f);
  EXPECT_FLOAT_EQ(w.engine.system<eng::Audio>().listenerVolume(), 0.25f);
  eng::AudioListener::setVolume(3.f);
  EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 1.f);
  eng::AudioListener::setVolume(-1.f);
  EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.f);
}

// A driver that cannot start is no failure: the game goes on silently.
TEST(Audio, MissingDeviceLeavesEverythingWorking) {
  if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio already started in this process";
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may invalidate the pointer getenv returned; afterwards that pointer only
  // tells whether the variable was set.
  const std::string saved = previous ? previous : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    // The inner block destroys the engine before the driver variable is put back.
    eng::Engine engine;
    eng::HeadlessRunner runner(engine, 0.05f);
    AudioSource& s = engine.createObject("effect").addComponent<AudioSource>();
    s.setClip(halfSecond());
    s.play();
    s.playOneShot(halfSecond());
    EXPECT_FALSE(engine.system<eng::Audio>().hasDevice());
    // No channel is in use, yet the source counts as playing: its end comes from the clock, after
    // 11 frames or 0.55 s.
    EXPECT_EQ(engine.system<eng::Audio>().channelsPlaying(), 0);
    EXPECT_TRUE(s.isPlaying());
    runner.run(11);
    EXPECT_FALSE(s.isPlaying());
  }
  if (previous) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
