// The game's music player: the star music over the saved clip, bonus-room
// and boss changes, muting, the level's base music and effect sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "tests/game/GameSceneParts.h"

namespace {

using test::GameSceneParts;
using Clip = GameMusicManager::Clip;

// Puts the music player into a small level with a player, and checks which clip it holds as time
// is stepped. Tests call the play methods or start the star, advance the runner, then compare the
// clip on the music source with the saved one from GetAudioClip(), or list the effect sources. The
// two clips differ during the star: one is heard now, the other comes back later. The members
// depend on their order, because the scene is built in the world and the references are bound to
// both.
struct MusicWorld {
  explicit MusicWorld(int level = 1) : scene(w, level), p(w.player()), music(*scene.music) {}
  const Clip& playing() const { return music.audioSource->clip(); }
  /// Clips of the effect sources alive now.
  std::vector<Clip> effects() const {
    std::vector<Clip> out;
    // The name tells effect sources from the music's own source, which is an AudioSource too.
    for (auto* source : w.engine.findObjectsOfType<eng::AudioSource>())
      if (source->gameObject().name() == "Temporary AudioSource") out.push_back(source->clip());
    return out;
  }
  TestWorld w;
  GameSceneParts scene;
  PlayerController& p;
  GameMusicManager& music;
};

constexpr float kStar = GameSceneParts::kStarSeconds;

TEST(StarMusic, ProtectionLastsExactlyAsLongAsTheClip) {
  MusicWorld m;
  m.music.PlayMainMusic();
  test::trigger(m.w.engine, "Shield", m.p.gameObject().position());
  ASSERT_TRUE(m.w.runner.runUntil([&] { return m.p.isProtectedByStar; }, 4));
  EXPECT_EQ(m.playing(), m.music.StarMusic);
  EXPECT_EQ(m.music.GetAudioClip(), m.music.MainMusic) << "the star music is never the saved clip";
  bool magenta = false;
  // Thirty frames are half a second. The tint blinks, so one sample could fall between two
  // flashes; a single frame with low green is enough.
  for (int i = 0; i < 30; ++i) {
    m.w.frames(1);
    magenta = magenta || m.p.render->color().g < 0.2f;
  }
  EXPECT_TRUE(magenta) << "the star blink tints the player";
  // The half second already stepped is taken off, so this stops 0.05 s before the star ends. The
  // next 0.1 s ends 0.05 s after it, which pins the end from both sides.
  m.w.runner.runSeconds(kStar - 0.05f - 30 / 60.f);
  EXPECT_TRUE(m.p.isProtectedByStar);
  EXPECT_TRUE(m.p.isProtected);
  m.w.runner.runSeconds(0.1f);
  EXPECT_FALSE(m.p.isProtectedByStar);
  EXPECT_FALSE(m.p.isProtected);
  EXPECT_EQ(m.playing(), m.music.MainMusic);
  EXPECT_EQ(m.p.render->color().g, 1) << "back to white";
}

TEST(StarMusic, ARoomChangeDuringTheStarOnlyChangesWhatComesAfter) {
  MusicWorld m;
  m.music.PlayMainMusic();
  m.p.StartProtectedByStar(0);
  m.w.runner.runSeconds(0.3f);
  // Water music only replaces the saved clip here. The source keeps the star music until the
  // star's time is up.
  m.music.PlayWaterMusic();
  EXPECT_EQ(m.playing(), m.music.StarMusic);
  EXPECT_EQ(m.music.GetAudioClip(), m.music.WaterMusic);
  m.w.runner.runSeconds(kStar);
  EXPECT_EQ(m.playing(), m.music.WaterMusic);
}

// Each case pairs a call with the clip it must bring. The clip is a pointer to member because
// every test builds its own MusicWorld, whose clips do not exist yet when the cases are listed.
struct CutInCase {
  const char* name;
  void (*play)(GameMusicManager&);
  Clip GameMusicManager::*clip;
};

class CutIn : public ::testing::TestWithParam<CutInCase> {};

TEST_P(CutIn, SwitchesAtOnceDuringTheStarAndStaysAfterIt) {
  const CutInCase c = GetParam();
  MusicWorld m;
  m.music.PlayMainMusic();
  m.p.StartProtectedByStar(0);
  m.w.runner.runSeconds(0.3f);
  c.play(m.music);
  EXPECT_EQ(m.playing(), m.music.*c.clip);
  // With the 0.3 s before it, this goes past the star's end, where the saved clip would come back.
  // MainMusic must not replace the clip that cut in.
  m.w.runner.runSeconds(kStar);
  EXPECT_EQ(m.playing(), m.music.*c.clip);
  EXPECT_FALSE(m.p.isProtectedByStar) << "the protection still ends with the star's time";
}

INSTANTIATE_TEST_SUITE_P(
    Calls, CutIn,
    ::testing::Values(CutInCase{"Boss", [](GameMusicManager& g) { g.PlayBossMusic(); }, &GameMusicManager::BossMusic},
                      CutInCase{"AnyClip", [](GameMusicManager& g) { g.PlayAudioClip(g.CastleMusic); },
                                &GameMusicManager::CastleMusic}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(StarMusic, NoLevelMusicAfterTheStarWhenThePlayerDied) {
  MusicWorld m;
  m.music.PlayMainMusic();
  m.p.StartProtectedByStar(0);
  m.w.runner.runSeconds(0.3f);
  m.p.Die(false);
  // The star's time runs out after the death, and the usual return to the saved clip must not
  // happen. This looks at the clip the source holds, not at whether it is still sounding.
  m.w.runner.runSeconds(kStar);
  EXPECT_EQ(m.playing(), m.music.StarMusic);
}

TEST(MusicMute, TwiceThenOnceRestoresTheFirstVolume) {
  MusicWorld m;
  m.music.audioSource->setVolume(0.7f);
  m.music.MuteMusic(true);
  // The second call finds the volume at 0 already. If it saved that as the volume to restore,
  // unmuting would leave the music silent.
  m.music.MuteMusic(true);
  EXPECT_EQ(m.music.audioSource->volume(), 0);
  m.music.MuteMusic(false);
  EXPECT_FLOAT_EQ(m.music.audioSource->volume(), 0.7f);
}

TEST(MusicEffects, ATemporarySourceLastsTheClipsLength) {
  MusicWorld m;
  m.music.PlayCoinSound();
  // Comparing whole lists also proves that the one call made exactly one source.
  EXPECT_EQ(m.effects(), std::vector<Clip>{m.music.coinClip});
  m.w.runner.runSeconds(GameSceneParts::kEffectSeconds - 0.05f);
  EXPECT_EQ(m.effects().size(), 1u);
  m.w.runner.runSeconds(0.1f);
  EXPECT_TRUE(m.effects().empty());
}

TEST(MusicEffects, ATemporarySourceGoesWithItsClipAlsoWhilePaused) {
  MusicWorld m;
  m.w.engine.setTimeScale(0);  // a screen stops play; its sounds still end
  m.music.PlayHighscoreSound();
  // Game time stands still, so the source's lifetime has to be counted in unscaled time for the
  // same two bounds to hold.
  m.w.runner.runSeconds(GameSceneParts::kEffectSeconds - 0.05f);
  EXPECT_EQ(m.effects(), std::vector<Clip>{m.music.highscoreClip});
  m.w.runner.runSeconds(0.1f);
  EXPECT_TRUE(m.effects().empty());
}

TEST(MusicEffects, LevelClearFollowsTheFlagDownSoundWhenItEnds) {
  MusicWorld m;
  m.music.PlayFlagDownSound();
  // The list is taken anew on each call, since sources come and go between the checks.
  const auto has = [&](const Clip& clip) {
    const auto now = m.effects();
    return std::find(now.begin(), now.end(), clip) != now.end();
  };
  m.w.runner.runSeconds(GameSceneParts::kFlagDownSeconds - 0.05f);
  EXPECT_TRUE(has(m.music.flagDownClip));
  EXPECT_FALSE(has(m.music.levelClearClip));
  m.w.runner.runSeconds(0.1f);
  EXPECT_FALSE(has(m.music.flagDownClip));
  EXPECT_TRUE(has(m.music.levelClearClip));
}

struct BaseMusicCase {
  int level;
  Clip GameMusicManager::*main;
};

class BaseMusic : public ::testing::TestWithParam<BaseMusicCase> {};

TEST_P(BaseMusic, TheLevelsMainClipIsCastleMusicEveryTenthLevel) {
  const BaseMusicCase c = GetParam();
  MusicWorld m(c.level);
  // Another clip is put on first, so that PlayMainClip has something to change and a clip left
  // from the start cannot pass.
  m.music.PlayUndergroundMusic();
  m.music.PlayMainClip();  // as on leaving a bonus room
  EXPECT_EQ(m.playing(), m.music.*c.main);
  EXPECT_EQ(m.music.GetAudioClip(), m.music.*c.main);
}

// Levels 20 and 80 divide by ten and get castle music; 21 and 1 leave a remainder of 1 and get the
// main music.
INSTANTIATE_TEST_SUITE_P(Levels, BaseMusic,
                         ::testing::Values(BaseMusicCase{20, &GameMusicManager::CastleMusic},
                                           BaseMusicCase{21, &GameMusicManager::MainMusic},
                                           BaseMusicCase{1, &GameMusicManager::MainMusic},
                                           BaseMusicCase{80, &GameMusicManager::CastleMusic}));

}  // namespace
