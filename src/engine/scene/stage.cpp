/*
 * Holds the one world and drives its components through their lives. Enlist queues a component for
 * its start hook, and once started it joins a listener list for each frame hook it wants. Dooming
 * only notes an object; DestroyDoomed later takes it out of the tree, so objects do not vanish
 * while hooks are being called.
 */
#include "engine/scene/stage.h"

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace piying {
namespace {

Global<Stage> stage;

}  // namespace

Stage& Stage::Get() { return stage; }

Object& WorldRoot() { return stage->root(); }

void Stage::Enlist(Component& component) {
  if (!component.started_) {
    starting_.emplace_back(&component);
    return;
  }
  for (int list = 0; list < Component::kFrameHooks; ++list) {
    if (component.wants_[list] && !std::exchange(component.listed_[list], true)) {
      listeners_[list].emplace_back(&component);
    }
  }
}

void Stage::RunStartHooks() {
  while (!starting_.empty()) {
    for (const auto& component : std::exchange(starting_, {})) {
      // A component disabled and enabled again before its start is queued twice, and started_ lets
      // only the first entry through. One that is not running keeps started_ false, so it can be
      // queued again.
      if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
      Enlist(*component);
      Guarded([&] { component->OnStart(); });
    }
  }
}

void Stage::Run(Component::FrameHook list, void (Component::*hook)()) {
  auto& listeners = listeners_[list];
  // Clearing listed_ along with the entry lets Enlist add the component again when it next runs.
  std::erase_if(listeners, [&](const Ref<Component>& component) {
    return !component ||
           !(component->listed_[list] = component->running_ && component->wants_[list]);
  });
  // By index: hooks add listeners, whose turn comes in the next frame.
  for (size_t i = 0, count = listeners.size(); i < count; ++i) {
    Component& component = *listeners[i];
    if (component.running_) Guarded([&] { (component.*hook)(); });
  }
}

void Stage::RunFocusHooks(bool focused) {
  for (Component* component : root_.ComponentsBelow(Search::ActiveOnly)) {
    if (component->running_) Guarded([&] { component->OnFocus(focused); });
  }
}

void Stage::DoomScene() {
  for (const auto& object : root_.children_) {
    if (!object->kept_) Doom(*object);
  }
}

void Stage::Unpack(Object& scene) {
  // Components are gathered from each object first and settled after the last move, so none wakes
  // while its neighbours are still in the sleeping scene.
  std::vector<Component*> woken;
  for (const auto& object : scene.Children()) root_.Adopt(object->Detach()).MarkActivity(woken);
  scene.Detach();
  Object::SettleAll(std::move(woken));
}

void Stage::DestroyDoomed() {
  // OnDestroy may doom further objects; they land in the emptied list and are destroyed in another
  // round of this same call.
  while (!doomed_.empty()) {
    for (const auto& object : std::exchange(doomed_, {})) {
      if (!object || !object->parent_) continue;
      object->dying_ = true;
      object->RefreshActivity();
      for (Component* component : object->ComponentsBelow(Search::Everything)) {
        if (component->created_) Guarded([&] { component->OnDestroy(); });
      }
      object->Detach();
    }
  }
}

}  // namespace piying
