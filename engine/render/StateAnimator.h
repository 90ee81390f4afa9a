#pragma once
// StateAnimator: a few named, keyframed screen animations of one object
// ("GetReady", "Toast").
//
// Each state has keyframes of position, scale and opacity over time; a
// channel with no keys is left alone. play(name) runs a state from its
// start; the values are interpolated linearly between keys and applied
// each frame: position to an Animatable component on the object if there
// is one, else to the local position; scale to the local scale; opacity
// to every Colorable on the object. When a state that does not loop ends,
// the completion callback runs. Interface animations usually run on real
// time so they play while the game is paused.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

class StateAnimator : public Behaviour {
 public:
  template <class T>
  struct Key {
    float time;
    T value;
  };
  struct State {
    std::vector<Key<Vec3>> position;
    std::vector<Key<Vec3>> scale;
    std::vector<Key<float>> alpha;
    bool loop = false;
    float length() const;
  };

  bool useUnscaledTime = true;
  /// Runs when a state that does not loop reaches its end; gets its name.
  std::function<void(const std::string&)> onComplete;

  State& addState(std::string name) { return states_[std::move(name)]; }
  bool hasState(std::string_view name) const { return states_.find(name) != states_.end(); }
  /// Starts the state from its beginning; false when there is none of that name.
  bool play(std::string_view name);
  void stop();
  bool isPlaying() const { return playing_; }
  bool isPlaying(std::string_view name) const { return playing_ && current_ == name; }
  const std::string& currentState() const { return current_; }

  void update() override;

 private:
  void apply(const State& s, float t);
  std::map<std::string, State, std::less<>> states_;
  std::string current_;
  float clock_ = 0;
  bool playing_ = false;
};

}  // namespace eng
