// Where the dark drops of pits go: gaps in the ground between two rims.
#include <gtest/gtest.h>

#include <vector>

#include "engine/tmx/Map.h"
#include "game/level/PitShades.h"

namespace {

eng::tmx::LevelObject box(float x, float y, float w, float h) {
  eng::tmx::LevelObject o;
  o.rect = {x, y, w, h};
  return o;
}

struct PitCase {
  const char* what;
  std::vector<eng::tmx::LevelObject> solids;
  std::vector<eng::Rect> pits;
};

TEST(PitShades, GapsBetweenTwoRimsFilledFromTheLowerRimToTheBottom) {
  // A map 20 x 15: the ground's top row is 13 unless a case says otherwise.
  const PitCase cases[] = {
      {"no gap", {box(0, 13, 20, 2)}, {}},
      {"one gap", {box(0, 13, 6, 2), box(9, 13, 11, 2)}, {{6, 13, 3, 2}}},
      {"rims of two heights: from the lower one", {box(0, 11, 6, 4), box(8, 13, 12, 2)}, {{6, 13, 2, 2}}},
      {"rows of boxes stacked make one surface",
       {box(0, 14, 4, 1), box(0, 13, 4, 1), box(0, 12, 4, 1), box(5, 13, 15, 2)},
       {{4, 13, 1, 2}}},
      {"a floating platform over a gap is no rim", {box(0, 13, 5, 2), box(5, 8, 3, 1), box(8, 13, 12, 2)},
       {{5, 13, 3, 2}}},
      {"open to the map's edges: no rim on one side", {box(3, 13, 14, 2)}, {}},
      {"two gaps", {box(0, 13, 4, 2), box(5, 13, 5, 2), box(12, 13, 8, 2)}, {{4, 13, 1, 2}, {10, 13, 2, 2}}},
  };
  for (const PitCase& c : cases) {
    const std::vector<PitShades::Pit> pits = PitShades::Find(c.solids, 20, 15);
    EXPECT_EQ(pits, c.pits) << c.what;
  }
}

TEST(PitShades, TheBonusRoomsHoldNoPits) {
  // The level's ground to x 10, then the rooms: a floorless one between
  // walls from the map's top, with a cloud to stand on.
  const std::vector<eng::tmx::LevelObject> solids = {box(0, 13, 4, 2), box(6, 13, 4, 2), box(10, 0, 1, 15),
                                                     box(19, 0, 1, 15), box(12, 9, 3, 1)};
  EXPECT_EQ(PitShades::Find(solids, 20, 15), (std::vector<eng::Rect>{{4, 13, 2, 2}, {11, 0, 8, 15}}))
      << "without knowing the rooms, the floorless room reads as a pit from the map's top";
  EXPECT_EQ(PitShades::Find(solids, 20, 15, 10), (std::vector<eng::Rect>{{4, 13, 2, 2}}));
}

}  // namespace
