#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {
namespace {
Engine* g_current = nullptr;
// The engine walking a list of hooks on this thread, if any.
thread_local Engine* t_walking = nullptr;

// Clock sums drift by a few ulps; a wait that ends within this of now has ended.
constexpr double kTimeSlack = 1e-5;
constexpr std::size_t kNoSequence = static_cast<std::size_t>(-1);

// Depth-first, parent before children.
void collectSubtree(GameObject& obj, std::vector<GameObject*>& out) {
  out.push_back(&obj);
  for (GameObject* c : obj.children()) collectSubtree(*c, out);
}
}  // namespace

Behaviour* Engine::asBehaviour(Component& c) { return c.behaviour_ ? static_cast<Behaviour*>(&c) : nullptr; }

Engine::Engine() : previous_(g_current) { g_current = this; }

Engine::~Engine() {
  // Tear the world down with the same hooks a scene unload gives.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->sceneUnloading();
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (o && !o->pendingFree_ && !o->parent()) roots.push_back(o.get());
  for (GameObject* r : roots) destroyNow(*r);
  for (auto& s : sequences_)
    if (s.handle) s.handle.destroy();
  sequences_.clear();
  calls_.clear();
  tweens_.clear();
  objects_.clear();
  systems_.clear();
  if (g_current == this) g_current = previous_;
}

Engine* Engine::current() { return g_current; }

// ---------------------------------------------------------------- objects

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextObjectId_++));
  GameObject& obj = *objects_.back();
  if (parent) obj.setParent(parent, false);
  return obj;
}

GameObject& Engine::instantiate(const Template& t, Vec3 position, GameObject* parent) {
  return instantiate(t, position, Quat::identity(), parent);
}

GameObject& Engine::instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent) {
  GameObject* root = nullptr;
  buildScope([&] {
    root = &createObject(t.name, parent);
    if (t.build) t.build(*root);
    root->setPosition(position);
    root->setRotation(rotation);
  });
  return *root;
}

void Engine::buildScope(const std::function<void()>& build) {
  ++buildDepth_;
  build();
  if (--buildDepth_ > 0) return;
  // Wake in creation order; awake() may create more objects, which wake
  // at once because the scope has closed.
  std::vector<Behaviour*> toWake;
  toWake.swap(pendingAwake_);
  for (Behaviour* b : toWake)
    if (b && !b->destroyed_ && b->gameObject().activeInHierarchy()) wake(*b);
}

void Engine::destroy(GameObject& obj) {
  if (obj.pendingDestroy_) return;
  std::vector<GameObject*> subtree;
  collectSubtree(obj, subtree);
  // Its scheduled calls and sequences end now; the hooks run at the end
  // of the frame.
  for (GameObject* o : subtree) {
    o->pendingDestroy_ = true;
    objectDeactivated(*o);
  }
  destroyQueue_.emplace_back(obj);
}

void Engine::destroy(GameObject& obj, float delay) {
  if (delay <= 0) return destroy(obj);
  delayedDestroys_.push_back({time_.time + delay, Handle<GameObject>(obj)});
}

void Engine::destroy(Component& component) {
  if (component.pendingDestroy_) return;
  component.pendingDestroy_ = true;
  // Like an object's, a behaviour's scheduled calls and sequences end now.
  if (auto* b = asBehaviour(component)) {
    cancelScheduled(*b, {}, true);
    stopSequences(*b, 0, true);
  }
  componentDestroyQueue_.emplace_back(component);
}

void Engine::destroyImmediate(GameObject& obj) {
  destroyNow(obj);
  compact();
}

GameObject* Engine::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o && !o->pendingFree_ && o->activeInHierarchy() && o->name() == name) return o.get();
  return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o && !o->pendingFree_ && o->activeInHierarchy() && o->tag() == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o && !o->pendingFree_ && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
  return out;
}

std::size_t Engine::objectCount() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o && !o->pendingFree_; }));
}

// ------------------------------------------------- components and activation

void Engine::attached(GameObject& obj, Component& c) {
  c.onAttached();
  if (auto* b = asBehaviour(c)) {
    for (std::size_t h = 0; h < 3; ++h) {
      if (b->defaultFrameHooks_ & (1u << h)) continue;  // never called: stays kNotListed
      b->hookIndex_[h] = static_cast<std::uint32_t>(hookLists_[h].size());
      hookLists_[h].push_back(b);
      hookHeld_[h].push_back(kHeldNotLive);  // not live until it wakes
    }
    obj.behaviours_.push_back(b);
    if (!b->ignoresContact(Behaviour::kHookStay)) obj.addStayListener();
    if (!obj.activeInHierarchy()) return;  // wakes when first activated
    if (buildDepth_ > 0) {
      pendingAwake_.push_back(b);
      return;
    }
    wake(*b);
    return;
  }
  refreshLive(c);
}

void Engine::wake(Behaviour& b) {
  if (!b.awakened_) {
    b.awakened_ = true;
    b.awake();
    if (b.destroyed_) return;
    // One with the empty start() and no frame hook (it only hears contacts,
    // calls or sequences) has nothing a start would change: being started
    // only lets the walks call its frame hooks, which it is not listed for.
    constexpr unsigned kNothingToStart =
        Behaviour::kBitStart | Behaviour::kBitFixed | Behaviour::kBitUpdate | Behaviour::kBitLate;
    if ((b.defaultFrameHooks_ & kNothingToStart) == kNothingToStart) {
      b.started_ = true;
      refreshLive(b);
      return;
    }
    b.startIndex_ = static_cast<std::uint32_t>(pendingStart_.size());
    b.startQueued_ = true;
    pendingStart_.push_back(&b);
  }
  refreshLive(b);
}

void Engine::refreshLive(Component& c) {
  auto* b = asBehaviour(c);
  if (b && !b->awakened_) return;
  const bool live = c.enabled_ && c.object_->activeInHierarchy() && c.lifetime_.alive();
  if (live == c.live_) return;
  setLive(c, live);
  if (b) {
    if (live) b->onEnable();
    else b->onDisable();
  } else {
    c.onLiveChanged(live);
  }
}

void Engine::activationChanged(GameObject& obj, bool nowActive) {
  for (std::size_t i = 0; i < obj.components_.size(); ++i) {
    Component& c = *obj.components_[i];
    auto* b = asBehaviour(c);
    if (nowActive && b && !b->awakened_) {
      if (buildDepth_ > 0) pendingAwake_.push_back(b);
      else wake(*b);
      continue;
    }
    refreshLive(c);
  }
  if (!nowActive) objectDeactivated(obj);
}

void Engine::objectDeactivated(GameObject& obj) {
  // Nothing scheduled or running anywhere: nothing of the object's to stop
  // (a level torn down need not visit every behaviour for it).
  if (calls_.empty() && sequences_.empty()) return;
  for (auto& c : obj.components_)
    if (auto* b = asBehaviour(*c)) {
      cancelScheduled(*b, {}, true);
      stopSequences(*b, 0, true);
    }
}

// ------------------------------------------------------------------ the frame

void Engine::frame(float realDeltaSeconds) {
  if (realDeltaSeconds < 0) realDeltaSeconds = 0;
  drawOffsets_.clear();
  drawOffsetIndex_.clear();
  time_.frameCount += 1;
  time_.unscaledDeltaTime = realDeltaSeconds;
  time_.realtimeSinceStartup += realDeltaSeconds;
  // A long frame (a hitch, a debugger stop) is cut, and so is a fast time
  // scale's, so one frame never asks for more steps than the cap allows.
  const float gameDelta = std::min(std::min(realDeltaSeconds, Time::kMaximumDeltaTime) * time_.timeScale,
                                   Time::kMaximumDeltaTime);

  // Physics steps catch up with game time; at time scale 0 none run.
  runPendingStarts();
  fixedAccumulator_ += gameDelta;
  int steps = 0;
  constexpr double kSlack = 1e-6;  // absorbs rounding so 50 Hz stays 50 Hz
  while (fixedAccumulator_ + kSlack >= Time::kFixedDeltaTime && steps < Time::kMaxStepsPerFrame) {
    runFixedStep();
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    ++steps;
  }
  // The cap covers the longest frame, so a backlog cannot build up; should
  // one ever remain, it is dropped from game time too, keeping one clock.
  if (fixedAccumulator_ >= Time::kFixedDeltaTime) fixedAccumulator_ = std::fmod(fixedAccumulator_, Time::kFixedDeltaTime);

  time_.deltaTime = gameDelta;
  time_.time = time_.fixedTime + fixedAccumulator_;
  time_.frameTime = time_.time;
  time_.fixedStepAlpha = static_cast<float>(std::clamp(fixedAccumulator_ / Time::kFixedDeltaTime, 0.0, 1.0));
  runPendingStarts();

  walkHook(kUpdateHook, [](Behaviour& b) { b.update(); });
  tweens_.update(gameDelta, realDeltaSeconds);
  runScheduledCalls();
  runSequences();
  walkHook(kLateHook, [](Behaviour& b) { b.lateUpdate(); });
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->lateFrame();
  endOfFrame();
}

// Subsystems are walked by index: one created during a pass (the first
// renderer a trigger callback makes) joins the list without breaking it.
void Engine::render() {
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->beforeRender();
  applyDrawOffsets();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->render();
  restoreDrawOffsets();
}

void Engine::setDrawOffset(GameObject& obj, Vec3 offset, float turnDegrees) {
  const auto [it, added] = drawOffsetIndex_.try_emplace(obj.id(), drawOffsets_.size());
  if (!added) {
    drawOffsets_[it->second].offset = offset;
    drawOffsets_[it->second].turn = turnDegrees;
    return;
  }
  drawOffsets_.push_back({Handle<GameObject>(obj), offset, turnDegrees, {}, {}});
}

Vec3 Engine::drawOffset(const GameObject& obj) const {
  const auto it = drawOffsetIndex_.find(obj.id());
  if (it == drawOffsetIndex_.end() || !drawOffsets_[it->second].object) return {};
  return drawOffsets_[it->second].offset;
}

// Objects are moved without counting as a move of game code (physics and
// every other watcher of transform changes see nothing), and put back
// exactly as they were after drawing.
void Engine::applyDrawOffsets() {
  if (drawOffsets_.empty()) return;
  std::vector<Vec3> localDeltas(drawOffsets_.size());
  std::vector<Quat> localTurned(drawOffsets_.size());
  for (std::size_t i = 0; i < drawOffsets_.size(); ++i) {
    GameObject* o = drawOffsets_[i].object.get();
    if (!o) continue;
    // Only what the nearest offset ancestor does not already carry.
    Vec3 inherited;
    for (const GameObject* a = o->parent(); a; a = a->parent())
      if (const Vec3 off = drawOffset(*a); !(off == Vec3{})) {
        inherited = off;
        break;
      }
    const Vec3 world = drawOffsets_[i].offset - inherited;
    if (GameObject* p = o->parent()) {
      const Vec3 origin = p->position();
      localDeltas[i] = p->inverseTransformPoint(origin + world) - p->inverseTransformPoint(origin);
    } else {
      localDeltas[i] = world;
    }
    localTurned[i] = o->localRotation_;
    if (const float turn = drawOffsets_[i].turn; turn != 0) {
      const Quat turned = Quat::fromEulerZ(turn) * o->rotation();
      const GameObject* p = o->parent();
      localTurned[i] = p ? p->rotation().conjugate() * turned : turned;
    }
  }
  for (std::size_t i = 0; i < drawOffsets_.size(); ++i) {
    GameObject* o = drawOffsets_[i].object.get();
    if (!o) continue;
    drawOffsets_[i].savedLocal = o->localPosition_;
    drawOffsets_[i].savedRotation = o->localRotation_;
    o->localPosition_ = o->localPosition_ + localDeltas[i];
    o->localRotation_ = localTurned[i];
  }
  drawOffsetsApplied_ = true;
}

void Engine::restoreDrawOffsets() {
  if (!drawOffsetsApplied_) return;
  drawOffsetsApplied_ = false;
  for (auto it = drawOffsets_.rbegin(); it != drawOffsets_.rend(); ++it)
    if (GameObject* o = it->object.get()) {
      o->localPosition_ = it->savedLocal;
      o->localRotation_ = it->savedRotation;
    }
}

void Engine::runPendingStarts() {
  // Starts may create behaviours that need starting too: they join the end
  // of the list and start in this same pass. Destroyed ones leave a hole.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i];
    if (!b || !b->live_) continue;
    pendingStart_[i] = nullptr;
    b->startQueued_ = false;
    b->started_ = true;
    b->start();
  }
  compactPendingStarts();
}

void Engine::compactPendingStarts() {
  std::size_t kept = 0;
  for (Behaviour* b : pendingStart_)
    if (b) {
      b->startIndex_ = static_cast<std::uint32_t>(kept);
      pendingStart_[kept++] = b;
    }
  pendingStart_.resize(kept);
}

void Engine::compactBehaviours() {
  for (std::size_t h = 0; h < 3; ++h) {
    if (!hookHoles_[h]) continue;
    hookHoles_[h] = false;
    std::vector<Behaviour*>& list = hookLists_[h];
    std::vector<unsigned char>& held = hookHeld_[h];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (Behaviour* b = list[i]) {
        b->hookIndex_[h] = static_cast<std::uint32_t>(kept);
        held[kept] = held[i];
        list[kept++] = b;
      }
    list.resize(kept);
    held.resize(kept);
  }
}

// Walked by index with the length fixed at the start: behaviours created
// during the pass join at the end and are first called in the next one.
// A held behaviour is passed over without touching it; one released during
// the pass is called when the pass reaches its place.
template <class Call>
void Engine::walkHook(FrameHook hook, Call call) {
  const std::vector<Behaviour*>& list = hookLists_[hook];
  const std::vector<unsigned char>& held = hookHeld_[hook];
  Engine* const outer = t_walking;
  t_walking = this;
  struct Restore {
    Engine* outer;
    ~Restore() { t_walking = outer; }
  } restore{outer};
  for (std::size_t i = 0, n = list.size(); i < n; ++i) {
    // Passed-over behaviours come in runs (a map layer's markers, built one
    // after another): eight marks at a time that are all set are skipped.
    if (i + 8 <= n) {
      std::uint64_t marks;
      std::memcpy(&marks, held.data() + i, sizeof marks);
      if (((marks - 0x0101010101010101ull) & ~marks & 0x8080808080808080ull) == 0) {
        i += 7;
        continue;
      }
    }
    if (held[i]) continue;
    Behaviour* b = list[i];
    if (b && b->live_ && b->started_) call(*b);
  }
}

void Engine::unlistHook(Behaviour& b, FrameHook hook) {
  std::uint32_t& index = b.hookIndex_[hook];
  if (index == Behaviour::kNotListed) return;
  hookLists_[hook][index] = nullptr;
  hookHeld_[hook][index] = 0;
  index = Behaviour::kNotListed;
  hookHoles_[hook] = true;
}

// A level's first frame calls the empty default of most behaviours' hooks
// once each: the walking engine is known, so the behaviour's object (far
// from the list in memory) is not read to find it. The list is checked to
// hold the behaviour at its place, so a default called some other way
// still finds its own engine.
void Engine::unlistDefaultHook(Behaviour& b, FrameHook hook) {
  const std::uint32_t index = b.hookIndex_[hook];
  if (index == Behaviour::kNotListed) return;
  Engine* e = t_walking;
  if (!e || index >= e->hookLists_[hook].size() || e->hookLists_[hook][index] != &b) e = &b.engine();
  e->unlistHook(b, hook);
}

void Engine::holdHook(Behaviour& b, FrameHook hook, bool held) {
  const std::size_t index = b.hookIndex_[hook];
  if (index == Behaviour::kNotListed) return;
  unsigned char& mark = hookHeld_[hook][index];
  mark = held ? (mark | kHeldAsked) : (mark & ~kHeldAsked);
}

// A behaviour that is not live is passed over by the walks without being
// looked at: a long level holds hundreds on inactive objects (markers
// hidden at seams, detectors of blocks not yet revealed) that are never
// called and so never leave the lists.
void Engine::setLive(Component& c, bool live) {
  c.live_ = live;
  if (!c.behaviour_) return;
  auto& b = static_cast<Behaviour&>(c);
  for (std::size_t h = 0; h < 3; ++h) {
    const std::size_t index = b.hookIndex_[h];
    if (index == Behaviour::kNotListed) continue;
    unsigned char& mark = hookHeld_[h][index];
    mark = live ? (mark & ~kHeldNotLive) : (mark | kHeldNotLive);
  }
}

void Engine::unlistAllHooks(Behaviour& b) {
  unlistHook(b, kFixedHook);
  unlistHook(b, kUpdateHook);
  unlistHook(b, kLateHook);
}

void Engine::runFixedStep() {
  time_.inFixedStep = true;
  time_.deltaTime = Time::kFixedDeltaTime;
  time_.fixedTime += Time::kFixedDeltaTime;
  time_.time = time_.fixedTime;
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->beforeFixedStep();
  walkHook(kFixedHook, [](Behaviour& b) { b.fixedUpdate(); });
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->fixedStep(Time::kFixedDeltaTime);
  time_.inFixedStep = false;
  time_.time = time_.frameTime;
}

// ---------------------------------------------------------- scheduled calls

void Engine::schedule(Behaviour& owner, std::string_view name, float delay, float rate, bool repeating,
                      std::function<void()> call) {
  if (!call) return;
  // An object that is not active runs no scheduled calls.
  if (!owner.gameObject().activeInHierarchy() || owner.isPendingDestroy() || owner.destroyed_) return;
  owner.everScheduled_ = true;
  calls_.push_back({time_.time + std::max(0.f, delay), nextCallSeq_++, &owner, std::string(name), std::move(call),
                    std::max(0.f, rate), repeating, false});
}

void Engine::cancelScheduled(const Behaviour& owner, std::string_view name, bool all) {
  if (!owner.everScheduled_) return;  // most behaviours never schedule: no walk over every call
  for (auto& c : calls_)
    if (c.owner == &owner && (all || c.name == name)) c.cancelled = true;
}

bool Engine::isScheduled(const Behaviour& owner, std::string_view name, bool any) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const ScheduledCall& c) {
    return !c.cancelled && c.owner == &owner && (any || c.name == name);
  });
}

void Engine::runScheduledCalls() {
  const double now = time_.time + kTimeSlack;
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < calls_.size(); ++i)
    if (!calls_[i].cancelled && calls_[i].due <= now) due.push_back(i);
  std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
    return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].seq < calls_[b].seq;
  });
  for (std::size_t i : due) {
    if (calls_[i].cancelled) continue;  // an earlier call cancelled it
    // Move the call out: it may schedule more, which can move the vector.
    std::function<void()> call = std::move(calls_[i].call);
    if (!calls_[i].repeating) calls_[i].cancelled = true;
    else calls_[i].due += std::max(calls_[i].rate, 1e-6f);
    call();
    if (calls_[i].repeating && !calls_[i].cancelled) calls_[i].call = std::move(call);
  }
  std::erase_if(calls_, [](const ScheduledCall& c) { return c.cancelled; });
}

// ---------------------------------------------------------------- sequences

SequenceId Engine::startSequence(Behaviour& owner, Sequence sequence) {
  Sequence::Handle h = sequence.release();
  if (!h) return 0;
  if (!owner.gameObject().activeInHierarchy() || owner.isPendingDestroy() || owner.destroyed_) {
    h.destroy();
    return 0;
  }
  h.promise().engine = this;
  owner.everSequenced_ = true;
  const SequenceId id = nextSequenceId_++;
  sequences_.push_back({id, &owner, h, time_.frameCount, false});
  resumeSequence(sequences_.size() - 1);
  return id;
}

void Engine::resumeSequence(std::size_t index) {
  const SequenceId previous = runningSequence_;
  runningSequence_ = sequences_[index].id;
  Sequence::Handle h = sequences_[index].handle;
  h.resume();
  runningSequence_ = previous;
  // The vector may have grown while it ran; look the entry up again.
  RunningSequence& s = sequences_[index];
  s.suspendedFrame = time_.frameCount;
  if (!h.done()) return;
  s.stopped = true;
  // The sequence that awaits this one goes on in the same frame.
  const SequenceId id = s.id;
  const std::size_t parent = sequenceIndex(s.parent);
  if (parent == kNoSequence || sequences_[parent].stopped) return;
  const auto& p = sequences_[parent].handle.promise();
  if (p.wait == Sequence::WaitKind::Inner && p.inner == id) resumeSequence(parent);
}

SequenceId Engine::startInnerSequence(Sequence sequence) {
  Sequence::Handle h = sequence.release();
  if (!h) return 0;
  const std::size_t parent = sequenceIndex(runningSequence_);
  if (parent == kNoSequence || sequences_[parent].stopped) {
    h.destroy();
    return 0;
  }
  h.promise().engine = this;
  const SequenceId id = nextSequenceId_++;
  sequences_.push_back({id, sequences_[parent].owner, h, time_.frameCount, false, runningSequence_});
  const std::size_t index = sequences_.size() - 1;
  resumeSequence(index);
  return sequences_[index].stopped ? 0 : id;
}

std::size_t Engine::sequenceIndex(SequenceId id) const {
  if (id == 0) return kNoSequence;
  for (std::size_t i = 0; i < sequences_.size(); ++i)
    if (sequences_[i].id == id) return i;
  return kNoSequence;
}

void Engine::stopSequenceTree(std::size_t index) {
  sequences_[index].stopped = true;
  const SequenceId id = sequences_[index].id;
  for (std::size_t i = 0; i < sequences_.size(); ++i)
    if (sequences_[i].parent == id && !sequences_[i].stopped) stopSequenceTree(i);
}

void Engine::stopSequences(const Behaviour& owner, SequenceId id, bool all) {
  if (!owner.everSequenced_) return;
  for (std::size_t i = 0; i < sequences_.size(); ++i)
    if (sequences_[i].owner == &owner && (all || sequences_[i].id == id)) stopSequenceTree(i);
}

void Engine::runSequences() {
  for (std::size_t i = 0, n = sequences_.size(); i < n; ++i) {
    RunningSequence& s = sequences_[i];
    if (s.stopped || s.suspendedFrame >= time_.frameCount) continue;
    auto& p = s.handle.promise();
    bool ready = false;
    switch (p.wait) {
      case Sequence::WaitKind::None:
      case Sequence::WaitKind::Frame: ready = true; break;
      case Sequence::WaitKind::GameTime: ready = time_.time + kTimeSlack >= p.until; break;
      case Sequence::WaitKind::RealTime: ready = time_.realtimeSinceStartup + kTimeSlack >= p.until; break;
      case Sequence::WaitKind::Condition: ready = !p.condition || p.condition(); break;
      case Sequence::WaitKind::Inner: {
        const std::size_t inner = sequenceIndex(p.inner);
        ready = inner == kNoSequence || sequences_[inner].stopped;
        break;
      }
    }
    if (ready) resumeSequence(i);
  }
  // Frames of finished or stopped sequences go now; a running one (a
  // sequence that stopped itself) is left for the next pass.
  std::erase_if(sequences_, [this](RunningSequence& s) {
    if (!s.stopped || s.id == runningSequence_) return false;
    s.handle.destroy();
    return true;
  });
}

// --------------------------------------------------------------- destruction

void Engine::endOfFrame() {
  const double now = time_.time;
  for (auto& d : delayedDestroys_)
    if (d.due <= now + kTimeSlack && d.object) destroy(*d.object);
  std::erase_if(delayedDestroys_, [now](const DelayedDestroy& d) { return d.due <= now + kTimeSlack || !d.object; });

  // Destroying can queue more (onDestroy hooks); drain until quiet.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& c : components)
      if (c) destroyComponentNow(*c);
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& o : objects)
      if (o) destroyNow(*o);
  }
  compactBehaviours();
  compactPendingStarts();
  compact();

  if (!pendingScenes_.empty() && pendingScenes_.front().notBeforeFrame <= time_.frameCount) {
    PendingScene scene = std::move(pendingScenes_.front());
    pendingScenes_.erase(pendingScenes_.begin());
    performSceneLoad(std::move(scene));
  }
}

void Engine::destroyComponentNow(Component& c) {
  auto* b = asBehaviour(c);
  if (b && b->destroyed_) return;
  if (c.live_) {
    setLive(c, false);
    if (b) b->onDisable();
    else c.onLiveChanged(false);
  }
  if (b) {
    b->destroyed_ = true;
    if (b->awakened_) b->onDestroy();
    cancelScheduled(*b, {}, true);
    stopSequences(*b, 0, true);
    // Its places in the lists are known, so leaving them costs the same at any scene size.
    unlistAllHooks(*b);
    if (b->startQueued_) {
      pendingStart_[b->startIndex_] = nullptr;
      b->startQueued_ = false;
    }
    // Only a behaviour not awoken yet can wait in a build scope.
    if (!b->awakened_) std::replace(pendingAwake_.begin(), pendingAwake_.end(), b, static_cast<Behaviour*>(nullptr));
    GameObject& owner = b->gameObject();
    if (!owner.pendingFree_) {
      std::erase(owner.behaviours_, b);
      if (!b->ignoresContact(Behaviour::kHookStay) && owner.stayListeners_ > 0) --owner.stayListeners_;
    }
  } else {
    c.onRemoved();
  }
  c.lifetime_.end();
  GameObject& obj = c.gameObject();
  // A component destroyed on its own leaves its object; with the object it
  // is freed together with it.
  if (!obj.pendingFree_) {
    auto it = std::find_if(obj.components_.begin(), obj.components_.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it != obj.components_.end()) obj.components_.erase(it);
  }
}

void Engine::destroyNow(GameObject& obj) {
  if (obj.pendingFree_) return;
  std::vector<GameObject*> subtree;
  // Parents before children, each marked on the way.
  auto collect = [&subtree](auto& self, GameObject& o) -> void {
    o.pendingDestroy_ = true;
    subtree.push_back(&o);
    for (GameObject* c : o.children_) self(self, *c);
  };
  collect(collect, obj);
  // Hooks first, while the whole subtree still exists: every onDisable,
  // then every onDestroy, parents before children.
  for (GameObject* o : subtree)
    for (auto& c : o->components_)
      if (c->live_) {
        setLive(*c, false);
        if (auto* b = asBehaviour(*c)) b->onDisable();
        else c->onLiveChanged(false);
      }
  for (GameObject* o : subtree) o->pendingFree_ = true;
  for (GameObject* o : subtree)
    for (auto& c : o->components_) destroyComponentNow(*c);
  for (GameObject* o : subtree) o->lifetime_.end();
  if (GameObject* p = obj.parent_; p && !p->pendingFree_) std::erase(p->children_, &obj);
  obj.parent_ = nullptr;
  needsCompaction_ = true;
}

// Frees destroyed objects. Behaviour lists are compacted only at the end
// of the frame, since the update loops walk them by index.
void Engine::compact() {
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  std::erase_if(objects_, [](const auto& o) { return o->pendingFree_; });
}

// -------------------------------------------------------------------- scenes

void Engine::registerScene(std::string name, SceneBuilder build) {
  for (auto& [n, b] : scenes_)
    if (n == name) {
      b = std::move(build);
      return;
    }
  scenes_.emplace_back(std::move(name), std::move(build));
}

bool Engine::hasScene(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.first == name; });
}

void Engine::loadScene(std::string_view name) {
  pendingScenes_.push_back({std::string(name), {}, time_.frameCount});
}

void Engine::loadSceneAsync(std::string_view name, std::function<void()> onLoaded) {
  pendingScenes_.push_back({std::string(name), std::move(onLoaded), time_.frameCount + 1});
}

void Engine::performSceneLoad(PendingScene scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.first == scene.name; });
  if (it == scenes_.end()) {
    logError("scene \"", scene.name, "\" is not registered; staying in \"", activeScene_, "\"");
    return;
  }
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->sceneUnloading();
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (!o->pendingFree_ && !o->parent() && !o->dontDestroyOnLoad()) roots.push_back(o.get());
  for (GameObject* r : roots) destroyNow(*r);
  compact();
  activeScene_ = scene.name;
  SceneBuilder build = it->second;  // the builder may register scenes
  buildScope([&] { build(*this); });
  if (scene.onLoaded) scene.onLoaded();
  const auto listeners = sceneLoadedListeners_;  // a listener may remove itself
  for (const auto& [id, listener] : listeners)
    if (listener) listener(activeScene_);
}

int Engine::addSceneLoadedListener(std::function<void(const std::string&)> listener) {
  sceneLoadedListeners_.emplace_back(++lastSceneListenerId_, std::move(listener));
  return lastSceneListenerId_;
}

void Engine::removeSceneLoadedListener(int id) {
  std::erase_if(sceneLoadedListeners_, [id](const auto& p) { return p.first == id; });
}

}  // namespace eng
