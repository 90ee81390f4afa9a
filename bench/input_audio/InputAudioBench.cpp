// Costs that show at run time: handling an input event, reading an input
// script, and loading a minute of music without a device (level start).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInput.h"
#include "tests/engine/audio/TestWav.h"

namespace {

void KeyEventRoundTrip(benchmark::State& state) {
  eng::Input input;
  eng::SdlInput sdl(input);
  SDL_Event down{}, up{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.sym = SDLK_LEFT;
  down.key.keysym.scancode = SDL_SCANCODE_LEFT;
  // Copied once the key fields are set, so the two events name the same key and differ only in
  // type.
  up = down;
  up.type = SDL_KEYUP;
  for (auto _ : state) {
    sdl.handle(down);
    sdl.handle(up);
    input.beginFrame();
  }
  // Each iteration handles two events, so the rate is per event, with the beginFrame call's time
  // shared between the pair.
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(KeyEventRoundTrip);

void ParseInputScript(benchmark::State& state) {
  std::string script;
  // One line per frame number: multiples of 3 move the pointer and the rest press Right, so frames
  // 0 to 9999 give 3,334 moves and 6,666 presses.
  for (int f = 0; f < 10000; ++f)
    script += std::to_string(f) + (f % 3 ? " press Right\n" : " pointer move 0.25 0.75\n");
  for (auto _ : state) benchmark::DoNotOptimize(eng::ScriptedInput::parse(script));
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(ParseInputScript)->Unit(benchmark::kMillisecond);

void LoadMinuteOfMusicWithoutDevice(benchmark::State& state) {
  // Made once, before the timed loop; 44100 * 60 is 2,646,000, a minute's worth at 44,100 a
  // second.
  const std::string wav = test::makeWav(44100, 2, 16, 44100 * 60, 1000);
  for (auto _ : state) benchmark::DoNotOptimize(eng::AudioClip::fromMemory(wav, "music"));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(wav.size()));
}
BENCHMARK(LoadMinuteOfMusicWithoutDevice)->Unit(benchmark::kMillisecond);

}  // namespace
