// Reading the sprite index the art pipeline writes.
#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

namespace {

constexpr const char* kIndex = R"({
  "pixelsPerUnit": 32,
  "pages": [{"file": "atlas/atlas_0.png", "w": 256, "h": 128}],
  "sprites": {
    "player/walk_0": {"page": 0, "x": 10, "y": 20, "w": 32, "h": 64, "pivot": [0.5, 0], "ppu": 32},
    "player/walk_1": {"page": 0, "x": 50, "y": 20, "w": 32, "h": 64, "pivot": [0.5, 0], "ppu": 32},
    "ui/panel": {"page": 0, "x": 0, "y": 100, "w": 24, "h": 24, "pivot": [0.5, 0.5], "ppu": 32,
                 "border": [4, 5, 6, 7]},
    "bad": {"page": 3, "x": 0, "y": 0, "w": 1, "h": 1}
  },
  "sets": {"player/walk": ["player/walk_0", "player/walk_1"]},
  "backgrounds": {"hills": {"file": "backgrounds/hills.png", "w": 640, "h": 352, "ppu": 32}}
})";

TEST(SpriteLibrary, ReadsSpritesSetsAndBackgrounds) {
  eng::SpriteLibrary lib;
  ASSERT_TRUE(lib.loadFromText(kIndex, "/data"));
  const eng::Sprite* walk = lib.get("player/walk_1");
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->rect, (eng::Rect{50, 20, 32, 64}));
  EXPECT_EQ(walk->pivot, (eng::Vec2{0.5f, 0}));
  EXPECT_EQ(walk->size(), (eng::Vec2{1, 2}));
  EXPECT_EQ(walk->page->path(), "/data/atlas/atlas_0.png");
  EXPECT_EQ(walk->page->width(), 256);  // from the index, without reading the file
  // Texture coordinates: y down on the page, the sprite's bottom is rect.y + rect.h.
  EXPECT_EQ(walk->uvAt(0, 0), (eng::Vec2{50.f / 256, 84.f / 128}));

  const eng::Sprite* panel = lib.get("ui/panel");
  ASSERT_NE(panel, nullptr);
  // The index lists borders as left, top, right, bottom.
  EXPECT_FLOAT_EQ(panel->border.left, 4);
  EXPECT_FLOAT_EQ(panel->border.top, 5);
  EXPECT_FLOAT_EQ(panel->border.right, 6);
  EXPECT_FLOAT_EQ(panel->border.bottom, 7);

  const auto frames = lib.set("player/walk");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], lib.get("player/walk_0"));
  EXPECT_EQ(frames[1], walk);

  EXPECT_FALSE(lib.has("bad"));  // names a page that does not exist
  const eng::Sprite* hills = lib.get("hills");
  ASSERT_NE(hills, nullptr);
  EXPECT_EQ(hills->size(), (eng::Vec2{20, 11}));
  EXPECT_EQ(lib.get("missing"), nullptr);
}

TEST(SpriteLibrary, RejectsMalformedIndex) {
  eng::SpriteLibrary lib;
  EXPECT_FALSE(lib.loadFromText("{not json", "."));
  EXPECT_FALSE(lib.load("/nonexistent/sprites.json"));
}

}  // namespace
