// The five screens of UIManager's machine. They own the play gates, the time scale and the pause
// of the world's sounds.
#pragma once

#include "ui/ui_manager.h"

namespace piying {

// The seconds that the mask takes to cover the screen, and to clear.
inline constexpr float kMaskFade = 0.5f;

// Stops the hero, the clock and the world's sounds, until the in-game state is entered.
void FreezeWorld();

class UIState_默认主页 final : public UIState_Base {
 public:
  void OnEnter() override;
  void OnExit() override;

  bool _CanOk = false;
};

// The one road into a map. Entering covers the screen; leaving is the journey itself.
class UIState_切换地图 final : public UIState_Base {
 public:
  void OnEnter() override;
  void OnExit() override;

 private:
  Routine Cor_OnExit();
  void LeaveMainPage();
};

class UIState_游戏InGame界面 final : public UIState_Base {
 public:
  void OnEnter() override;
  void OnExit() override;
  void F_InGame_暂停游戏_继续游戏() override;
};

class UIState_游戏暂停界面 final : public UIState_Base {
 public:
  void OnEnter() override;
  void OnExit() override;
  void F_InGame_暂停游戏_继续游戏() override;
  void F_InGame_返回主页() override;

  // The panel takes orders; it no longer does while the mask closes over it.
  bool _CanOk = false;

 private:
  void GoHome();
};

class UIState_对话界面 final : public UIState_Base {
 public:
  void OnEnter() override;
  void OnExit() override;
};

}  // namespace piying
