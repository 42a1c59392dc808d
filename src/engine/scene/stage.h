// Owns the world's objects and calls their components' hooks. Internal to the engine.
#pragma once

#include "engine/scene/object.h"

namespace piying {

class Stage {
 public:
  static Stage& Get();
  Stage() { root_.active_ = true; }

  Object& root() { return root_; }
  // A component has begun running.
  void Enlist(Component& component);
  void Doom(Object& object) { doomed_.emplace_back(&object); }
  // Dooms everything that is not kept across scenes.
  void DoomScene();
  // Moves a sleeping scene's objects to the top of the world and wakes them together.
  void Unpack(Object& scene);

  void RunStartHooks();
  void RunStepHooks() { Run(Component::kStep, &Component::OnStep); }
  void RunFrameHooks() { Run(Component::kFrame, &Component::OnFrame); }
  void RunAfterFrameHooks() { Run(Component::kAfterFrame, &Component::AfterFrame); }
  void RunFocusHooks(bool focused);
  void DestroyDoomed();

 private:
  void Run(Component::FrameHook list, void (Component::*hook)());

  Object root_;
  std::vector<Ref<Component>> starting_;
  std::vector<Ref<Component>> listeners_[Component::kFrameHooks];  // in the order they joined
  std::vector<Ref<Object>> doomed_;
};

}  // namespace piying
