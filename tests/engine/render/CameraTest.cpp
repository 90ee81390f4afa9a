// The camera's view and its screen mapping, with the default projection
// and with a fixed 19:11 view on other screen shapes: kept undistorted
// inside bars, or stretched when asked.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// Checks how a camera turns its projection and the output size into a visible area, a viewport and
// a mapping between world and screen. The fixture gives the renderer an output size and places one
// orthographic camera, and each parameterised test then runs for every screen shape in the table.
// Tests of the fixed view set the 19:11 projection themselves, since the fixture leaves the
// default one in place. The last test stands apart and checks which camera is chosen as the main
// one.
constexpr float kAspect = 19.f / 11.f;

struct Output {
  const char* name;
  float w, h;
  float expectedWidth, expectedHeight;  ///< of the undistorted 19:11 picture
};

class CameraTest : public ::testing::TestWithParam<Output> {
 protected:
  CameraTest() {
    engine.system<eng::Renderer>().setOutputSize({GetParam().w, GetParam().h});
    auto& obj = engine.createObject("Camera");
    // The x offset is half the fixed view's width, 5 * 19 / 11 = 8.636, so that view spans world x
    // from 0 to 17.2727. The corner checks below rely on this.
    obj.setLocalPosition({8.6363636f, 0, -10});
    camera = &obj.addComponent<eng::Camera>();
    camera->orthographicSize = 5;
  }
  eng::Engine engine;
  eng::Camera* camera = nullptr;
};

TEST_P(CameraTest, DefaultViewFollowsTheOutputShape) {
  EXPECT_FLOAT_EQ(camera->visibleHeight(), 10);
  EXPECT_FLOAT_EQ(camera->visibleWidth(), 10 * GetParam().w / GetParam().h);
}

TEST_P(CameraTest, FixedViewKeepsItsWidthAndRoundTrips) {
  camera->setOrthographicProjection(-kAspect * 5, kAspect * 5, -5, 5);
  EXPECT_NEAR(camera->visibleWidth(), 17.272727f, 1e-4);
  EXPECT_FLOAT_EQ(camera->visibleHeight(), 10);

  // The third point lies left of and above the fixed view, so the mapping must carry on past the
  // edges without clamping. Screen positions hold no depth, which is why z cannot come back as it
  // went in.
  for (bool stretch : {false, true}) {
    camera->stretchToFill = stretch;
    for (Vec3 p : {Vec3{3.25f, -1.5f, 0}, Vec3{12, 4.75f, 0}, Vec3{-2, 7, 0}}) {
      const Vec3 back = camera->screenToWorld(camera->worldToScreen(p));
      EXPECT_NEAR(back.x, p.x, 1e-4);
      EXPECT_NEAR(back.y, p.y, 1e-4);
      EXPECT_FLOAT_EQ(back.z, -10);  // the camera's depth
    }
  }
  // After a reset the width follows the output again, for example 10 * 1024 / 768 = 13.33 instead
  // of 17.27.
  camera->resetProjection();
  EXPECT_FLOAT_EQ(camera->visibleWidth(), 10 * GetParam().w / GetParam().h);
}

TEST_P(CameraTest, FixedViewIsDrawnUndistortedAtTheLargestSizeThatFits) {
  const Output& out = GetParam();
  camera->setOrthographicProjection(-kAspect * 5, kAspect * 5, -5, 5);
  const eng::Rect port = camera->view().viewport();
  // Same pixels per world unit across and down: circles stay round.
  EXPECT_NEAR(port.w / 17.272727f, port.h / 10, 1e-3);
  // It touches two opposite edges and is centred between the other two.
  EXPECT_TRUE(std::fabs(port.w - out.w) < 0.01f || std::fabs(port.h - out.h) < 0.01f);
  // The space left over is split evenly. On 720x1280 the picture is 416.84 high, so it starts
  // (1280 - 416.84) / 2 = 431.58 pixels down.
  EXPECT_NEAR(port.x, (out.w - port.w) / 2, 1e-3);
  EXPECT_NEAR(port.y, (out.h - port.h) / 2, 1e-3);
  EXPECT_NEAR(port.w, out.expectedWidth, 0.5f);
  EXPECT_NEAR(port.h, out.expectedHeight, 0.5f);
  // The view's corners land on the picture's corners.
  const Vec2 topLeft = camera->worldToScreen({0, 5, 0});
  // World y grows upwards and screen y downwards, so the view's top, y = 5, lands on the
  // viewport's smaller y.
  EXPECT_NEAR(topLeft.x, port.x, 1e-2);
  EXPECT_NEAR(topLeft.y, port.y, 1e-2);
  const Vec2 bottomRight = camera->worldToScreen({17.272727f, -5, 0});
  EXPECT_NEAR(bottomRight.x, port.x + port.w, 1e-2);
  EXPECT_NEAR(bottomRight.y, port.y + port.h, 1e-2);
}

TEST_P(CameraTest, StretchedFixedViewCoversTheWholeOutput) {
  camera->setOrthographicProjection(-kAspect * 5, kAspect * 5, -5, 5);
  camera->stretchToFill = true;
  // Stretching scales each axis on its own: at 1024x768 that is about 59.3 pixels per unit across
  // and 76.8 down, so the corners reach the output's corners with no bars.
  const Vec2 topLeft = camera->worldToScreen({0, 5, 0});
  EXPECT_NEAR(topLeft.x, 0, 1e-2);
  EXPECT_NEAR(topLeft.y, 0, 1e-2);
  const Vec2 bottomRight = camera->worldToScreen({17.272727f, -5, 0});
  EXPECT_NEAR(bottomRight.x, GetParam().w, 1e-2);
  EXPECT_NEAR(bottomRight.y, GetParam().h, 1e-2);
}

// The expected size is limited by one side: 1024 * 11 / 19 = 592.84 high for the 4:3 screen, 1080
// * 19 / 11 = 1865.45 wide for 21:9.
INSTANTIATE_TEST_SUITE_P(Outputs, CameraTest,
                         ::testing::Values(Output{"FourByThree", 1024, 768, 1024, 592.84f},
                                           Output{"TwentyOneByNine", 2520, 1080, 1865.45f, 1080},
                                           Output{"Portrait", 720, 1280, 720, 416.84f},
                                           Output{"NineteenByEleven", 1216, 704, 1216, 704}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CameraMain, PrefersTheCameraTaggedMain) {
  eng::Engine engine;
  auto& a = engine.createObject("A").addComponent<eng::Camera>();
  EXPECT_EQ(eng::Camera::main(engine), &a);
  auto& bObj = engine.createObject("B");
  bObj.setTag("MainCamera");
  auto& b = bObj.addComponent<eng::Camera>();
  EXPECT_EQ(eng::Camera::main(engine), &b);
  // Deactivating the tagged camera's object brings back the untagged one, so the choice depends on
  // the current state and not on an earlier answer.
  bObj.setActive(false);
  EXPECT_EQ(eng::Camera::main(engine), &a);
}

}  // namespace
