/*
 * Builds the demo scene in code, in two halves: a world measured in units under a fixed camera,
 * and an interface laid out on a canvas above it. Small helpers create an object with its sprite,
 * rectangle or label, and the two build functions then set up the details. After that the scene
 * runs through its components: Walker moves the hero on each update, while the touch controls and
 * the pause button react to the pointer and report through one shared status text.
 */
#include "tools/demo/DemoScene.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StateAnimator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tools/demo/DemoArt.h"

namespace demo {

namespace {

using eng::Vec2;
using eng::Vec3;

// The view is 19 by 11 units: half the height is 5.5, and 5.5 times the aspect gives half the
// width, 9.5.
constexpr float kAspect = 19.f / 11.f;
constexpr float kHalfHeight = 5.5f;

// Walks the hero back and forth, turning it with the half turn about y.
struct Walker : eng::Behaviour {
  // At 3 units a second the 15 units from minX to maxX take 5 seconds.
  float speed = 3, minX = 2, maxX = 17;
  int direction = 1;
  void update() override {
    auto& o = gameObject();
    Vec3 p = o.position();
    p.x += speed * direction * time().deltaTime;
    if (p.x > maxX || p.x < minX) direction = -direction;
    o.setPosition(p);
    // The painted hero has its eye right of centre, so it faces right unturned. Turning it half
    // round shows the sprite mirrored for the walk to the left.
    o.setLocalRotation(direction < 0 ? eng::Quat{0, 1, 0, 0} : eng::Quat::identity());
  }
};

// Tints a touch control while a pointer holds it and shows which one.
struct HoldTint : eng::Behaviour, eng::PointerDownHandler, eng::PointerUpHandler {
  // Optional: both handlers skip the message when it is null.
  eng::Text* status = nullptr;
  std::string label;
  void onPointerDown(const eng::PointerEventData& e) override {
    if (auto* img = gameObject().getComponent<eng::Image>()) img->setTint({0.6f, 0.8f, 1, 1});
    if (status) status->text = eng::cat(label, " held by pointer ", e.pointerId);
  }
  void onPointerUp(const eng::PointerEventData&) override {
    // The press shows through setTint, while the control's half transparency was given with
    // setColor, so release can go back to white without knowing the control's own colour.
    if (auto* img = gameObject().getComponent<eng::Image>()) img->setTint(eng::Color::white());
    if (status) status->text = eng::cat(label, " released");
  }
};

eng::GameObject& sprite(eng::Engine& e, const char* name, const eng::Sprite* s, Vec3 at, int order = 0) {
  auto& o = e.createObject(name);
  o.setLocalPosition(at);
  auto& r = o.addComponent<eng::SpriteRenderer>(s);
  r.sortingOrder = order;
  return o;
}

// Pins a rectangle to one point of its parent. Both anchors and the pivot share that point, so pos
// is the offset from it and size the full size. The score panel, with anchor {0, 1} and pos {16,
// -16}, has its top left corner 16 in from the left and 16 below the top.
eng::RectTransform& rect(eng::GameObject& o, Vec2 anchor, Vec2 pos, Vec2 size) {
  auto& rt = o.addComponent<eng::RectTransform>();
  rt.setAnchors(anchor, anchor);
  rt.pivot = anchor;
  rt.anchoredPosition = pos;
  rt.sizeDelta = size;
  return rt;
}

eng::Text& label(eng::Engine& e, eng::GameObject& parent, const char* name, std::string text, float size,
                 eng::Text::Align align) {
  auto& o = e.createObject(name, &parent);
  o.addComponent<eng::RectTransform>().stretch(12, 6, 12, 6);
  auto& t = o.addComponent<eng::Text>(std::move(text));
  t.fontSize = size;
  t.alignment = align;
  t.effect = eng::Text::Effect::Outline;
  t.effectColor = {0, 0, 0, 0.8f};
  t.effectDistance = {2, -2};
  // A label lies over the control it names, and the status text spans the whole canvas, so neither
  // may catch the pointer in place of what is beneath.
  t.raycastTarget = false;
  return t;
}

void buildWorld(eng::Engine& e, const DemoArt& art) {
  auto& camObj = e.createObject("Main Camera");
  camObj.setTag("MainCamera");
  // Centres the view on (9.5, 5.5), which puts world (0, 0) at its lower left corner and (19, 11)
  // at its upper right. The positions below rely on this.
  camObj.setLocalPosition({kAspect * kHalfHeight, kHalfHeight, -10});
  auto& cam = camObj.addComponent<eng::Camera>();
  cam.orthographicSize = kHalfHeight;
  // A fixed 19:11 view, stretched to fill whatever the window's shape.
  cam.setOrthographicProjection(-kAspect * kHalfHeight, kAspect * kHalfHeight, -kHalfHeight, kHalfHeight);
  cam.backgroundColor = eng::Color::rgba8(104, 170, 240);

  if (art.background) {
    auto& bg = sprite(e, "Background", art.background, {kAspect * kHalfHeight, kHalfHeight, 0});
    bg.getComponent<eng::SpriteRenderer>()->sortingLayer = -1;
    // Scales by height so that the picture fills the 11 units from bottom to top: one 5.5 units
    // high gets scale 2. The same factor goes to the width, which keeps its proportions.
    const float scale = 2 * kHalfHeight / art.background->size().y;
    bg.setLocalScale({scale, scale, 1});
  }
  // Tiles are placed by their centres, so two rows at 0.5 and 1.5 put the surface at y = 2, where
  // the hero's feet are set.
  for (int x = 0; x < 20; ++x) {
    sprite(e, "Ground", art.ground, {x + 0.5f, 0.5f, 0});
    sprite(e, "Ground", art.ground, {x + 0.5f, 1.5f, 0});
  }
  for (int i = 0; i < 4; ++i) {
    auto& block = sprite(e, "Block", art.block.front(), {5.5f + i * 3, 5.5f, 0});
    auto& anim = block.addComponent<eng::SpriteAnimator>();
    anim.frames = art.block;
    anim.secondsPerFrame = 0.15f;
    auto& coin = sprite(e, "Coin", art.coin.front(), {5.5f + i * 3, 7.2f, 0});
    auto& spin = coin.addComponent<eng::SpriteAnimator>();
    spin.frames = art.coin;
    spin.secondsPerFrame = 0.1f;
    // The four coins run at 1, 1.3, 1.6 and 1.9 times the speed, so they drift out of step.
    spin.speed = 1 + 0.3f * static_cast<float>(i);
  }
  auto& hero = sprite(e, "Hero", art.walk.front(), {4, 2, 0}, 10);
  hero.addComponent<Walker>();
  auto& walk = hero.addComponent<eng::SpriteAnimator>();
  walk.frames = art.walk;
  walk.secondsPerFrame = 0.08f;

  auto& sparks = e.createObject("Fragments");
  // The same spot as the last block, 5.5 + 3 * 3 = 14.5, so the fragments seem to come from it.
  // Their sorting order of 20 puts them over the hero's 10.
  sparks.setLocalPosition({14.5f, 5.5f, 0});
  auto& burst = sparks.addComponent<eng::ParticleBurst>();
  burst.sprite = art.fragment;
  burst.count = 12;
  burst.lifetime = 3;
  burst.minSpeed = 4;
  burst.maxSpeed = 8;
  burst.directionDegrees = 90;
  burst.spreadDegrees = 120;
  burst.sortingOrder = 20;

  auto& rope = e.createObject("Rope").addComponent<eng::LineRenderer>();
  rope.setPositions({1, 9.5f, 0}, {18, 8.5f, 0});
  rope.width = 0.08f;
  rope.setColor(eng::Color::rgba8(90, 60, 30));
}

void buildInterface(eng::Engine& e, const DemoArt& art) {
  auto& root = e.createObject("Interface");
  auto& canvas = root.addComponent<eng::Canvas>();
  // Has the same 19:11 shape as the world view, at 64 interface units to one world unit.
  canvas.referenceResolution = {1216, 704};
  canvas.matchWidthOrHeight = 0.5f;

  // Heads-up display.
  auto& scorePanel = e.createObject("ScorePanel", &root);
  rect(scorePanel, {0, 1}, {16, -16}, {230, 84});
  auto& panelImg = scorePanel.addComponent<eng::Image>(art.panel);
  panelImg.type = eng::Image::Type::Sliced;
  panelImg.borderScale = 0.5f;
  label(e, scorePanel, "ScoreText", "SCORE\n000100", 28, eng::Text::Align::MiddleLeft);

  auto& coins = e.createObject("Coins", &root);
  rect(coins, {0.5f, 1}, {-40, -22}, {48, 48}).pivot = {0.5f, 1};
  coins.addComponent<eng::Image>(art.coinIcon).preserveAspect = true;
  auto& coinText = e.createObject("CoinsText", &root);
  rect(coinText, {0.5f, 1}, {60, -16}, {140, 60}).pivot = {0.5f, 1};
  auto& coinLabel = coinText.addComponent<eng::Text>("x 07");
  coinLabel.fontSize = 34;
  coinLabel.effect = eng::Text::Effect::Shadow;
  coinLabel.effectDistance = {3, -3};

  auto& timer = e.createObject("TimeText", &root);
  rect(timer, {1, 1}, {-16, -16}, {230, 84});
  auto& timerText = timer.addComponent<eng::Text>("TIME\n300");
  timerText.fontSize = 28;
  timerText.alignment = eng::Text::Align::MiddleRight;
  timerText.effect = eng::Text::Effect::Outline;
  timerText.effectDistance = {2, -2};

  // Radial count-down ring under the timer.
  auto& ring = e.createObject("Ring", &root);
  // The right edge is 260 in from the canvas edge. The timer's box reaches from 16 to 246, so the
  // ring sits 14 to the left of it.
  rect(ring, {1, 1}, {-260, -22}, {72, 72});
  auto& ringImg = ring.addComponent<eng::Image>(art.buttonA);
  ringImg.type = eng::Image::Type::Filled;
  ringImg.fillMethod = eng::Image::FillMethod::Radial360;
  // Nothing in the scene changes this amount, so the ring stands at seven tenths.
  ringImg.fillAmount = 0.7f;
  ringImg.setColor(eng::Color::rgba8(255, 220, 80));

  // Pause button: a nine-slice panel with a label.
  auto& status = label(e, root, "Status", "Click a control", 22, eng::Text::Align::LowerCenter);
  auto& pause = e.createObject("PauseButton", &root);
  rect(pause, {0.5f, 0}, {0, 24}, {220, 70}).pivot = {0.5f, 0};
  auto& pauseImg = pause.addComponent<eng::Image>(art.panel);
  pauseImg.type = eng::Image::Type::Sliced;
  pauseImg.borderScale = 0.5f;
  pauseImg.setColor(eng::Color::rgba8(120, 200, 120));
  label(e, pause, "Label", "PAUSE", 30, eng::Text::Align::MiddleCenter);
  auto& pauseButton = pause.addComponent<eng::Button>();
  // The time scale itself is the pause state, with no flag beside it; paused is its value before
  // the click, so a click while paused reports Resumed. The listener keeps references to the
  // engine and the status text, and both must live as long as the button can be clicked.
  pauseButton.onClick.addListener([&e, &status] {
    const bool paused = e.time().timeScale == 0;
    e.setTimeScale(paused ? 1.f : 0.f);
    status.text = paused ? "Resumed" : "Paused";
  });
  // Replaces the insets given by label. The pause button reaches from 24 to 94 above the bottom
  // edge, so 104 leaves a gap of 10 below the text.
  status.gameObject().getComponent<eng::RectTransform>()->stretch(0, 104, 0, 0);

  // Touch controls, half transparent like the game's.
  const eng::Color controlTint{1, 1, 1, 0.75f};
  auto control = [&](const char* name, const eng::Sprite* s, Vec2 anchor, Vec2 pos, float size, const char* text) {
    auto& o = e.createObject(name, &root);
    rect(o, anchor, pos, {size, size});
    auto& img = o.addComponent<eng::Image>(s);
    img.setColor(controlTint);
    auto& hold = o.addComponent<HoldTint>();
    hold.status = &status;
    hold.label = name;
    // Loaded buttons bring their own letters and pass null here. The painted ones share one plain
    // disc and need the text, at 130 * 0.4 = 52 for both.
    if (text) label(e, o, "Letter", text, size * 0.4f, eng::Text::Align::MiddleCenter).setColor({0.2f, 0.2f, 0.2f, 1});
    return &o;
  };
  control("DPad", art.dpad, {0, 0}, {24, 24}, 200, nullptr);
  control("ButtonB", art.buttonB, {1, 0}, {-24, 40}, 130, art.paintedButtons ? "B" : nullptr);
  control("ButtonA", art.buttonA, {1, 0}, {-174, 24}, 130, art.paintedButtons ? "A" : nullptr);

  // A get-ready toast that pops in, waits and fades, on real time.
  auto& toast = e.createObject("GetReady", &root);
  rect(toast, {0.5f, 0.5f}, {0, 60}, {600, 120});
  auto& toastText = toast.addComponent<eng::Text>("GET READY!\nLEVEL 1");
  toastText.fontSize = 44;
  toastText.effect = eng::Text::Effect::Outline;
  toastText.effectDistance = {3, -3};
  toastText.raycastTarget = false;
  auto& anim = toast.addComponent<eng::StateAnimator>();
  auto& st = anim.addState("GetReady");
  // Keys are pairs of time in seconds and value. The toast grows past full size to 1.1 at 0.3 and
  // settles at 1 by 0.4; its alpha holds until 2.5 and reaches 0 at 3.
  st.scale = {{0, {0.2f, 0.2f, 1}}, {0.3f, {1.1f, 1.1f, 1}}, {0.4f, {1, 1, 1}}};
  st.alpha = {{0, 1}, {2.5f, 1}, {3.0f, 0}};
  // Set before play, so the handler is in place when the state ends. The toast is switched off,
  // not destroyed.
  anim.onComplete = [&toast](const std::string&) { toast.setActive(false); };
  anim.play("GetReady");
}

}  // namespace

// The objects receive art's sprite pointers, not copies of the sprites, so art must stay alive for
// as long as the scene is drawn.
void buildScene(eng::Engine& engine, const DemoArt& art) {
  engine.buildScope([&] {
    buildWorld(engine, art);
    buildInterface(engine, art);
  });
}

}  // namespace demo
