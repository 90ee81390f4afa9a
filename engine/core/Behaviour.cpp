/*
 * Passes scheduling, sequence and tween requests to the engine with this behaviour as owner, so
 * cancelling or stopping reaches only its own. The default hook bodies do work too: running one
 * takes the behaviour off that hook's list or marks the contact kind as ignored.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace eng {

void Behaviour::invoke(std::string_view name, float delay, std::function<void()> call) {
  engine().schedule(*this, name, delay, 0, false, std::move(call));
}

void Behaviour::invokeRepeating(std::string_view name, float delay, float rate, std::function<void()> call) {
  engine().schedule(*this, name, delay, rate, true, std::move(call));
}

void Behaviour::cancelInvoke(std::string_view name) { engine().cancelScheduled(*this, name, false); }
// With the last argument true, the name is not compared.
void Behaviour::cancelInvoke() { engine().cancelScheduled(*this, {}, true); }
bool Behaviour::isInvoking(std::string_view name) const { return engine().isScheduled(*this, name, false); }
bool Behaviour::isInvoking() const { return engine().isScheduled(*this, {}, true); }

SequenceId Behaviour::startSequence(Sequence sequence) { return engine().startSequence(*this, std::move(sequence)); }
void Behaviour::stopSequence(SequenceId id) { engine().stopSequences(*this, id, false); }
void Behaviour::stopAllSequences() { engine().stopSequences(*this, 0, true); }

OwnedTweens Behaviour::tweens() { return {engine().tweens(), *this}; }

// An override must not call this base version: it would drop the behaviour from the step list,
// which it joins only when attached.
void Behaviour::fixedUpdate() { Engine::unlistDefaultHook(*this, Engine::kFixedHook); }
void Behaviour::holdFixedUpdate(bool held) { engine().holdHook(*this, Engine::kFixedHook, held); }
void Behaviour::update() { Engine::unlistDefaultHook(*this, Engine::kUpdateHook); }
void Behaviour::lateUpdate() { Engine::unlistDefaultHook(*this, Engine::kLateHook); }

void Behaviour::onTriggerEnter(Collider2D&) { ignoreContact(kHookEnter); }
void Behaviour::onTriggerStay(Collider2D&) { ignoreContact(kHookStay); }
void Behaviour::onTriggerExit(Collider2D&) { ignoreContact(kHookExit); }
void Behaviour::onCollisionEnter(const Collision2D&) { ignoreContact(kHookCollision); }

// The bit guards the count: with two stay listeners, the first default call leaves one, and a
// repeat by the same behaviour returns early. Destruction checks the bit too, so nothing is
// subtracted twice.
void Behaviour::ignoreContact(ContactHook hook) {
  if (ignoresContact(hook)) return;
  ignoredContacts_ |= hook;
  if (hook == kHookStay && gameObject().stayListeners_ > 0) --gameObject().stayListeners_;
}

const Time& Behaviour::time() const { return engine().time(); }

}  // namespace eng
