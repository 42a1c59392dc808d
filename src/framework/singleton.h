// Components of which at most one lives at a time, reached through Instance().
#pragma once

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace piying {
inline namespace Vix {

// The live one of a type.
class SingletonSlot {
 public:
  // The registered one; else one that is active in a scene; else a new one on a new object.
  Component& FindOrCreate(const std::type_info& type, ComponentTest test, ComponentFactory make);
  // A second one destroys its object instead.
  bool Register(Component& candidate);
  Component* Registered() const { return _instance.Get(); }

 private:
  Ref<Component> _instance;
};

template <class T>
class SingletonBase : public Component {
 protected:
  static Ref<T> FindOrCreate() {
    return static_cast<T*>(&slot_->FindOrCreate(typeid(T), &IsA<T>, &MakeComponent<T>));
  }
  bool Register() { return slot_->Register(*this); }

  static inline Global<SingletonSlot> slot_;
};

// Kept across scenes, and made when first asked for. Every manager is one.
template <class T>
class Vix_MonoSingleton : public SingletonBase<T> {
 public:
  static Ref<T> Instance() { return SingletonBase<T>::FindOrCreate(); }
  // Calling it only forces the manager into existence.
  virtual void Init() {}

 protected:
  void OnCreate() override {
    if (!this->Register()) return;
    Log::Info("全局单例：{}", this->object().name);
    this->object().KeepAcrossScenes();
  }
};

// Goes with its scene, and is made when first asked for.
template <class T>
class Vix_MonoSingleton_Common : public SingletonBase<T> {
 public:
  static Ref<T> Instance() { return SingletonBase<T>::FindOrCreate(); }

 protected:
  virtual void OnAwake() {}

 private:
  void OnCreate() final {
    if (!this->Register()) return;
    Log::Info("单场景单例（可自动创建）：{}", this->object().name);
    OnAwake();
  }
};

// Goes with its scene, and exists only if the scene has one.
template <class T>
class Vix_MonoSingleton_Low : public SingletonBase<T> {
 public:
  static Ref<T> Instance() {
    const Ref<T> instance = static_cast<T*>(SingletonBase<T>::slot_->Registered());
    if (!instance) Log::Info("改单例为空<<{0}>>", TypeName(typeid(T)));
    return instance;
  }

 private:
  void OnCreate() final {
    Log::Info("单场单例（不可自动创建：{}", this->object().name);
    this->Register();
  }
};

}  // namespace Vix
}  // namespace piying
