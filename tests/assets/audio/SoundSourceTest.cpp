// The text sources: pitch names, the mistakes the parsers must catch (with
// the line they are on), and how long an effect's clip comes out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/soundgen/Effect.h"
#include "tools/soundgen/Pitch.h"
#include "tools/soundgen/Song.h"
#include "tools/soundgen/SongRenderer.h"

namespace {

// Feeds short text sources to the sound parsers and renderers and checks three things: the
// frequency a pitch name yields, the line a SourceError carries, and the length of the rendered
// clip at 44100 samples a second. The mistakes form one table run through errorLine, which turns a
// parse into a plain number to compare. Song cases are built by appending to kSongHead, so their
// expected lines depend on its length.
TEST(Pitch, NamesAndNumbers) {
  const struct { const char* text; double hz; } cases[] = {
      {"A4", 440.0}, {"C4", 261.626}, {"C#5", 554.365}, {"Db5", 554.365}, {"Bb3", 233.082},
      {"B-1", 15.434}, {"C8", 4186.01}, {"880", 880.0}, {"12.5", 12.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Stops the test here if there is no value, since the next line dereferences the result.
    ASSERT_TRUE(snd::pitchHz(c.text).has_value());
    EXPECT_NEAR(*snd::pitchHz(c.text), c.hz, 0.01);
  }
  // A bare number is taken as hertz and must be above zero, so "0" and "-3" fail where "880"
  // passes. A name needs a capital letter and an octave.
  for (const char* bad : {"H4", "C", "C#", "c4", "C45", "-3", "0", "A4x", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(snd::pitchHz(bad).has_value());
  }
}

// Gives the line of the SourceError thrown, or -1 when the text parses. Any other exception
// escapes and fails the calling test.
int errorLine(const std::string& text, bool song) {
  try {
    if (song) snd::parseSong(text);
    else snd::parseEffect(text);
  } catch (const snd::SourceError& e) {
    return e.line();
  }
  return -1;
}

const char* kSongHead =
    "tempo 120\ngrid 2 2\n"                   // lines 1-2: four steps a bar
    "instrument lead\nwave pulse\n"           // lines 3-4
    "drum k\nwave noise\nnotes 5000 0.05\n";  // lines 5-7

TEST(SoundSources, MistakesAreReportedOnTheirLine) {
  // The expected line is not always where the slip stands: a wrong bar length is reported on its
  // track's line (9), but an unknown track, drum or note on the line opening the pattern (8), and
  // a silent voice on its "voice" line (1).
  const struct { const char* what; std::string text; bool song; int line; } cases[] = {
      {"unknown effect key", "voice\nwave pulse\nnotse C5 0.1\n", false, 3},
      {"key before the first voice", "wave pulse\n", false, 1},
      {"bad wave", "voice\nwave square\n", false, 2},
      {"duty out of range", "voice\nduty 1.5\n", false, 2},
      {"odd notes", "voice\nnotes C5 0.1 E5\n", false, 2},
      {"not a pitch", "voice\nnotes Q5 0.1\n", false, 2},
      {"silent voice", "voice\nwave pulse\nnotes _ 0.1\n", false, 1},
      {"pause in a legato voice", "voice\nlegato\nnotes C5 0.1 _ 0.1 D5 0.1\n", false, 1},
      {"short bar", std::string(kSongHead) + "pattern A\nlead | C5 - - | D5 - - - |\nend\nsong A\n", true, 9},
      {"long last bar", std::string(kSongHead) + "pattern A\nlead | C5 - - - | D5 - - - -\nend\nsong A\n", true, 9},
      {"tracks of different length", std::string(kSongHead) + "pattern A\nlead C5 - - -\ndrums k . k\nend\nsong A\n", true, 8},
      {"unknown drum", std::string(kSongHead) + "pattern A\ndrums k+s . k .\nend\nsong A\n", true, 8},
      {"unknown track", std::string(kSongHead) + "pattern A\nbass C3 - - -\nend\nsong A\n", true, 8},
      {"not a note", std::string(kSongHead) + "pattern A\nlead C5 - x -\nend\nsong A\n", true, 8},
      {"bad arpeggio", std::string(kSongHead) + "pattern A\nlead C5:4z - - -\nend\nsong A\n", true, 8},
      {"pattern without end", std::string(kSongHead) + "pattern A\nlead C5 - - -\n", true, 8},
      {"unknown song key", std::string(kSongHead) + "tempi 120\n", true, 8},
      {"instrument defined twice", std::string(kSongHead) + "instrument lead\n", true, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(errorLine(c.text, c.song), c.line);
  }
  // The counterpart: an arpeggio, a doubled drum and a transposed repeat are all valid, so no
  // error may come.
  EXPECT_EQ(errorLine(std::string(kSongHead) + "pattern A\nlead | C5:47 - . Bb4 |\ndrums k+k . - k\nend\nsong A A+2\n", true), -1);
}

TEST(SoundSources, EffectLastsUntilItsLastReleaseEnds) {
  // Two notes of 0.1 s from 0.05 s, release 0.2 s, then the 20 ms of padding.
  const auto clip = snd::renderEffect(snd::parseEffect("voice\nwave triangle\nenv 0.01 0 1 0.2\nat 0.05\nnotes C5 0.1 E5 0.1\n"));
  EXPECT_NEAR(clip.size() / 44100.0, 0.05 + 0.2 + 0.2 + 0.02, 0.001);
  // An echo adds its repeats: feedback 0.5 falls below -60 dB after 9 of them.
  const auto echoed = snd::renderEffect(snd::parseEffect("voice\nenv 0.01 0 1 0.01\necho 0.1 0.5\nnotes C5 0.1\n"));
  // 0.5 to the 9th is about 0.00195, still above 0.001 (-60 dB), and the 10th is below it; the
  // clip lasts 1.03 s.
  EXPECT_NEAR(echoed.size() / 44100.0, 0.1 + 0.01 + 9 * 0.1 + 0.02, 0.001);
}

TEST(SoundSources, SongLengthFollowsTempoGridAndOrder) {
  const auto song = snd::parseSong(std::string(kSongHead) + "pattern A\nlead | C5 - - - |\nend\npattern B\nlead | C5 - - - | D5 - - - |\nend\nsong A B A+3\n");
  // A gives 4 steps, B 8 and the transposed A another 4; +3 changes the pitch, not the length.
  EXPECT_EQ(song.totalSteps(), 16u);
  EXPECT_EQ(snd::loopSamples(song), 4u * 44100u);  // 16 quavers at 120 beats a minute
}

}  // namespace
