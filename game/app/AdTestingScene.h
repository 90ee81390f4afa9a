#pragma once
// The developer's ad testing scene (wobbleton --ad-testing): the
// AdTesting panel with its label and one button per operation, opened by
// the start-up overlay in place of the title menu once the services run.
namespace eng {
class Engine;
}

inline constexpr const char* kAdTestingScene = "AdTesting";

void BuildAdTestingScene(eng::Engine& engine);
