// The game's input actions and the controls that are bound to them.
#pragma once

#include <memory>

#include "engine/input/actions.h"

namespace piying {

// For a component that wants to hear every phase of every action.
class IZuvPalyActions {
 public:
  virtual void On移动(const InputAction& context) = 0;
  virtual void On交互(const InputAction& context) = 0;
  virtual void On右扳机(const InputAction& context) = 0;
  virtual void On暂停(const InputAction& context) = 0;
  virtual void On返回(const InputAction& context) = 0;
  virtual void On出租云(const InputAction& context) = 0;
  virtual void On技能1(const InputAction& context) = 0;
  virtual void On技能2(const InputAction& context) = 0;
  virtual void On技能3(const InputAction& context) = 0;
  virtual void On技能4(const InputAction& context) = 0;
  virtual void On精魄(const InputAction& context) = 0;
  virtual void On轻攻击(const InputAction& context) = 0;
  virtual void On重攻击(const InputAction& context) = 0;
  virtual void On翻滚(const InputAction& context) = 0;
  virtual void On跳跃(const InputAction& context) = 0;
  virtual void On棍花(const InputAction& context) = 0;
  virtual void On饮酒(const InputAction& context) = 0;
  virtual void OnAK(const InputAction& context) = 0;
  virtual void On面板(const InputAction& context) = 0;
  virtual void On修行(const InputAction& context) = 0;
  virtual void OnAnyKeyDown(const InputAction& context) = 0;
  virtual void OnAnyKeyDown键盘(const InputAction& context) = 0;
  virtual void OnAnyKeyDown手柄(const InputAction& context) = 0;

 protected:
  virtual ~IZuvPalyActions() = default;
};

class ZuvInput {
 public:
  // A view of the one action map.
  class ZuvPalyActions {
   public:
    explicit ZuvPalyActions(ZuvInput& input) : input_(input) {}

    InputAction& 移动() const { return Get().Action("移动"); }
    InputAction& 交互() const { return Get().Action("交互"); }
    InputAction& 右扳机() const { return Get().Action("右扳机"); }
    InputAction& 暂停() const { return Get().Action("暂停"); }
    InputAction& 返回() const { return Get().Action("返回"); }
    InputAction& 出租云() const { return Get().Action("出租云"); }
    InputAction& 技能1() const { return Get().Action("技能1"); }
    InputAction& 技能2() const { return Get().Action("技能2"); }
    InputAction& 技能3() const { return Get().Action("技能3"); }
    InputAction& 技能4() const { return Get().Action("技能4"); }
    InputAction& 精魄() const { return Get().Action("精魄"); }
    InputAction& 轻攻击() const { return Get().Action("轻攻击"); }
    InputAction& 重攻击() const { return Get().Action("重攻击"); }
    InputAction& 翻滚() const { return Get().Action("翻滚"); }
    InputAction& 跳跃() const { return Get().Action("跳跃"); }
    InputAction& 棍花() const { return Get().Action("棍花"); }
    InputAction& 饮酒() const { return Get().Action("饮酒"); }
    InputAction& AK() const { return Get().Action("AK"); }
    InputAction& 面板() const { return Get().Action("面板"); }
    InputAction& 修行() const { return Get().Action("修行"); }
    InputAction& AnyKeyDown() const { return Get().Action("AnyKeyDown"); }
    InputAction& AnyKeyDown键盘() const { return Get().Action("AnyKeyDown键盘"); }
    InputAction& AnyKeyDown手柄() const { return Get().Action("AnyKeyDown手柄"); }

    InputMap& Get() const { return input_.Map(); }
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool enabled() const { return Get().Enabled(); }
    // In place of the listener before; an empty one only removes that.
    void SetCallbacks(const Ref<IZuvPalyActions>& instance) const;

   private:
    ZuvInput& input_;
  };

  ZuvInput();

  ZuvPalyActions ZuvPaly() { return ZuvPalyActions(*this); }
  void Enable() { asset().Enable(); }
  void Disable() { asset().Disable(); }
  // Whatever is asked of it afterwards throws.
  void Dispose() { asset_.reset(); }

  InputActions& asset() { return asset_.value(); }
  const std::vector<std::string>& devices() { return asset().Devices(); }
  void devices(const std::vector<std::string>& kinds) { asset().SetDevices(kinds); }
  auto begin() { return Map().actions.begin(); }
  auto end() { return Map().actions.end(); }
  std::vector<InputBinding> bindings();
  bool Contains(const InputAction& action) { return asset().Find(action.name()) == &action; }
  // Null if there is none, unless that is to throw.
  InputAction* FindAction(std::string_view name, bool throwIfNotFound = false);
  // The first action bound to a control, and the binding's place among its bindings; else null, -1.
  std::pair<InputAction*, int> FindBinding(std::string_view control);

 private:
  InputMap& Map() { return asset().Map("ZuvPaly"); }

  std::optional<InputActions> asset_;
  std::unique_ptr<Tracked> listening_;  // owns the listener's handlers, which go with it
};

}  // namespace piying
