#pragma once
// Stand_Destroy_Block: the crumbling block. While the player's feet are on
// it, it crumbles a frame every `changeFrameDelay` seconds and goes after its
// last frame; stepping off pauses it where it is. Every step onto it starts
// its own crumbling, so hopping on and off can make it crumble faster.
// When it goes under the player, the feet are told the ground ended like
// any other contact, so the player's ground count stays right.
//
// Template: a solid box, the look `spriteObject`, and a
// Stand_Destroy_Block_Top zone on top that takes the player's feet.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng {
struct Sprite;
class SpriteRenderer;
}  // namespace eng

class Stand_Destroy_Block : public eng::Behaviour {
 public:
  bool collidesWithPlayer = false;
  eng::Handle<eng::GameObject> spriteObject;
  eng::SpriteRenderer* render = nullptr;
  std::vector<const eng::Sprite*> sprites;
  float changeFrameDelay = 0.3f;
  int currentFrame = 1;

  void start() override;
  void TriggerEnter2D(eng::GameObject& other);
  void TriggerExit2D(eng::GameObject& other);

 private:
  eng::Sequence Crumble();
};
