#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/GameMenusController.h"

namespace autoplay {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kHorizon = 70;       // planned steps (1.4 s)
constexpr int kSettle = 60;        // more steps, standing, to see where it lands
constexpr float kFallenY = -9.f;   // below every floor: lost in a pit
constexpr float kLookBehind = 4, kLookAhead = 26;
constexpr float kDangerMargin = 0.12f;
constexpr float kTrapMargin = 0.3f;  // spikes hurt at the first touch, even of a corner
constexpr float kGiveUpSeconds = 150;
constexpr int kTakeOffFrames = 6;
constexpr float kCommitBonus = 3.0f;
constexpr float kSafeFooting = 0.4f, kEdgePenalty = 3.f;
constexpr float kGapWidth = 1.5f;      // narrower openings are seams, not gaps
constexpr int kReactSteps = 20;         // ground time before a death that leaves room to act
constexpr float kLateDeathPenalty = 2.f;
constexpr float kBossStomp = 30.f;  // a planned stomp on a boss, less a little for each step it waits

bool shown(const eng::Handle<eng::GameObject>& o) { return o && o->activeInHierarchy(); }

Box moved(const Box& b, eng::Vec2 by) { return {b.x0 + by.x, b.y0 + by.y, b.x1 + by.x, b.y1 + by.y}; }

// Where a danger is `step` planning steps (of `dt`) from now.
Box ahead(const Danger& d, int step, float dt) {
  if (d.track.empty()) return moved(d.box, d.velocity * (static_cast<float>(step + 1) * dt));
  return moved(d.box, d.track[std::min(static_cast<std::size_t>(step), d.track.size() - 1)]);
}

Box grown(const Box& b, float m) { return {b.x0 - m, b.y0 - m, b.x1 + m, b.y1 + m}; }

// How much of the body's width stands on the boxes right under it.
float footing(const Box& me, const std::vector<Box>& solids) {
  float best = 0;
  for (const Box& o : solids)
    if (std::abs(o.y1 - me.y0) < 0.1f) best = std::max(best, std::min(me.x1, o.x1) - std::max(me.x0, o.x0));
  return best;
}

}  // namespace

AutoPlayer::AutoPlayer(eng::Engine& engine, Noise noise) : engine_(engine), noise_(noise), random_(noise.seed) {
  view_.forecast = {model_.params().dt, kHorizon + kSettle};
}

void AutoPlayer::setKey(eng::Input& input, eng::Key key, bool down) {
  const int i = key == eng::Key::Left ? 0 : key == eng::Key::Right ? 1 : 2;
  if (held_[i] == down) return;
  held_[i] = down;
  down ? input.press(key) : input.release(key);
}

bool AutoPlayer::bossInSight() const {
  if (view_.hasFlag()) return false;  // the flag is the way out; the boss is only in the way
  const auto& d = view_.dangers();
  return std::any_of(d.begin(), d.end(), [](const Danger& x) { return x.boss; });
}

void AutoPlayer::finish(bool complete) {
  if (done_) return;
  done_ = true;
  tally_.finished = complete || tally_.finished;
  if (onDone) onDone(tally_);
}

void AutoPlayer::apply(eng::Input& input) {
  if (enterDown_) {
    input.release(eng::Key::Enter);
    enterDown_ = false;
  }
  if (done_) return;
  GameManager& gm = GameManager::Instance();
  PlayerController* p = gm.playerController.get();
  if (!p) return;

  if (p->isDead && !wasDead_) ++tally_.deaths;
  wasDead_ = p->isDead;
  if (p->levelFinished && !tally_.finished) {
    tally_.finished = true;
    tally_.finishTime = playTime_;
  }
  handleScreens(input);
  if (done_ || engine_.time().timeScale == 0) return;
  if (p->isDead || p->levelFinished || p->isEnteringBonus) {
    for (eng::Key k : {eng::Key::Left, eng::Key::Right, eng::Key::Space}) setKey(input, k, false);
    return;
  }
  playTime_ += kFrame * engine_.time().timeScale;
  if (playTime_ > kGiveUpSeconds) {
    finish(false);
    return;
  }
  playFrame(input, *p);
}

void AutoPlayer::handleScreens(eng::Input& input) {
  GameMenusController* m = GameManager::Instance().gameMenusController.get();
  PlayerController* p = GameManager::Instance().playerController.get();
  if (!m) return;
  if (shown(m->LevelFinishGUI)) {
    // The flag or the boss is behind us; the stars are stored by now.
    if (!tally_.finished) tally_.finishTime = playTime_;
    tally_.gameComplete = shown(m->LevelCompleteText) && GameManager::Instance().CurrentLevel >= 80;
    finish(true);
    return;
  }
  if (shown(m->GameoverGUI) || shown(m->TimeoutGUI)) {
    if (maxDeaths > 0 && tally_.deaths >= maxDeaths) {
      finish(false);
      return;
    }
    // Try again, like a player pressing the restart button.
    if (++restartWait_ > 20) {
      restartWait_ = 0;
      for (eng::Key k : {eng::Key::Left, eng::Key::Right, eng::Key::Space}) setKey(input, k, false);
      held_[0] = held_[1] = held_[2] = false;
      m->RestartLevel();
    }
    return;
  }
  if (p && p->tutorialFreeze && engine_.time().timeScale == 0) {
    input.press(eng::Key::Enter);
    enterDown_ = true;
  }
}

AutoPlayer::Outcome AutoPlayer::simulate(const BodyState& start, const Plan& plan, bool airborneHold) const {
  BodyState s = start;
  Outcome out;
  std::vector<Danger> dangers = view_.dangers();
  std::vector<bool> gone(dangers.size(), false);
  const float dt = model_.params().dt;
  float nearMiss = 0, progressSum = 0, penalty = 0, progress = 0, stompBonus = 0;
  // With a boss in sight the way on is through it: progress is getting
  // nearer to it, and a stomp on it is worth more than any walk.
  int boss = -1;
  for (std::size_t d = 0; d < dangers.size() && !view_.hasFlag(); ++d)
    if (dangers[d].boss) boss = static_cast<int>(d);
  const auto bossX = [&](int step) {
    const Danger& d = dangers[static_cast<std::size_t>(boss)];
    if (d.meetX) return *d.meetX;
    const Box b = step < 0 ? d.box : ahead(d, step, dt);
    return (b.x0 + b.x1) / 2;
  };
  const float startGap = boss >= 0 ? std::abs(start.centre.x - bossX(-1)) : 0;
  int heldFor = 0, lastGrounded = s.grounded ? 0 : -1;
  bool holding = airborneHold;
  int i = 0;
  bool fell = false;
  for (; i < kHorizon + kSettle; ++i) {
    StepInput in;
    in.walk = i < plan.walkSteps ? plan.walk : 0;
    if (plan.jumpAt == i && (s.grounded || model_.params().swimming)) {
      model_.jump(s);
      holding = true;
      heldFor = 0;
    }
    if (holding && plan.jumpAt >= 0 && ++heldFor > plan.holdSteps) holding = false;
    if (holding && plan.jumpAt < 0 && !plan.continueHold) holding = false;
    in.jumpHeld = holding;
    const bool wasAirborne = !s.grounded;
    model_.step(s, in, view_.solids());
    if (s.grounded) lastGrounded = i;
    // A landing on the very edge of a ledge can slip off it in the real
    // physics: the planner keeps a margin.
    if (wasAirborne && s.grounded && footing(s.box(), view_.solids()) < kSafeFooting) penalty += kEdgePenalty;

    bool dies = s.centre.y < kFallenY;
    const Box me = s.box();
    for (std::size_t d = 0; d < dangers.size() && !dies; ++d) {
      if (gone[d]) continue;
      const Danger& dg = dangers[d];
      const Box at = ahead(dg, i, dt);
      if (!me.overlaps(grown(at, dg.enemy ? kDangerMargin : kTrapMargin))) {
        if (me.overlaps(grown(at, 0.6f))) nearMiss += 0.02f;
        continue;
      }
      // Coming down on a stompable enemy's upper half kills it and bounces.
      const bool fromAbove = s.velocity.y < 0 && me.y0 > (at.y0 + at.y1) / 2;
      if (dg.stompable && fromAbove) {
        gone[d] = true;
        // A stomped boss blinks and is harmless a while: all its boxes go
        // with it, so the bounce is free to carry the player up through them.
        if (dg.boss)
          for (std::size_t o = 0; o < dangers.size(); ++o)
            if (dangers[o].id == dg.id) gone[o] = true;
        if (dg.boss) stompBonus += kBossStomp - 0.05f * static_cast<float>(i);
        s.velocity.y = model_.params().jumpSpeed;
        s.boosting = false;
        continue;
      }
      dies = true;
    }
    if (dies) {
      // A death the player walks into later, with time on the ground before
      // it to do something else, is not this plan's doing: the next plans
      // will jump. One that follows too soon after leaving the ground is.
      if (lastGrounded < kReactSteps) {
        out.dies = true;
        out.score = -1000 + static_cast<float>(i);
        return out;
      }
      fell = true;
      penalty += kLateDeathPenalty;
      break;
    }
    if (i < kHorizon) {
      progress = boss >= 0 ? startGap - std::abs(s.centre.x - bossX(i)) : s.centre.x - start.centre.x;
      progressSum += progress;
    }
    if (i >= kHorizon && s.grounded) break;
  }
  // Getting ahead sooner counts: half the score is the mean progress, so a
  // jump that can be made now is not put off from frame to frame.
  const int counted = std::min(i, kHorizon);
  progressSum += progress * static_cast<float>(kHorizon - counted);
  out.score = 0.5f * progress + 0.5f * progressSum / kHorizon;
  if (!fell && !s.grounded) out.score -= 6;
  out.score -= penalty + nearMiss;
  out.score += stompBonus;
  if (plan.jumpAt >= 0) out.score -= 0.4f + 0.002f * static_cast<float>(plan.holdSteps);
  if (plan.walk != 1) out.score -= 0.3f;
  return out;
}

AutoPlayer::Plan AutoPlayer::choose(PlayerController& p) {
  BodyState s;
  const eng::Vec3 pos = p.gameObject().position();
  s.centre = {pos.x, pos.y};
  if (p.coll) {
    const eng::Rect r = p.coll->bounds();
    s.centre = {r.x + r.w / 2, r.y + r.h / 2};
    s.halfSize = {r.w / 2, r.h / 2};
  }
  s.velocity = {p.GetXVelocity(), p.GetYVelocity()};
  s.grounded = p.feetContact > 0;
  s.boosting = p.canIncreaseJump && held_[2];
  s.jumpStart = p.jumpStart - (pos.y - s.centre.y);

  MovementParams& mp = model_.params();
  if (p.rigid) mp.gravity = engine_.system<eng::Physics2D>().gravity().y * p.rigid->gravityScale();
  mp.walkSpeed = p.moveVelocity;
  mp.jumpSpeed = PlayerController::jumpDistance;
  mp.heldJumpHeight = PlayerController::kHeldJumpHeight;
  mp.fallBoost = PlayerController::kFallBoost;
  mp.swimming = p.isSwimming;
  mp.swimStroke = PlayerController::jumpDistanceSwim;

  const bool airHold = held_[2] && p.canIncreaseJump;
  std::vector<Plan> plans;
  const int walks[][2] = {{1, 1000}, {0, 0}, {-1, 1000}, {1, 6}, {1, 12}, {1, 20}, {1, 32}, {-1, 10}};
  // Just after a take-off the feet still touch the ground for a step or two.
  if (sinceJump_ < kTakeOffFrames) s.grounded = false;
  const bool canJump = (s.grounded || p.isSwimming) && sinceJump_ >= kTakeOffFrames;
  for (const auto& w : walks) {
    Plan base;
    base.walk = w[0];
    base.walkSteps = w[1];
    if (!canJump) {
      Plan keep = base;
      keep.continueHold = airHold;
      plans.push_back(keep);
      if (airHold) plans.push_back(base);  // release now
      continue;
    }
    plans.push_back(base);
    for (int hold : {1, 3, 6, 10, 15, 40}) {
      Plan j = base;
      j.jumpAt = 0;
      j.holdSteps = hold;
      plans.push_back(j);
    }
    for (int at : {4, 8, 14, 22}) {
      for (int hold : {6, 40}) {
        Plan j = base;
        j.jumpAt = at;
        j.holdSteps = hold;
        plans.push_back(j);
      }
    }
  }
  // The plan chosen last keeps its timing: a jump planned for later comes
  // nearer each frame instead of being put off again.
  const int elapsed = static_cast<int>(std::lround(kFrame / mp.dt * 1000)) ;
  committedClock_ += elapsed;
  const int stepsGone = committedClock_ / 1000;
  committedClock_ %= 1000;
  bool haveCommitted = false;
  if (committed_.jumpAt > 0 && canJump) {
    committed_.jumpAt = std::max(0, committed_.jumpAt - stepsGone);
    if (committed_.walkSteps < 1000) committed_.walkSteps = std::max(0, committed_.walkSteps - stepsGone);
    plans.push_back(committed_);
    haveCommitted = true;
  }
  Plan best = plans.front();
  float bestScore = -1e9f;
  for (std::size_t k = 0; k < plans.size(); ++k) {
    const Plan& plan = plans[k];
    Outcome o = simulate(s, plan, airHold);
    if (haveCommitted && k + 1 == plans.size() && !o.dies) o.score += kCommitBonus;
    if (o.score > bestScore) {
      bestScore = o.score;
      best = plan;
    }
  }
  committed_ = best;
  return best;
}

void AutoPlayer::playFrame(eng::Input& input, PlayerController& p) {
  const float x = p.gameObject().position().x;
  // Once a boss is met it is kept in sight: the player may have jumped past it.
  const float behind = bossMet_ ? kLookAhead : kLookBehind;
  view_.look(engine_, &p.gameObject(), x - behind, x + kLookAhead, kFrame * engine_.time().timeScale);
  bossMet_ = bossMet_ || bossInSight();

  // Counting what the run gets past, for the difficulty figures.
  for (const Danger& d : view_.dangers())
    if (d.enemy && d.box.x1 < x && d.box.x1 > lastX_) ++tally_.enemiesPassed;
  lastX_ = std::max(lastX_, x);
  // A gap is passed when the player was over a column with nothing under it
  // and stands on ground again further on.
  bool ground = false;
  for (const Box& b : view_.solids())
    if (b.x0 <= x && x <= b.x1 && b.y1 <= p.gameObject().position().y) ground = true;
  if (!ground && !overGap_) {
    overGap_ = true;
    gapStart_ = x;
  } else if (ground && overGap_ && p.feetContact > 0) {
    overGap_ = false;
    if (x - gapStart_ > kGapWidth) ++tally_.gapsPassed;
  }

  // A run that stops getting anywhere backs off and tries again. Stuck is
  // measured against the furthest point of the whole run, so a life started
  // again behind it backs off too, which makes a retry differ from the life
  // lost. It starts only on the ground: turning round in mid-jump drops the
  // player short of where the jump was going, into a pit.
  if (x > bestX_ + 0.5f) {
    bestX_ = x;
    stuckSince_ = playTime_;
  } else if (playTime_ - stuckSince_ > 4 && backOff_ == 0 && p.feetContact > 0 && !bossInSight()) {
    backOff_ = 30;
    stuckSince_ = playTime_;
  }

  if (noise_.on && hesitate_ == 0 && std::uniform_real_distribution<float>(0, 1)(random_) < noise_.hesitationChance)
    hesitate_ = std::uniform_int_distribution<int>(10, 40)(random_);

  Plan plan = choose(p);
  if (backOff_ > 0) {
    --backOff_;
    plan.walk = -1;
    plan.walkSteps = 1000;
    if (backOff_ == 1) plan.jumpAt = 0, plan.holdSteps = 40;
  }
  if (hesitate_ > 0) {
    --hesitate_;
    if (p.feetContact > 0) plan = Plan{0, 0, -1, 0, false};
  }
  // A hurried player presses jump a little late now and then, or lets go early.
  bool jumpNow = plan.jumpAt == 0;
  if (noise_.on && jumpNow && slip_ == 0 &&
      std::uniform_real_distribution<float>(0, 1)(random_) < noise_.jumpSlipChance) {
    slip_ = std::uniform_int_distribution<int>(1, 5)(random_);
  }
  if (slip_ > 0) {
    --slip_;
    if (slip_ > 0) jumpNow = false;
  }

  const int walk = plan.walkSteps > 0 ? plan.walk : 0;
  setKey(input, walk < 0 ? eng::Key::Right : eng::Key::Left, false);
  if (walk != 0) setKey(input, walk < 0 ? eng::Key::Left : eng::Key::Right, true);

  ++sinceJump_;
  const bool grounded = (p.feetContact > 0 || p.isSwimming) && sinceJump_ > kTakeOffFrames;
  if (jumpNow && grounded) {
    // A fresh press: let go first when it is still down from the last jump.
    if (held_[2]) {
      setKey(input, eng::Key::Space, false);
    } else {
      setKey(input, eng::Key::Space, true);
      sinceJump_ = 0;
    }
  } else if (held_[2]) {
    const bool keep = plan.jumpAt < 0 ? plan.continueHold : plan.jumpAt == 0;
    if (!keep || grounded) setKey(input, eng::Key::Space, false);
  }
}

}  // namespace autoplay
