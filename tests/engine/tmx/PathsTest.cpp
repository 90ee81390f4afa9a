/*
 * Runs a table of references through the resolver, which joins a reference to its base folder and
 * accepts the result only inside the root. Refused are references that climb out of the root,
 * absolute or drive paths, and empty ones.
 */
#include "engine/tmx/Paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, ResolvesReferencesInsideTheRoot) {
  const struct {
    const char* base;
    const char* reference;
    const char* root;
    const char* resolved;  // nullptr: refused
  } cases[] = {
      {"data/levels", "../tiles/ground.tsx", "data", "data/tiles/ground.tsx"},
      {"data/levels", "./a/../b.png", "data/levels", "data/levels/b.png"},
      {"", "ground.tsx", "", "ground.tsx"},
      {"data/levels", "../tiles/x.png", "data/", "data/tiles/x.png"},
      {"/srv/game/data/levels", "../tiles/x.png", "/srv/game/data", "/srv/game/data/tiles/x.png"},
      {"data/levels", "../tiles/ground.tsx", "data/levels", nullptr},
      {"data/levels", "../../etc/passwd", "data", nullptr},
      {"", "../x.tsx", "", nullptr},
      {"data/levels", "/etc/passwd", "data", nullptr},
      {"data/levels", "C:/windows/x.png", "data", nullptr},
      {"data/levels", "", "data", nullptr},
      {"/srv/data/levels", "x.png", "data", nullptr},
  };
  for (const auto& c : cases) {
    std::string problem;
    const auto resolved = eng::tmx::resolveReference(c.base, c.reference, c.root, problem);
    if (c.resolved) {
      // The check must stop the test before the empty optional is read below.
      ASSERT_TRUE(resolved) << c.reference << ": " << problem;
      EXPECT_EQ(*resolved, c.resolved);
    } else {
      EXPECT_FALSE(resolved) << c.reference << " -> " << resolved.value_or("");
      // A refusal has to come with a reason for the caller to report.
      EXPECT_FALSE(problem.empty());
    }
  }
}

}  // namespace
