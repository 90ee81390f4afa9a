#pragma once
// EnemySpider: climbs its web up to 0.75 half-heights and back down, each
// way in a random 2 to 3 s, pausing 3 s before every later climb. When its
// lives fall to 1 (its web was torn, or it was hit) the web disappears
// and the spider drops.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class SpriteRenderer;
}
class EnemyControllerBase;

class EnemySpider : public eng::Behaviour {
 public:
  float delay = 3;
  eng::Handle<eng::GameObject> spiderWeb;
  float time = 0;
  float initY = 0;
  float moveTo = 0;
  float delayInit = 0;
  eng::SpriteRenderer* render = nullptr;
  bool started = false;
  bool disabledWeb = false;

  void moveUp();
  void moveDown();
  void awake() override;
  void update() override;

 private:
  EnemyControllerBase* baseScript = nullptr;
};
