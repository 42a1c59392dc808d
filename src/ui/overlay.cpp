/*
 * Waits for the player's go-ahead, words time and cycle, and keeps one shared list of holders:
 * Take stops play, and Release restores it after the last holder has gone.
 */
#include "ui/overlay.h"

#include "engine/canvas/controls.h"
#include "engine/core/clock.h"
#include "engine/services/application.h"
#include "framework/extensions.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/input_manager.h"
#include "player/player_controller.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

Global<std::vector<Owner>> holders;

bool InGame() { return UIManager::Instance()->_当前状态_只读 == Enum_UIState::游戏主界面; }

}  // namespace

bool PlayerConfirms() {
  if (Application::IsTouchDevice()) return Interface::TouchCount() > 0;
  return MyInputManager::Instance()->_ZuvInput.ZuvPaly().AnyKeyDown().PressedThisFrame();
}

Routine WaitForPlayer(Ref<Object> prompt) {
  prompt->SetActive(true);
  while (!PlayerConfirms()) co_await NextFrame();
  prompt->SetActive(false);
}

void PlayHold::Take(const Owner& holder, float timeScale) {
  TryAdd(*holders, holder);
  GameManager::_CanPlay = false;
  if (InGame()) Clock::SetTimeScale(timeScale);
}

void PlayHold::Release(const Owner& holder) {
  // Holders that no longer exist are dropped, or they would keep play stopped.
  std::erase_if(*holders, [](const Owner& other) { return !other; });
  // Outside 游戏主界面 the holder is still removed, but time and play stay untouched.
  if (std::erase(*holders, holder) == 0 || !holders->empty() || !InGame()) return;
  Clock::SetTimeScale(1);
  const Ref<PlayerController> hero = GameManager::Instance()->ExistingHero();
  if (!hero || !hero->F_玩家已经死亡()) GameManager::_CanPlay = true;
}

std::string MinutesAndSeconds(float time) {
  // The fraction is cut off: 65.5 gives 1 minute, and 65.5 - 60 leaves 5.5, printed as "1分05.50秒".
  const int minutes = static_cast<int>(time / 60);
  return Format("{0}分{1:05.2f}秒", minutes, time - static_cast<float>(minutes * 60));
}

std::string CycleCaption() {
  const int cycle = MyDataManager::Instance()->_Data_SL()._周目;
  return cycle < 2 ? "" : Format("{0}周目", cycle);
}

}  // namespace piying
