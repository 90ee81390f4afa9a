#pragma once
// A small world for physics tests: one physics step per frame, boxes made
// in one line, and a behaviour that writes down the contacts it hears of.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

/// Writes "enter Other", "stay Other", "exit Other", "hit Other" per contact.
struct ContactLog : eng::Behaviour {
  std::vector<std::string> events;
  std::vector<eng::Collision2D> collisions;
  void onTriggerEnter(eng::Collider2D& o) override { events.push_back("enter " + o.gameObject().name()); }
  void onTriggerStay(eng::Collider2D& o) override { events.push_back("stay " + o.gameObject().name()); }
  void onTriggerExit(eng::Collider2D& o) override { events.push_back("exit " + o.gameObject().name()); }
  void onCollisionEnter(const eng::Collision2D& c) override {
    events.push_back("hit " + c.gameObject->name());
    collisions.push_back(c);
  }
  int count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  /// A box collider on a new object, with a body of the given type unless none.
  eng::BoxCollider2D& box(const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                          std::optional<eng::BodyType> body = std::nullopt, bool trigger = false,
                          eng::GameObject* parent = nullptr) {
    eng::GameObject& o = engine.createObject(name, parent);
    o.setPosition(pos);
    if (body) o.addComponent<eng::Rigidbody2D>().setBodyType(*body);
    auto& c = o.addComponent<eng::BoxCollider2D>();
    c.setSize(size);
    c.setTrigger(trigger);
    return c;
  }
  static eng::Rigidbody2D& body(eng::Collider2D& c) { return *c.gameObject().getComponent<eng::Rigidbody2D>(); }
  static ContactLog& log(eng::Collider2D& c) { return c.gameObject().addComponent<ContactLog>(); }
  static eng::Vec2 pos(const eng::Collider2D& c) { return c.gameObject().position().xy(); }
  eng::Physics2D& physics() { return engine.system<eng::Physics2D>(); }

  eng::Engine engine;
  eng::HeadlessRunner runner{engine, eng::Time::kFixedDeltaTime};  // one physics step per frame
};

}  // namespace physics_test
