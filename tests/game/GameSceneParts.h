/*
 * Constructing GameSceneParts on a TestWorld sets the current level, switches the audio device off
 * and then creates the scene objects inside one build scope. The engine owns those objects, while
 * the struct owns the sprites they point to and keeps plain pointers to the components a test
 * needs. Tests then run frames and read the result through small helpers that look at active
 * flags, label texts and star sprites. The world must outlive the struct, and the struct must stay
 * alive while its sprites are in use.
 */
#pragma once
// The parts of a game scene around the player, for game tests: the in-level
// interface with its screens as plain objects, the squat button, the music
// player with silent clips of known lengths made in memory, and the camera
// with its background. Build it on a TestWorld before spawning the player,
// which looks these up when it starts.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/GameMusicManager.h"
#include "game/player/CameraFollowPlayer.h"
#include "game/player/GameBackground.h"
#include "game/ui/GameMenusController.h"
#include "tests/engine/audio/TestWav.h"
#include "tests/game/TestWorld.h"

namespace test {

/// A silent clip lasting `seconds`.
inline std::shared_ptr<const eng::AudioClip> clipOf(float seconds, std::string name) {
  // The cast to int cuts off the fraction, so adding 0.5 rounds to the nearest sample: 0.25 s
  // gives 2000.5, cut to 2000.
  constexpr int kRate = 8000;
  return eng::AudioClip::fromMemory(makeWav(kRate, 1, 16, static_cast<int>(seconds * kRate + 0.5f), 0),
                                    std::move(name));
}

/// A trigger box of this tag centred at `at`, as level objects the player touches are.
inline eng::GameObject& trigger(eng::Engine& engine, const std::string& tag, eng::Vec3 at,
                                eng::Vec2 size = {1, 1}) {
  eng::GameObject& g = engine.createObject(tag);
  g.setTag(tag);
  g.setPosition(at);
  auto& box = g.addComponent<eng::BoxCollider2D>();
  box.setSize(size);
  box.setTrigger(true);
  return g;
}

// One list, built on the first call and shared afterwards. Its order is also the order of the
// hints in both of the interface's lists.
inline const std::vector<std::string>& tutorialTags() {
  static const std::vector<std::string> tags{"JumpTuto",        "SitTuto",       "FireTuto",
                                             "JumpMonsterTuto", "JumpBlockTuto", "JumpKillMonsterUpTuto"};
  return tags;
}

struct GameSceneParts {
  // buildMusic makes the clips from these lengths, so a test that waits by them stays in step with
  // the clips.
  static constexpr float kStarSeconds = 1.0f;
  static constexpr float kFlagDownSeconds = 0.7f;
  static constexpr float kEffectSeconds = 0.25f;

  /// Builds everything for a level of this number.
  explicit GameSceneParts(TestWorld& w, int level = 1) : engine(w.engine) {
    // TestWorld's constructor resets the GameManager, so the level is set after that and before
    // any object here is built.
    GameManager::Instance().CurrentLevel = level;
    engine.system<eng::Audio>().setDeviceEnabled(false);
    // Each sprite is allocated on its own, so its address stays the same while the vector grows
    // and pair() can hand out plain pointers. buildCamera uses 0 to 9; 10 to 15 are left for a
    // test to assign.
    for (int i = 0; i < 16; ++i) sprites.push_back(std::make_unique<eng::Sprite>());
    for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i]->name = "back_" + std::to_string(i);
    engine.buildScope([&] {
      buildCamera();
      buildMusic();
      buildInterface();
      // Name and tag are the same, and the image starts disabled, so a test can see it being
      // switched on.
      dButton = &engine.createObject("DButton");
      dButton->setTag("DButton");
      dButton->addComponent<eng::Image>().setEnabled(false);
    });
  }

  bool shown(const eng::Handle<eng::GameObject>& obj) const { return obj && obj->activeSelf(); }
  std::string textOf(const eng::Handle<eng::GameObject>& obj) const {
    const auto* t = obj ? obj->getComponent<eng::Text>() : nullptr;
    return t ? t->text : std::string("<none>");
  }
  /// Star images of the level-finish panel that show the lit sprite.
  std::array<bool, 3> litStars() const {
    // Compares addresses, not contents: a star counts as lit only when it points to this struct's
    // starOn. It needs the three entries that buildInterface adds.
    std::array<bool, 3> lit{};
    for (std::size_t i = 0; i < 3; ++i)
      lit[i] = menus->LevelFinishStars[i]->getComponent<eng::Image>()->sprite == &starOn;
    return lit;
  }
  /// The interface's hint of `list` with this tag.
  eng::GameObject* hint(std::vector<GameObjectTutorial>& list, const std::string& tag) {
    return GameObjectTutorial::FirstWithTag(list, tag);
  }
  // The index is not checked, so first may be at most 14; pair(2) gives back_2 and back_3.
  GameBackground::Pair pair(std::size_t first) const { return {sprites[first].get(), sprites[first + 1].get()}; }

  eng::Engine& engine;
  std::vector<std::unique_ptr<eng::Sprite>> sprites;
  // The menus and litStars() both go by this object's address, so the struct must not be moved
  // once built.
  eng::Sprite starOn;
  GameMenusController* menus = nullptr;
  GameMusicManager* music = nullptr;
  GameBackground* background = nullptr;
  eng::GameObject* dButton = nullptr;

 private:
  eng::GameObject& object(const char* name, bool active = true) {
    eng::GameObject& g = engine.createObject(name);
    g.setActive(active);
    return g;
  }
  eng::GameObject& label(const char* name) {
    eng::GameObject& g = object(name);
    g.addComponent<eng::Text>();
    return g;
  }

  void buildCamera() {
    eng::GameObject& cam = engine.createObject("Main Camera");
    cam.addComponent<CameraFollowPlayer>().followObject = true;
    background = &cam.addComponent<GameBackground>();
    // The pairs do not overlap, so a sprite's name tells which background is showing.
    background->world1 = pair(0);
    background->castle = pair(2);
    background->bonus1 = pair(4);
    background->bonus2 = pair(6);
    background->bonus3 = pair(8);
  }

  void buildMusic() {
    eng::GameObject& g = engine.createObject("Music");
    g.addComponent<eng::AudioSource>().setLoop(true);
    music = &g.addComponent<GameMusicManager>();
    // The looping tunes differ in length by 0.1 s, so a clip can be told by its length as well as
    // its name.
    music->MainMusic = clipOf(3, "main");
    music->CloudsMusic = clipOf(3.1f, "clouds");
    music->UndergroundMusic = clipOf(3.2f, "underground");
    music->WaterMusic = clipOf(3.3f, "water");
    music->CastleMusic = clipOf(3.4f, "castle");
    music->BossMusic = clipOf(3.5f, "boss");
    music->StarMusic = clipOf(kStarSeconds, "star");
    music->flagDownClip = clipOf(kFlagDownSeconds, "flag down");
    // Each field gets a clip of its own, but all share one name and length; only the pointer tells
    // them apart.
    for (auto* effect : {&music->coinClip, &music->enemyStompClip, &music->jumpNormalClip, &music->jumpWaterClip,
                         &music->playerGrowupClip, &music->playerDecreaseLifeClip, &music->enterPipeClip,
                         &music->runningTimeClip, &music->baloonClip, &music->gameOverClip, &music->levelClearClip,
                         &music->highscoreClip})
      *effect = clipOf(kEffectSeconds, "effect");
  }

  void buildInterface() {
    eng::GameObject& g = engine.createObject("Interface");
    menus = &g.addComponent<GameMenusController>();
    menus->MainGUI = object("MainGUI");
    menus->TimeoutGUI = object("TimeoutGUI", false);
    menus->GameoverGUI = object("GameoverGUI", false);
    menus->HurryUpGUI = object("HurryUpGUI", false);
    menus->LevelFinishGUI = object("LevelFinishGUI", false);
    // The buttons are children of the finish panel, so LevelFinishGUI has to be assigned before
    // this loop. They start out not interactable.
    for (const char* name : {"RestartButton", "MenuButton", "NextLevelButton"})
      engine.createObject(name, menus->LevelFinishGUI.get()).addComponent<eng::Button>().interactable = false;
    menus->MoveTuto = object("MoveTuto", false);
    menus->ScoreText = label("ScoreText");
    menus->CoinsText = label("CoinsText");
    menus->TimeText = label("TimeText");
    menus->ScoreLevelFinishText = label("ScoreLevelFinishText");
    menus->HighscoreText = label("HighscoreText");
    menus->StarEnabledSprite = &starOn;
    for (int i = 0; i < 3; ++i) {
      eng::GameObject& star = object("Star");
      star.addComponent<eng::Image>();
      menus->LevelFinishStars.push_back(star);
    }
    // Each tag gets two hidden objects, one at the same index in each list, so the list passed to
    // hint() decides which one is found.
    for (const std::string& tag : tutorialTags()) {
      eng::GameObject& hint = object("Hint", false);
      hint.setTag(tag);
      menus->liTutorial.push_back({hint});
      eng::GameObject& active = object("ActiveHint", false);
      active.setTag(tag);
      menus->liUITutoActive.push_back({active});
    }
  }
};

}  // namespace test
