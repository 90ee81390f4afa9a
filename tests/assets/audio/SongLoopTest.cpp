// The music clip is made to loop: played again and again it sounds exactly
// like the song played on without end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/soundgen/Song.h"
#include "tools/soundgen/SongRenderer.h"

namespace {

// Nothing is written at the first step; the long note and echo at the end
// ring on into the next pass, and so does the last drum hit.
const char* kSong = R"(
tempo 150
grid 2 4
instrument lead
wave pulse
env 0.01 0.1 0.6 0.4
echo 0.15 0.5
vibrato 0.2 6
instrument bass
wave noise
env 0.001 0.05 0.3 0.05
drum k
wave sine
notes 150>40 0.2
pattern A
lead  | . . E5 - G5 - C6:47 - | A5 - - - - - - - |
bass  | . . D4 . . A5 . C7 | . . . . . . . . |
drums | . . k . . . k . | . . . . . . . k |
end
song A A-5
)";

// The bass's last note is held to the very end and cut off by its first note.
const char* kSongCut = R"(
tempo 140
grid 2 4
instrument bass
wave triangle
env 0.01 0.1 0.8 0.3
echo 0.2 0.4
pattern A
bass | C3 - - . G2 - - - | . . . . . . E2 - |
end
song A
)";

TEST(SongLoop, ClipIsEveryInnerPassOfTheSongPlayedOn) {
  for (const char* text : {kSong, kSongCut}) {
    const auto song = snd::parseSong(text);
    const std::size_t loop = snd::loopSamples(song);
    const auto clip = snd::renderSong(song);
    const auto played = snd::renderPasses(song, 5);
    ASSERT_EQ(clip.size(), loop);
    ASSERT_EQ(played.size(), 5 * loop);
    for (std::size_t pass = 1; pass <= 3; ++pass) {
      SCOPED_TRACE(pass);
      double worst = 0;
      for (std::size_t i = 0; i < loop; ++i) worst = std::max(worst, double(std::abs(played[pass * loop + i] - clip[i])));
      EXPECT_LT(worst, 1e-6);
    }
  }
}

TEST(SongLoop, EndingRingsOnAtTheStart) {
  // The first step is silent as written; the clip must still sound there,
  // carried over from its own ending, where a single pass is silent.
  const auto song = snd::parseSong(kSong);
  const auto clip = snd::renderSong(song);
  const auto single = snd::renderPasses(song, 1);
  double clipStart = 0, singleStart = 0;
  for (std::size_t i = 0; i < 2000; ++i) {
    clipStart = std::max(clipStart, double(std::abs(clip[i])));
    singleStart = std::max(singleStart, double(std::abs(single[i])));
  }
  EXPECT_GT(clipStart, 0.05);
  EXPECT_LT(singleStart, 1e-6);
}

}  // namespace
