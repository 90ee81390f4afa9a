// Wobbleton Adventure: program entry point.
#include <string>
#include <vector>

#include "engine/core/LargeBlocks.h"
#include "game/app/GameApp.h"

int main(int argc, char** argv) {
  eng::keepLargeBlocksMapped();
  // The arguments go on without the program name, which is handed over separately instead.
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunGame(args, argv[0]);
}
