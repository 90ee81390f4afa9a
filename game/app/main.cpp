// Wobbleton Adventure: program entry point.
#include "engine/core/Log.h"

int main() {
  eng::log("Wobbleton Adventure");
  return 0;
}
