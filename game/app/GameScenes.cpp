/*
 * Builds the level scene's objects in code and registers a builder with the engine under each
 * scene name. The level scene starts from the camera, which carries the follow and background
 * components and has the background layers as children. Sounds, screens and the map loader come
 * after it, and the loader is handed its templates, map paths and failure callback. Pictures and
 * clips are taken from the shared GameAssets, which therefore has to be loaded before scenes are
 * registered or built.
 */
#include "game/app/GameScenes.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/AdTestingScene.h"
#include "game/app/RunReport.h"
#include "game/app/StartupScene.h"
#include "game/audio/GameMusicManager.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundsManager.h"
#include "game/core/GameManager.h"
#include "game/core/KeepScreenAwake.h"
#include "game/level/GameAssets.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelTemplates.h"
#include "game/level/MapLoader.h"
#include "game/player/BackgroundSpriteMove.h"
#include "game/player/CameraFollowPlayer.h"
#include "game/player/GameBackground.h"
#include "game/player/SkyBars.h"
#include "game/services/GlobalConfig.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/DialogLayouts.h"
#include "game/ui/GameScreens.h"
#include "game/ui/StoreWarning.h"

namespace {

using eng::GameObject;


// The art names a world's far picture "_back1" and its near one "_back2";
// the background's first sprite is the one the near (foreground) tiles show.
GameBackground::Pair pair(const GameAssets& a, const std::string& name) {
  return {a.sprite(name + "_back2"), a.sprite(name + "_back1")};
}

// Two layers of two tiles each travel with the camera; layer 1 is the far
// one (back2 pictures, pushed back most), layer 2 the near one.
void buildBackgrounds(eng::Engine& e, GameObject& camera, CameraFollowPlayer& follow, const GameAssets& a) {
  // Fills in every world's pair of pictures, lets the level choose among them, then builds the
  // layers from the chosen two. The finished layers are handed to the follow component as
  // background1 (far) and background2 (near).
  auto& back = camera.addComponent<GameBackground>();
  back.world1 = pair(a, "world1");
  back.world2 = pair(a, "world2");
  back.world3 = pair(a, "world3");
  back.world4 = pair(a, "world4");
  back.castle = pair(a, "castle");
  back.bonus1 = pair(a, "bonus1");
  back.bonus2 = pair(a, "bonus2");
  back.bonus3 = pair(a, "bonus3");
  // Has to come after the pairs are filled and before the loop below, which reads back1 and back2
  // for the tiles.
  back.ChooseForLevel(GameManager::Instance().CurrentLevel);

  // The lower order is drawn first, so the far layer at -200 lies behind the near one at -150.
  const struct {
    const char* name;
    bool foreground;
    int order;
  } layers[] = {{"BackgroundFar", false, -200}, {"BackgroundNear", true, -150}};
  for (int l = 0; l < 2; ++l) {
    GameObject& layer = e.createObject(layers[l].name, &camera);
    // Cancels the camera's own z: the camera stands at -10, so a local 10 puts the layer at world
    // z 0.
    layer.setLocalPosition({0, 0, 10});
    const eng::Sprite* shown = layers[l].foreground ? back.back1 : back.back2;
    // Without a picture the tiles are still laid out, as if it were 26 units wide.
    const float width = shown ? shown->size().x : 26;
    GameObject* tiles[2];
    for (int t = 0; t < 2; ++t) {
      GameObject& tile = e.createObject(std::string(layers[l].name) + (t ? "B" : "A"), &layer);
      // Tile A sits at 0 and tile B one width further on, less the overlap, so no gap opens at the
      // seam. With a width of 26, B is at 26 minus kSeamOverlap.
      tile.setLocalPosition({t * (width - BackgroundSpriteMove::kSeamOverlap), 0, 0});
      auto& look = tile.addComponent<eng::SpriteRenderer>(shown);
      look.sortingOrder = layers[l].order;
      // Drawn as their parts: no see-through margins, flat colour as plain
      // fills, the far layer's sky left to the clear (SkyBars keeps the
      // camera's background the sky of the pictures shown).
      look.drawMode = eng::SpriteRenderer::DrawMode::Parts;
      look.clearBehind = !layers[l].foreground;
      // The near layer's solid ground hides the far one's there.
      look.occludes = layers[l].foreground;
      tiles[t] = &tile;
    }
    // A second pass, because each tile needs a pointer to the other and both must exist first: 1 -
    // t gives B for A and A for B.
    for (int t = 0; t < 2; ++t) {
      auto& move = tiles[t]->addComponent<BackgroundSpriteMove>();
      move.secondBack = tiles[1 - t];
      move.BackgroundObject = camera;
      move.isForeground = layers[l].foreground;
    }
    (l == 0 ? follow.background1 : follow.background2) = layer;
  }
}

// The looping source sits on the same object as the manager, which is given the music tracks and
// the effect clips together. A new clip needs its field in GameMusicManager and a line here.
void buildMusic(eng::Engine& e, const GameAssets& a) {
  GameObject& obj = e.createObject("GameMusicManager");
  auto& source = obj.addComponent<eng::AudioSource>();
  source.setLoop(true);
  source.setVolume(0.7f);
  auto& m = obj.addComponent<GameMusicManager>();
  m.MainMusic = a.music("MainMusic");
  m.CloudsMusic = a.music("CloudsMusic");
  m.UndergroundMusic = a.music("UndergroundMusic");
  m.WaterMusic = a.music("WaterMusic");
  m.CastleMusic = a.music("CastleMusic");
  m.BossMusic = a.music("BossMusic");
  m.StarMusic = a.music("StarMusic");
  m.coinClip = a.sfx("coin");
  m.enemyStompClip = a.sfx("enemyStomp");
  m.jumpNormalClip = a.sfx("jumpNormal");
  m.jumpWaterClip = a.sfx("jumpWater");
  m.hitBlockClip = a.sfx("hitBlock");
  m.destroyBlockClip = a.sfx("destroyBlock");
  m.mushroomAppearClip = a.sfx("mushroomAppear");
  m.playerGrowupClip = a.sfx("playerGrowup");
  m.playerDecreaseLifeClip = a.sfx("playerDecreaseLife");
  m.shotClip = a.sfx("shot");
  m.enemyDeadClip = a.sfx("enemyDead");
  m.enterPipeClip = a.sfx("enterPipe");
  m.iceBlockClip = a.sfx("iceBlock");
  m.runningTimeClip = a.sfx("runningTime");
  m.trampoline1Clip = a.sfx("trampoline1");
  m.trampoline2Clip = a.sfx("trampoline2");
  m.slidingEnemyBounceClip = a.sfx("slidingEnemyBounce");
  m.baloonClip = a.sfx("baloon");
  m.enemyStoneClip = a.sfx("enemyStone");
  m.explosionClip = a.sfx("explosion");
  m.fallingBlockClip = a.sfx("fallingBlock");
  m.flyingFishClip = a.sfx("flyingFish");
  m.ghostClip = a.sfx("ghost");
  m.gameOverClip = a.sfx("gameOver");
  m.flagDownClip = a.sfx("flagDown");
  m.levelClearClip = a.sfx("levelClear");
  m.highscoreClip = a.sfx("highscore");
}

// The interface's own sounds: button presses, rewards, win and loss, the click.
void buildUiSounds(eng::Engine& e, const GameAssets& a) {
  // The level scene and the menu scene both call this, so each load of either gets its own pair of
  // sound objects.
  GameObject& sounds = e.createObject("SoundManager");
  sounds.addComponent<eng::AudioSource>();
  auto& m = sounds.addComponent<SoundManager>();
  m.btnSound = a.sfx("uiButton");
  m.coinSound = a.sfx("uiCoin");
  m.victorySound = a.sfx("uiVictory");
  m.defeatSound = a.sfx("uiDefeat");

  GameObject& click = e.createObject("SoundsManager");
  auto& source = click.addComponent<eng::AudioSource>();
  source.setClip(a.sfx("uiClick"));
  // Unlike SoundManager, which is given bare clips, this one gets a pointer to a source that
  // already holds its clip. Both components are on the same object, so the pointer refers to a
  // neighbour and not to something owned elsewhere.
  click.addComponent<SoundsManager>().ButtonClick = &source;
}

}  // namespace

// The camera comes first because the backgrounds are created as its children and registered with
// its follow component. The follow component gets no target here, only the wish to follow.
void BuildGameScene(eng::Engine& e, const SceneSettings& settings) {
  const GameAssets& a = GameAssets::Get();

  GameObject& camera = e.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.setPosition({0, 0, -10});
  auto& cam = camera.addComponent<eng::Camera>();
  cam.orthographicSize = LevelObjects::kOrthographicSize;
  cam.backgroundColor = {0.45f, 0.72f, 0.96f, 1};
  auto& follow = camera.addComponent<CameraFollowPlayer>();
  follow.followObject = true;
  camera.addComponent<KeepScreenAwake>();
  camera.addComponent<SkyBars>();
  buildBackgrounds(e, camera, follow, a);

  buildMusic(e, a);
  buildUiSounds(e, a);
  BuildGameScreens(e, a);

  GameObject& level = e.createObject("MapLoader");
  auto& loader = level.addComponent<MapLoader>();
  LevelTemplates::Configure(loader, a);
  // The list counts from 0 while levels count from 1, so level1.tmx is at index 0 and level80.tmx
  // at index 79. The limit matches AutoplayRun, which stops asking for a next level at 80.
  for (int n = 1; n <= 80; ++n) loader.Maps.push_back("levels/level" + std::to_string(n) + ".tmx");
  loader.overrideMap = settings.mapOverride;
  // Passes on the caller's reaction to a level that cannot be built; RunGame uses it to go back to
  // the menu or to quit with an error.
  loader.onLoadFailed = settings.onLevelFailed;

  // The trace object exists only when a path was given, so ordinary runs carry no writer.
  if (!settings.tracePath.empty()) {
    GameObject& trace = e.createObject("Trace");
    trace.addComponent<TraceWriter>().path = settings.tracePath;
  }
}

void RegisterGameScenes(eng::Engine& engine, const SceneSettings& settings) {
  // Built while registering and not inside a scene's builder, so loading a scene does not build it
  // again.
  StoreWarning::Build(engine, GameAssets::Get());
  engine.registerScene(kStartupScene,
                       [first = settings.firstScene](eng::Engine& e) { BuildStartupScene(e, first); });
  engine.registerScene(kAdTestingScene, [](eng::Engine& e) { BuildAdTestingScene(e); });
  engine.registerScene("MenuScene", [](eng::Engine& e) {
    BuildMenuScene(e, GameAssets::Get());
    buildUiSounds(e, GameAssets::Get());
  });
  // The settings are captured by value because the builder runs at every later load of the scene,
  // when the caller's object may be gone. Changing that object after registering therefore has no
  // effect.
  engine.registerScene("GameScene", [settings](eng::Engine& e) { BuildGameScene(e, settings); });
}
