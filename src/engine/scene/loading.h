// Loading in the background, and scenes. A load always ends at the start of the next frame, so a
// replay never depends on the disk.
#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace piying {

void QueueLoad(std::function<void()> load);

// R is an Asset or a Template. A load that fails is reported, and its result is empty.
template <class R>
class Loading {
 public:
  explicit Loading(std::string path) {
    QueueLoad([state = state_, path = std::move(path)] {
      state->done = true;
      state->result = R::Load(path);
    });
  }

  bool Done() const { return state_->done; }
  const R& Result() const { return state_->result; }

  bool await_ready() const { return Done(); }
  void await_suspend(RoutineFrame waiter) const { NextFrame().await_suspend(waiter); }
  R await_resume() const { return Result(); }

 private:
  struct State {
    bool done = false;
    R result;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// A scene is a template under content/scenes/, named by its file; its root's children become the
// top-level objects of the world, in place of all that are not kept across scenes.
namespace Scenes {

enum class Activation { WhenLoaded, Held };

// The scene takes over at the end of a frame. A later load replaces one that is still pending.
void Load(const std::string& name, Activation activation = Activation::WhenLoaded);
// The one after the current scene in the settings' list.
void LoadNext();
// 0 while loading, 0.9 when loaded and waiting, 1 once it has taken over.
float Progress();
void AllowActivation();
const std::string& Current();

}  // namespace Scenes

}  // namespace piying
