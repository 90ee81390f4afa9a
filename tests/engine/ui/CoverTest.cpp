// An opaque interface rectangle (a panel's inside, a full-screen picture)
// hides what is drawn before it: the world and earlier elements leave it
// out, and the screen shows the same pixels for fewer filled.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using eng::Pixel;

// 200x200 screen: a world sprite filling it, then a half-dark shade over
// the whole screen, then a panel of 100x100 in the middle.
class Cover : public ::testing::Test {
 protected:
  Cover() {
    renderer.setDevice(&target.device());
    auto& cam = engine.createObject("Camera").addComponent<eng::Camera>();
    cam.orthographicSize = 5;
    cam.backgroundColor = eng::Color::black();
    white = eng::Sprite::whole("white", eng::Texture::fromPixels(10, 10, std::vector<std::uint32_t>(100, ~0u)), 1);
    auto& world = engine.createObject("World");
    world.addComponent<eng::SpriteRenderer>(&white);

    auto& root = engine.createObject("Canvas");
    root.addComponent<eng::Canvas>().scaleMode = eng::Canvas::ScaleMode::ConstantPixelSize;
    shade = &element(root, {200, 200}, {0, 0, 0, 0.5f});
    panel = &element(root, {100, 100}, {0, 0, 1, 1});
  }
  ~Cover() override { renderer.setDevice(nullptr); }

  eng::Image& element(eng::GameObject& root, eng::Vec2 size, eng::Color colour) {
    auto& o = engine.createObject("Element", &root);
    o.addComponent<eng::RectTransform>().sizeDelta = size;
    auto& image = o.addComponent<eng::Image>();
    image.setColor(colour);
    return image;
  }
  std::vector<Pixel> draw() {
    engine.render();
    return target.pixels();
  }
  /// What the frame fills on a window's device (the software target draws
  /// cut pictures whole).
  eng::RenderStats counted() { return renderer.countFrame({200, 200}); }

  eng::Engine engine;
  eng::OffscreenTarget target{200, 200};
  eng::Renderer& renderer = engine.system<eng::Renderer>();
  eng::Sprite white;
  eng::Image* shade = nullptr;
  eng::Image* panel = nullptr;
};

TEST_F(Cover, WhatAnOpaquePanelHidesIsNotFilledAndThePictureIsTheSame) {
  // Drawn in full: not quite opaque by its colour (its pixels still are,
  // at 8 bits), so it hides nothing: 1 + 1 + 0.25.
  panel->setColor({0, 0, 1, 0.999f});
  const std::vector<Pixel> full = draw();
  EXPECT_NEAR(counted().overdraw, 2.25, 0.01);
  // Opaque: the world and the shade leave out its 100x100 pixels.
  panel->setColor({0, 0, 1, 1});
  const std::vector<Pixel> covered = draw();
  EXPECT_NEAR(counted().overdraw, 0.75 + 0.75 + 0.25, 0.01);
  EXPECT_EQ(covered[100 * 200 + 100], (Pixel{0, 0, 255, 255}));
  EXPECT_NEAR(covered[10 * 200 + 10].r, 128, 2);  // the shaded world around it
  EXPECT_EQ(covered, full);
}

TEST_F(Cover, AFullScreenOpaqueElementHidesTheWholeWorld) {
  panel->gameObject().getComponent<eng::RectTransform>()->sizeDelta = {200, 200};
  draw();
  EXPECT_NEAR(counted().overdraw, 1.0, 0.01);
  EXPECT_EQ(counted().triangles, 2);  // the panel's own: no world, no shade
}

TEST_F(Cover, ASeeThroughOrSmallElementHidesNothing) {
  panel->setColor({0, 0, 1, 0.5f});
  draw();
  EXPECT_NEAR(counted().overdraw, 2.25, 0.01);
  panel->setColor({0, 0, 1, 1});
  panel->gameObject().getComponent<eng::RectTransform>()->sizeDelta = {20, 20};  // too small to be worth it
  draw();
  EXPECT_NEAR(counted().overdraw, 2.01, 0.01);
}

TEST_F(Cover, AnOpaquePictureCroppedToAFractionOfAPixelStillHidesWhatIsUnder) {
  // A cover picture keeps the screen's shape by showing the middle of its
  // sprite: 9.5 of its 10 pixels across.
  eng::Sprite cropped = white;
  cropped.rect = {0.25f, 0, 9.5f, 10};
  panel->sprite = &cropped;
  panel->setColor(eng::Color::white());
  panel->gameObject().getComponent<eng::RectTransform>()->sizeDelta = {200, 200};
  draw();
  EXPECT_NEAR(counted().overdraw, 1.0, 0.01);
}

}  // namespace
