/*
 * Forwards each accessor to its manager's Instance, looked up anew at every call. Keeping the
 * bodies here lets the header do with forward declarations, so the states need not include every
 * manager's header.
 */
#include "enemy/services.h"

#include "framework/timers.h"
#include "game/audio_manager.h"
#include "game/camera_controller.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "ui/ui_manager.h"

namespace piying {

Ref<AudioManager> EnemyServices::Sound() { return AudioManager::Instance(); }
Ref<MyDataManager> EnemyServices::Save() { return MyDataManager::Instance(); }
Ref<GameManager> EnemyServices::Game() { return GameManager::Instance(); }
Ref<UIManager> EnemyServices::Ui() { return UIManager::Instance(); }
Ref<CameraController> EnemyServices::Camera() { return CameraController::Instance(); }
Ref<Vix_TimerManager> EnemyServices::Timers() { return Vix_TimerManager::Instance(); }

}  // namespace piying
