#pragma once
// EnemySpiderWeb: the thread a spider hangs from. A bullet tears it; when
// the web goes, the spider loses a life, which drops it.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class EnemySpiderWeb : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> mainSpider;
  void onTriggerEnter(eng::Collider2D& other) override;
  void onDestroy() override;
};
