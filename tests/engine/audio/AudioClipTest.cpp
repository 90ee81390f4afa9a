// Clips load from the data folder and know their length with or without a device.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "tests/engine/assets/TempDataRoot.h"
#include "tests/engine/audio/TestWav.h"

namespace {

using eng::AudioClip;

// Writes generated WAV files into a temporary data root, or passes their bytes straight to
// AudioClip, and checks the reported length against frames divided by frequency. The length must
// be there without a device, while decoded samples exist only once one is open.
class AudioClipTest : public ::testing::Test {
 protected:
  test::TempDataRoot data_{"clips"};
};

TEST_F(AudioClipTest, LengthComesFromTheDecodedSamples) {
  struct Case {
    int frequency, channels, bits, frames;
  };
  const Case cases[] = {{44100, 2, 16, 44100}, {22050, 1, 16, 11025}, {11025, 1, 8, 2205}, {48000, 2, 8, 4800}};
  for (const Case& c : cases) {
    // Every pass overwrites the same path with a clip of another length (1, 0.5, 0.2 and 0.1 s),
    // so a length kept from the pass before would show.
    data_.write("sounds/tone.wav", test::makeWav(c.frequency, c.channels, c.bits, c.frames, 1000));
    auto clip = AudioClip::load("sounds/tone.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), double(c.frames) / c.frequency, 1e-6)
        << c.frequency << " Hz, " << c.channels << " channels, " << c.bits << " bits";
    EXPECT_EQ(clip->name(), "sounds/tone.wav");
  }
  EXPECT_EQ(AudioClip::load("sounds/missing.wav"), nullptr);
  EXPECT_EQ(AudioClip::load("../outside.wav"), nullptr);
}

TEST_F(AudioClipTest, DecodesForTheDeviceWithTheSameLength) {
  eng::Engine engine;
  auto& audio = engine.system<eng::Audio>();
  auto clip = AudioClip::fromMemory(test::makeWav(22050, 1, 8, 5512, 1000), "quarter");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), nullptr);  // nothing to decode for until a device is open
  if (!audio.ensureDevice()) GTEST_SKIP() << "no audio device, not even the dummy driver";
  const auto samples = clip->samples();
  ASSERT_NE(samples, nullptr);
  const double decoded = double(samples->size()) / 44100;  // the mixer's rate, mono
  // The tolerance of 0.001 s allows about 44 samples of difference from converting 22050 Hz to
  // 44100.
  EXPECT_NEAR(decoded, clip->length(), 0.001);
  EXPECT_NEAR(clip->length(), 0.25, 0.0001);
}

}  // namespace
