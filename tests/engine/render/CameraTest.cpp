// The camera's view and its screen mapping, with the default projection
// and with a fixed 19:11 view stretched over other screen shapes.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

using eng::Vec2;
using eng::Vec3;

constexpr float kAspect = 19.f / 11.f;

struct Output {
  const char* name;
  float w, h;
};

class CameraTest : public ::testing::TestWithParam<Output> {
 protected:
  CameraTest() {
    engine.system<eng::Renderer>().setOutputSize({GetParam().w, GetParam().h});
    auto& obj = engine.createObject("Camera");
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

  // The view's corners land on the screen's corners: the image is stretched.
  const Vec2 topLeft = camera->worldToScreen({0, 5, 0});
  EXPECT_NEAR(topLeft.x, 0, 1e-2);
  EXPECT_NEAR(topLeft.y, 0, 1e-2);
  const Vec2 bottomRight = camera->worldToScreen({17.272727f, -5, 0});
  EXPECT_NEAR(bottomRight.x, GetParam().w, 1e-2);
  EXPECT_NEAR(bottomRight.y, GetParam().h, 1e-2);

  for (Vec3 p : {Vec3{3.25f, -1.5f, 0}, Vec3{12, 4.75f, 0}, Vec3{-2, 7, 0}}) {
    const Vec3 back = camera->screenToWorld(camera->worldToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    EXPECT_FLOAT_EQ(back.z, -10);  // the camera's depth
  }
  camera->resetProjection();
  EXPECT_FLOAT_EQ(camera->visibleWidth(), 10 * GetParam().w / GetParam().h);
}

INSTANTIATE_TEST_SUITE_P(Outputs, CameraTest,
                         ::testing::Values(Output{"FourByThree", 1024, 768}, Output{"TwentyOneByNine", 2520, 1080}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CameraMain, PrefersTheCameraTaggedMain) {
  eng::Engine engine;
  auto& a = engine.createObject("A").addComponent<eng::Camera>();
  EXPECT_EQ(eng::Camera::main(engine), &a);
  auto& bObj = engine.createObject("B");
  bObj.setTag("MainCamera");
  auto& b = bObj.addComponent<eng::Camera>();
  EXPECT_EQ(eng::Camera::main(engine), &b);
  bObj.setActive(false);
  EXPECT_EQ(eng::Camera::main(engine), &a);
}

}  // namespace
