// Layout rectangles: anchors, offsets, pivot and scale, and canvas scaling.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/render/StateAnimator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using eng::Rect;
using eng::Vec2;

// Checks where RectTransforms land on the screen and how a canvas picks its scale. The table cases
// and the single tests of Layout share a 400x200 panel, to which child() adds the rectangle under
// test; CanvasScale builds an engine of its own for each case. Anchors, offsets and positions
// count y upwards from the parent's bottom, but screenRect() counts it downwards from the top of
// the screen, so expected values are flipped. Rectangles are read straight after the fields are
// set; only the animation test needs a frame to run.
struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
  Rect screen;  ///< expected, pixels with y down, in a 400x200 parent at the top-left of the screen
};

class Layout : public ::testing::TestWithParam<LayoutCase> {
 protected:
  Layout() {
    engine.system<eng::Renderer>().setOutputSize({800, 400});
    auto& root = engine.createObject("Canvas");
    canvas = &root.addComponent<eng::Canvas>();
    // Keeps the scale at 1, so sizes in units and expected pixels are the same numbers.
    canvas->scaleMode = eng::Canvas::ScaleMode::ConstantPixelSize;
    // The parent: 400x200 at the top-left corner of the 800x400 screen.
    parent = &engine.createObject("Panel", &root);
    auto& prt = parent->addComponent<eng::RectTransform>();
    // Anchor and pivot both at the top left put the panel at x 0..400, y 0..200. It is half the
    // screen each way, so taking the screen's size for the parent's would show in the results.
    prt.setAnchors({0, 1}, {0, 1});
    prt.pivot = {0, 1};
    prt.sizeDelta = {400, 200};
  }
  // Anchors and pivot are left at their defaults, which are the centre; the scale and animation
  // tests rely on that.
  eng::RectTransform& child() {
    return engine.createObject("Child", parent).addComponent<eng::RectTransform>();
  }
  eng::Engine engine;
  eng::Canvas* canvas = nullptr;
  eng::GameObject* parent = nullptr;
};

TEST_P(Layout, PlacesTheRectangle) {
  const LayoutCase& c = GetParam();
  auto& rt = child();
  rt.setAnchors(c.anchorMin, c.anchorMax);
  rt.pivot = c.pivot;
  rt.sizeDelta = c.sizeDelta;
  rt.anchoredPosition = c.anchoredPosition;
  // CentredMovedUpRight, traced: the anchor is at (200, 100) from the panel's bottom left, the
  // position moves the pivot to (220, 110), and half of 100x50 on either side gives x 170..270 and
  // y 85..135. Flipped in a height of 200, the top is at 65.
  const Rect r = rt.screenRect();
  EXPECT_FLOAT_EQ(r.x, c.screen.x);
  EXPECT_FLOAT_EQ(r.y, c.screen.y);
  EXPECT_FLOAT_EQ(r.w, c.screen.w);
  EXPECT_FLOAT_EQ(r.h, c.screen.h);
}

// With anchors apart, sizeDelta is added to the span between them: StretchedWithInset is 400 - 20
// by 200 - 40, so 380x160. The case name becomes part of the test name, so it must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    ::testing::Values(
        LayoutCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0.5f, 0.5f}, {150, 75, 100, 50}},
        LayoutCase{"CentredMovedUpRight", {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {100, 50}, {0.5f, 0.5f},
                   {170, 65, 100, 50}},
        LayoutCase{"BottomLeftCornerPivot", {0, 0}, {0, 0}, {10, 10}, {60, 40}, {0, 0}, {10, 150, 60, 40}},
        LayoutCase{"TopRightCornerPivot", {1, 1}, {1, 1}, {-10, -10}, {60, 40}, {1, 1}, {330, 10, 60, 40}},
        LayoutCase{"StretchedWithInset", {0, 0}, {1, 1}, {0, 0}, {-20, -40}, {0.5f, 0.5f}, {10, 20, 380, 160}},
        LayoutCase{"StretchedAcrossTheBottom", {0, 0}, {1, 0}, {0, 30}, {0, 60}, {0.5f, 0.5f},
                   {0, 140, 400, 60}},
        LayoutCase{"RightHalf", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {200, 0, 200, 200}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Layout, OffsetsAndAnchoredPositionAgree) {
  auto& rt = child();
  rt.setAnchors({0, 0}, {1, 1});
  // The minimum offset is the lower left corner measured from the lower anchor, the maximum the
  // upper right from the upper one. The corners are then (10, 20) and (370, 160) from the bottom
  // left: 360x140, with its top at 200 - 160 = 40. Setting one must leave the other as it was.
  rt.setOffsetMin({10, 20});
  rt.setOffsetMax({-30, -40});
  EXPECT_EQ(rt.offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(rt.offsetMax(), (Vec2{-30, -40}));
  EXPECT_EQ(rt.screenRect(), (Rect{10, 40, 360, 140}));
  rt.anchoredPosition = rt.anchoredPosition + Vec2{5, 0};  // moves both corners
  EXPECT_EQ(rt.offsetMin(), (Vec2{15, 20}));
  EXPECT_EQ(rt.offsetMax(), (Vec2{-25, -40}));
}

TEST_F(Layout, ScaleActsAboutThePivotAndOnChildren) {
  auto& rt = child();
  rt.sizeDelta = {100, 50};
  // The pivot is at the centre, so each half doubles: 50 to 100 across and 25 to 50 down, from
  // (200, 100).
  rt.gameObject().setLocalScale({2, 2, 1});
  EXPECT_EQ(rt.screenRect(), (Rect{100, 50, 200, 100}));  // still centred on (200, 100)
  auto& inner = engine.createObject("Inner", &rt.gameObject()).addComponent<eng::RectTransform>();
  // Pinned to the scaled parent's lower left corner, at (100, 150) on the screen. Its 10 units
  // become 20 pixels through the parent's scale, so the top is at 130.
  inner.setAnchors({0, 0}, {0, 0});
  inner.pivot = {0, 0};
  inner.sizeDelta = {10, 10};
  EXPECT_EQ(inner.screenRect(), (Rect{100, 130, 20, 20}));
  eng::Vec2 local;
  ASSERT_TRUE(rt.screenPointToLocal({220, 100}, local));
  EXPECT_EQ(local, (Vec2{10, 0}));  // 20 pixels right of the pivot at scale 2
}

TEST_F(Layout, StateAnimationMovesTheAnchoredPosition) {
  auto& rt = child();
  rt.sizeDelta = {10, 10};
  auto& anim = rt.gameObject().addComponent<eng::StateAnimator>();
  // Keys at 0 and 1 second; the single frame of 0.5 seconds below lands halfway, at (50, 25).
  anim.addState("Slide").position = {{0, {0, 0, 0}}, {1, {100, 50, 0}}};
  anim.play("Slide");
  eng::HeadlessRunner runner(engine, 0.5f);
  runner.run(1);
  EXPECT_EQ(rt.anchoredPosition, (Vec2{50, 25}));
  // The animated position goes to the anchored position alone. Were it put in the object's own
  // position as well, the move could count twice.
  EXPECT_EQ(rt.gameObject().localPosition(), (eng::Vec3{0, 0, 0}));
  // The centre moves from (200, 100) to (250, 75), up being a smaller y, and half the size of 10
  // comes off each.
  EXPECT_EQ(rt.screenRect(), (Rect{245, 70, 10, 10}));
}

struct ScaleCase {
  const char* name;
  Vec2 screen;
  float match;
  float factor;
  bool expand = false;  ///< MatchMode::Expand: the whole reference fits
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, MatchesWidthHeightOrBetween) {
  eng::Engine engine;
  engine.system<eng::Renderer>().setOutputSize(GetParam().screen);
  auto& c = engine.createObject("Canvas").addComponent<eng::Canvas>();
  // At 2000x500 the width ratio is 2 and the height ratio 1. Match 0 takes the first, 1 the
  // second, and 0.5 gives 1.414, the square root of 2 * 1, not the average 1.5.
  c.referenceResolution = {1000, 500};
  c.matchWidthOrHeight = GetParam().match;
  // Expand takes the smaller ratio whatever the match value: at 500x2000 that is 0.5, where match
  // 1 would give 4.
  if (GetParam().expand) c.matchMode = eng::Canvas::MatchMode::Expand;
  EXPECT_NEAR(c.scaleFactor(), GetParam().factor, 1e-5);
  EXPECT_NEAR(c.size().x * c.scaleFactor(), GetParam().screen.x, 1e-3);
  if (GetParam().expand) {
    // The smaller ratio leaves room to spare on the other axis: 500x2000 at 0.5 is a canvas of
    // 1000x4000 units.
    EXPECT_GE(c.size().x, 1000 - 1e-3);
    EXPECT_GE(c.size().y, 500 - 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasScale,
                         ::testing::Values(ScaleCase{"Width", {2000, 500}, 0, 2},
                                           ScaleCase{"Height", {2000, 500}, 1, 1},
                                           ScaleCase{"Between", {2000, 500}, 0.5f, 1.41421356f},
                                           ScaleCase{"Smaller", {500, 250}, 0, 0.5f},
                                           ScaleCase{"ExpandWide", {2000, 500}, 0, 1, true},
                                           ScaleCase{"ExpandUpright", {500, 2000}, 1, 0.5f, true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
