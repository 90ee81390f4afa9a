// The interface's one-shot sounds obey the sound switch; the click plays
// from its own source.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/store/SettingsStore.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundsManager.h"
#include "game/core/GameDefine.h"
#include "game/core/Prefs.h"
#include "game/services/GlobalConfig.h"
#include "tests/engine/audio/TestWav.h"

namespace {

// Runs the interface's sounds against an audio device, which may be the dummy driver, and a
// settings database in the temporary folder. SetUp opens the database, hands it to Prefs and gives
// four sounds of the SoundManager a clip. The tests then trigger sounds and look at the number of
// busy channels or at the source itself. The stored switch takes effect through config(), so a
// test that wants silence writes the preference first.
class InterfaceSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp at once and the test body does not run, but TearDown still does,
    // with a null store and an empty path.
    if (!engine.system<eng::Audio>().ensureDevice()) GTEST_SKIP() << "no audio device, not even the dummy driver";
    path = std::filesystem::path(testing::TempDir()) / "wob-interface-sounds.db";
    // A file left by an interrupted run would bring its stored switch into this one.
    std::filesystem::remove(path);
    store = eng::SettingsStore::open(path.string());
    Prefs::Use(store.get());
    eng::GameObject& o = engine.createObject("SoundManager");
    o.addComponent<eng::AudioSource>();
    sounds = &o.addComponent<SoundManager>();
    auto clip = eng::AudioClip::fromMemory(test::makeWav(44100, 2, 16, 44100, 4000), "beep");
    // One clip is enough for all four, since the tests count channels and never ask which sound is
    // heard.
    sounds->btnSound = sounds->coinSound = sounds->victorySound = sounds->defeatSound = clip;
  }
  void TearDown() override {
    // Prefs was given a bare pointer, so it has to let go before the store is destroyed.
    Prefs::Use(nullptr);
    store.reset();
    std::filesystem::remove(path);
  }
  int playing() { return engine.system<eng::Audio>().channelsPlaying(); }
  /// A start-up configuration reading the stored switch.
  GlobalConfig& config() {
    GlobalConfig& c = engine.createObject("GlobalConfig").addComponent<GlobalConfig>();
    eng::HeadlessRunner(engine).run(1);
    return c;
  }

  eng::Engine engine;
  std::filesystem::path path;
  std::unique_ptr<eng::SettingsStore> store;
  SoundManager* sounds = nullptr;
};

TEST_F(InterfaceSounds, OneShotsOverlapWhileSoundIsOn) {
  EXPECT_EQ(SoundManager::instance, sounds);
  sounds->PlayButton();
  sounds->PlayCoin();
  EXPECT_EQ(playing(), 2) << "no configuration yet: sound is on by default";
  config();
  sounds->PlayVictory();
  // The first two sounds must still be running after the frame config() steps, which makes 2 + 1 =
  // 3.
  EXPECT_EQ(playing(), 3);
}

TEST_F(InterfaceSounds, TheStoredSwitchSilencesThemAndTurningOnIsStored) {
  Prefs::SetInt(GameDefine::is_turn_on_sound, 0);
  GlobalConfig& c = config();
  EXPECT_FALSE(c.isTurnOnSound);
  sounds->PlayButton();
  sounds->PlayDefeat();
  EXPECT_EQ(playing(), 0);

  c.TurnOnSound();
  // The fallback is 0, so a 1 can only come from the stored value.
  EXPECT_EQ(Prefs::GetInt(GameDefine::is_turn_on_sound, 0), 1);
  sounds->PlayButton();
  EXPECT_EQ(playing(), 1);
}

TEST_F(InterfaceSounds, TheClickPlaysItsSource) {
  eng::GameObject& o = engine.createObject("SoundsManager");
  auto& source = o.addComponent<eng::AudioSource>();
  source.setClip(sounds->btnSound);
  auto& clicks = o.addComponent<SoundsManager>();
  clicks.ButtonClick = &source;
  clicks.PlayButtonClick();
  EXPECT_TRUE(source.isPlaying());
}

}  // namespace
