// Checks the built clips the game loads: every clip it names exists, is a
// valid 16-bit mono WAV (effects) or mono Ogg Vorbis (music), stays below
// full scale, loops (music) without a click, has the length the game
// relies on, and is rebuilt byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/soundgen/ClipFiles.h"
#include "tools/soundgen/OggVorbis.h"
#include "tools/soundgen/Wav.h"

namespace {

namespace fs = std::filesystem;
const std::string kData = WOB_AUDIO_DATA_DIR;
const std::string kSources = WOB_AUDIO_SOURCE_DIR;

// The star power lasts exactly as long as its music.
constexpr double kStarProtectionSeconds = 10.0;

const std::vector<std::string> kEffects = {
    // The level's music and effect player.
    "coin", "enemyStomp", "jumpNormal", "jumpWater", "hitBlock", "destroyBlock", "mushroomAppear", "playerGrowup",
    "playerDecreaseLife", "shot", "enemyDead", "enterPipe", "iceBlock", "runningTime", "trampoline1", "trampoline2",
    "slidingEnemyBounce", "baloon", "enemyStone", "explosion", "fallingBlock", "flyingFish", "ghost", "gameOver",
    "flagDown", "levelClear", "highscore",
    // Buttons and dialogs.
    "uiButton", "uiCoin", "uiVictory", "uiDefeat", "uiClick",
    // Played by enemies, bosses and the player themselves.
    "cannonBall", "bossJump", "bossFight", "bossLanding", "bossSwoop", "diamond"};
// Every loop: the background music, and the sound a boss loops on itself.
const std::vector<std::string> kMusic = {"MainMusic", "CloudsMusic", "UndergroundMusic", "WaterMusic", "CastleMusic",
                                         "BossMusic", "StarMusic",   "MenuMusic",        "BossLoop"};

std::vector<std::uint8_t> bytesOf(const std::string& path) {
  std::vector<std::uint8_t> b;
  EXPECT_TRUE(snd::readFile(path, b)) << path;
  return b;
}

std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + std::size_t(i)];
  return v;
}

std::vector<std::int16_t> pcmOf(const std::string& path) {
  const auto b = bytesOf(path);
  std::vector<std::int16_t> s;
  if (snd::isOggPath(path)) {
    snd::OggData ogg;
    std::string error;
    EXPECT_TRUE(snd::decodeOggVorbis(b, ogg, error)) << path << ": " << error;
    return ogg.samples;
  }
  for (std::size_t i = 44; i + 1 < b.size(); i += 2) s.push_back(static_cast<std::int16_t>(le(b, i, 2)));
  return s;
}

struct Clip {
  std::string name, kind;
  // Effects are WAV; music is Ogg Vorbis, streamed by the game.
  std::string file() const { return kind + "/" + name + (kind == "music" ? ".ogg" : ".wav"); }
  std::string path() const { return kData + "/" + file(); }
  std::string source() const { return kSources + "/" + kind + "/" + name + ".txt"; }
};

std::vector<Clip> requiredClips() {
  std::vector<Clip> all;
  for (const auto& n : kEffects) all.push_back({n, "sfx"});
  for (const auto& n : kMusic) all.push_back({n, "music"});
  return all;
}

nlohmann::json clipList() {
  std::ifstream in(kData + "/clips.json");
  return nlohmann::json::parse(in);
}

TEST(AudioClips, EveryClipTheGameNamesIsBuiltAndListed) {
  const auto list = clipList();
  ASSERT_EQ(list["sampleRate"], 44100);
  for (const Clip& c : requiredClips()) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(fs::exists(c.source()));
    ASSERT_TRUE(fs::exists(c.path()));
    bool listed = false;
    for (const auto& e : list["clips"]) {
      if (e["name"] != c.name) continue;
      listed = true;
      EXPECT_EQ(e["kind"], c.kind);
      EXPECT_EQ(e["file"], c.file());
      EXPECT_EQ(e["loop"], c.kind == "music");
      EXPECT_EQ(e["samples"].get<std::size_t>(), pcmOf(c.path()).size());
      EXPECT_NEAR(e["seconds"].get<double>(), e["samples"].get<double>() / 44100.0, 1e-6);
    }
    EXPECT_TRUE(listed);
  }
}

TEST(AudioClips, EffectHeadersAreCanonical16BitMonoPcm) {
  for (const Clip& c : requiredClips()) {
    if (c.kind == "music") continue;
    SCOPED_TRACE(c.name);
    const auto b = bytesOf(c.path());
    ASSERT_GT(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le(b, 16, 4), 16u);     // format chunk size
    EXPECT_EQ(le(b, 20, 2), 1u);      // PCM
    EXPECT_EQ(le(b, 22, 2), 1u);      // mono
    EXPECT_EQ(le(b, 24, 4), 44100u);  // sample rate
    EXPECT_EQ(le(b, 28, 4), 88200u);  // byte rate
    EXPECT_EQ(le(b, 32, 2), 2u);      // block align
    EXPECT_EQ(le(b, 34, 2), 16u);     // bits
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(le(b, 40, 4), b.size() - 44);
  }
}

TEST(AudioClips, MusicIsMonoOggVorbisAtTheClipRate) {
  for (const std::string& name : kMusic) {
    SCOPED_TRACE(name);
    const auto b = bytesOf(Clip{name, "music"}.path());
    ASSERT_GT(b.size(), 64u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "OggS");
    snd::OggData ogg;
    std::string error;
    ASSERT_TRUE(snd::decodeOggVorbis(b, ogg, error)) << error;
    EXPECT_EQ(ogg.channels, 1);
    EXPECT_EQ(ogg.sampleRate, 44100);
    // Compressed: under a fifth of the 16-bit samples' size.
    EXPECT_LT(b.size() * 5, ogg.samples.size() * 2);
  }
}

TEST(AudioClips, AudibleAndNeverAtFullScale) {
  for (const Clip& c : requiredClips()) {
    SCOPED_TRACE(c.name);
    int peak = 0;
    for (std::int16_t s : pcmOf(c.path())) peak = std::max(peak, std::abs(int(s)));
    EXPECT_LT(peak, 32767);
    EXPECT_GT(peak, 32767 / 8);
  }
}

TEST(AudioClips, MusicEndJoinsItsStartWithoutAClick) {
  // Looping puts the first sample right after the last one: that step must
  // be no larger than the steps the music itself takes around the join.
  const std::size_t around = 441;  // 10 ms either side
  for (const std::string& name : kMusic) {
    SCOPED_TRACE(name);
    const auto s = pcmOf(Clip{name, "music"}.path());
    ASSERT_GT(s.size(), 2 * around);
    int local = 0;
    for (std::size_t i = 0; i + 1 < around; ++i) {
      local = std::max(local, std::abs(s[i + 1] - s[i]));
      local = std::max(local, std::abs(s[s.size() - 1 - i] - s[s.size() - 2 - i]));
    }
    EXPECT_LE(std::abs(s.front() - s.back()), local + 64);
  }
}

TEST(AudioClips, LengthsTheGameReliesOn) {
  EXPECT_NEAR(snd::loadClip(Clip{"StarMusic", "music"}.path()).size() / 44100.0, kStarProtectionSeconds, 0.05);
  for (const std::string& name : kEffects) {
    SCOPED_TRACE(name);
    EXPECT_LT(snd::loadClip(Clip{name, "sfx"}.path()).size() / 44100.0, 3.0);
  }
}

TEST(AudioClips, RebuildingFromTheSourcesGivesTheSameBytes) {
  for (const Clip& c : requiredClips()) {
    SCOPED_TRACE(c.name);
    const auto again = snd::encodeClip(c.path(), snd::renderSourceFile(c.source(), c.kind == "music"));
    EXPECT_TRUE(again == bytesOf(c.path()));
  }
}

}  // namespace
