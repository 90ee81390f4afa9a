#include "game/ui/TutorialHints.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/StateAnimator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/player/OnScreenControls.h"
#include "game/player/PlayerController.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/HintWording.h"
#include "game/ui/PlayOnEnable.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiKit.h"

using eng::GameObject;
using eng::Vec2;

namespace {

// Where each arrow hangs: a corner of the safe area and the offset of the
// arrow's corner there, just above the control it points at (the controls'
// own layout, with their margin from the screen's edges).
struct Spot {
  Vec2 anchor, pos;
};
constexpr float kArrowW = 66, kArrowH = 60, kArrowGap = 10;
namespace osc = OnScreenControls;
constexpr float kMargin = osc::kEdgeMargin;
constexpr Spot kPad{{0, 0}, {kMargin + osc::kPadSize.x / 2 - kArrowW / 2, kMargin + osc::kPadSize.y + kArrowGap}};
constexpr Spot kSquat{{0, 0},
                      {kMargin + osc::kPadSize.x - osc::kButtonSize / 4 - kArrowW / 2,
                       kMargin + osc::kPadSize.y + osc::kButtonGap / 2 + osc::kButtonSize + kArrowGap}};
constexpr Spot kJump{{1, 0}, {-(kMargin + osc::kButtonSize / 2 - kArrowW / 2),
                              kMargin + osc::kBRaise + osc::kButtonSize + kArrowGap}};
// A's coin-count label sits right above it; the arrow goes over that.
constexpr Spot kFire{{1, 0}, {-(kMargin + osc::kButtonSize * 1.5f + osc::kButtonGap - kArrowW / 2),
                              kMargin + osc::kButtonSize + 72 + kArrowGap}};
// Flipped to point up, the arrow hangs from its top-right corner.
constexpr Spot kPause{{1, 1}, {-42, -196}};

// What a hint says, by the controls in use; a hint that names no control
// gives only the first.
struct Words {
  const char* touch = "";
  const char* keyboard = nullptr;
  const char* gamepad = nullptr;
};

// A cream speech bubble with its tail pointing down at the level below it.
// Its text and footer follow the controls in use through `wording`.
GameObject& bubble(UiKit& kit, GameObject& parent, HintWording& wording, const std::string& tag, Words text,
                   const Words* footer, Vec2 pos = {0, 150}) {
  GameObject& o = kit.box(tag, parent, {0.5f, 0.5f}, pos, {800, 170});
  o.setTag(tag);
  kit.image(o, "ui/panel").raycastTarget = false;
  GameObject& tail = kit.box("Tail", o, {0.5f, 0}, {0, -30}, {44, 40});
  kit.image(tail, "ui/reward_pointer").raycastTarget = false;
  GameObject& label = kit.box("Text", o, {0.5f, 0.5f}, {0, footer ? 16.f : 0.f}, {740, 100});
  const auto follow = [&wording](eng::Text& t, Words w) {
    wording.wordings.push_back({t, w.touch, w.keyboard ? w.keyboard : w.touch, w.gamepad ? w.gamepad : w.touch});
  };
  follow(kit.label(label, text.touch, 30, UiKit::kInk, false), text);
  if (footer) {
    GameObject& foot = kit.labelBox("Footer", o, {0, -52}, {660, 34}, footer->touch, 24, UiKit::kInk.withAlpha(0.7f), false);
    follow(*foot.getComponent<eng::Text>(), *footer);
  }
  o.setActive(false);
  return o;
}

// A bubble that holds play is a screen of its own: while it shows, Enter
// and Space (the pad's A) answer it and reach nothing else; a tap or a
// click answers it through the player's touch handling.
void holdsPlay(GameObject& bubble) {
  bubble.addComponent<eng::FocusScope>().onSubmit = [] {
    if (PlayerController* p = GameManager::Instance().playerController.get()) p->AnswerHint();
  };
}

// A red arrow bobbing above an on-screen control.
GameObject& pointer(UiKit& kit, GameObject& safeArea, const std::string& tag, Spot at) {
  GameObject& o = kit.box(tag, safeArea, at.anchor, at.pos, {kArrowW, kArrowH});
  o.setTag(tag);
  kit.image(o, "ui/reward_pointer").raycastTarget = false;
  auto& bob = o.addComponent<eng::StateAnimator>().addState("bob");
  bob.position = {{0, {at.pos.x, at.pos.y, 0}}, {0.35f, {at.pos.x, at.pos.y - 22, 0}}, {0.7f, {at.pos.x, at.pos.y, 0}}};
  bob.loop = true;
  o.addComponent<PlayOnEnable>().state = "bob";
  o.setActive(false);
  return o;
}

}  // namespace

void BuildTutorialHints(UiKit& kit, GameObject& parent, GameMenusController& m) {
  GameObject& hints = kit.fill("Tutorials", parent);
  hints.addComponent<ScreenFit>();
  auto& wording = hints.addComponent<HintWording>();
  // The arrows over the on-screen controls share one group, hidden with the controls.
  GameObject& arrows = kit.fill("Arrows", hints);
  wording.arrows = arrows.addComponent<eng::CanvasGroup>();

  const Words cont{"Tap to continue", "Press Enter to continue", "Press A to continue"};
  const struct {
    const char* tag;
    Words text;
    Spot control;
  } moves[] = {
      {"JumpTuto",
       {"Tap B to jump \u2014 hold it to jump higher!", "Press Space to jump \u2014\nhold it to jump higher!",
        "Press A to jump \u2014\nhold it to jump higher!"},
       kJump},
      {"SitTuto",
       {"Hold the down button to duck\nand to go down pipes!", "Hold the Down key to duck\nand to go down pipes!",
        "Hold down on the stick to duck\nand to go down pipes!"},
       kSquat},
      {"FireTuto",
       {"Tap A to shoot! Every shot uses a bullet.", "Press Z to shoot! Every shot uses a bullet.",
        "Press X to shoot! Every shot uses a bullet."},
       kFire},
      {"JumpMonsterTuto", {"Jump on a monster to knock it out!"}, kJump},
      {"JumpBlockTuto", {"Jump and hit blocks from below\nto find what is hidden inside!"}, kJump},
      {"JumpKillMonsterUpTuto", {"Bump the block under a monster\nto knock it off!"}, kJump},
  };
  // The two lists line up entry by entry (a respawn swaps every hint for its arrow).
  for (const auto& move : moves) {
    GameObject& b = bubble(kit, hints, wording, move.tag, move.text, &cont);
    holdsPlay(b);
    m.liTutorial.push_back({b});
  }
  // The store hint: a bubble in the middle and an arrow pointing up at the pause button.
  GameObject& shop = kit.fill("Shop", hints);
  shop.setTag("Shop");
  GameObject& shopText = bubble(kit, shop, wording, "ShopText",
                                {"You have coins to spend!\nPause the game and open the Store.",
                                 "You have coins to spend!\nPress Escape to pause and open the Store.",
                                 "You have coins to spend!\nPress Start to pause and open the Store."},
                                nullptr, {0, 40});
  shopText.setActive(true);
  if (GameObject* tail = shopText.find("Tail")) tail->setActive(false);
  GameObject& up = pointer(kit, shop, "ShopArrow", kPause);
  up.setLocalScale({1, -1, 1});
  up.setActive(true);
  shop.setActive(false);
  m.liTutorial.push_back({shop});

  for (const auto& move : moves) m.liUITutoActive.push_back({pointer(kit, arrows, move.tag, move.control)});
  m.liUITutoActive.push_back({pointer(kit, arrows, "MoveTuto", kPad)});

  const Words start{"Tap to start", "Press an arrow key to start", "Move the stick to start"};
  m.MoveTuto = bubble(kit, hints, wording, "MoveTutoHint",
                      {"Walk with the arrow pad at the bottom left!", "Walk with the Left and Right arrow keys!",
                       "Walk with the stick or the d-pad!"},
                      &start);
}
