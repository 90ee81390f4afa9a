#include "game/app/FillSurvey.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/render/Renderer.h"
#include "game/core/GameManager.h"
#include "game/player/CameraFollowPlayer.h"

double CountViewFill(eng::Engine& engine) { return engine.system<eng::Renderer>().countFrame({1280, 720}).overdraw; }

FillSurvey SurveyLevelFill(eng::Engine& engine, float step, int maxFrames) {
  FillSurvey survey;
  auto* follow = engine.findObjectOfType<CameraFollowPlayer>();
  if (!follow) return survey;
  eng::GameObject& camera = follow->gameObject();
  const eng::Handle<eng::GameObject> player = follow->followedObject;
  eng::GameObject& marker = engine.createObject("FillSurveyMarker");
  marker.setPosition(camera.position());
  follow->followedObject = marker;

  eng::HeadlessRunner runner(engine);
  const float end = GameManager::Instance().mapBoundsMax - follow->screenWidth / 2;
  double sum = 0;
  int stuck = 0;
  float lastX = camera.position().x;
  for (int frame = 0; frame < maxFrames && stuck < 10; ++frame) {
    const double fill = CountViewFill(engine);
    if (survey.views == 0) survey.first = fill;
    if (fill > survey.worst) {
      survey.worst = fill;
      survey.worstX = camera.position().x;
    }
    sum += fill;
    ++survey.views;
    if (camera.position().x >= end - 0.01f) {
      survey.reachedEnd = true;
      break;
    }
    eng::Vec3 p = marker.position();
    p.x = std::min(p.x + step, end);
    marker.setPosition(p);
    runner.run(1);
    const float x = camera.position().x;
    stuck = x == lastX ? stuck + 1 : 0;
    lastX = x;
  }
  survey.mean = survey.views ? sum / survey.views : 0;
  follow->followedObject = player;
  engine.destroy(marker);
  return survey;
}
