/*
 * Plays the scene that follows a boss's death, and the joining of another ally. The death starts a
 * routine that borrows the camera, draws it back, drops the cymbals, returns the view and then
 * shows the cloud. While the routine waits out the fall, the landing callback unlocks the ally and
 * opens the dialogue. holdsView_ remembers whether the camera is borrowed, so that a disable in
 * mid-scene can put it back.
 */
#include "level/story_scenes.h"

#include "engine/scene/operations.h"
#include "game/camera_controller.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/launcher.h"
#include "level/ally.h"
#include "level/boss_cloud.h"
#include "player/player_controller.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

// The camera draws back this far to watch the cymbals fall, at this speed.
constexpr float kWideView = 12;
constexpr float kCameraSpeed = 3.5f;
constexpr float kFallSeconds = 4.6f;

}  // namespace

void C_金铙::Describe(Fields& f) {
  f("_Ani", _Ani, kRequired);
  f("_传送区域_筋斗云_Boss", _传送区域_筋斗云_Boss);
  f("_Tsf_摄像机1", _Tsf_摄像机1, kRequired);
  f("_Tsf_猪八戒生成位置", _Tsf_猪八戒生成位置, kRequired);
}

void C_金铙::Expose(Operations& operations) {
  operations("F_Boss_生成", this, &C_金铙::F_Boss_生成);
  operations("F_Boss_死亡", this, &C_金铙::F_Boss_死亡);
  operations("F_Boss_已经死亡", this, &C_金铙::F_Boss_已经死亡);
  operations("F_Ani_触发对话", this, &C_金铙::F_Ani_触发对话);
}

void C_金铙::F_Boss_死亡() {
  // With the ally already unlocked there is nobody to introduce, so the scene is skipped and the
  // cloud shows at once.
  if (MyDataManager::Instance()->_Data_SL()._解锁_猪八戒) return ShowCloud();
  GameManager::Instance()->_PC()->ChangeToState(Player_StateName_Type::正常移动);
  GameManager::_CanPlay = false;
  _Cor_Boss死亡.Stop();
  _Cor_Boss死亡 = Start(Cor_Boss死亡());
}

void C_金铙::ShowCloud() {
  if (_传送区域_筋斗云_Boss) _传送区域_筋斗云_Boss->F_显示();
}

Routine C_金铙::Cor_Boss死亡() {
  co_await EndOfFrame();
  GameManager::Instance()->_PC()->object().Get<Animator>()->Play("站立");
  co_await Seconds(1);

  const Ref<CameraController> rig = CameraController::Instance();
  const Ref<Camera> camera = rig->_Camera;
  rig->_由外部控制中 = true;
  holdsView_ = true;
  co_await EndOfFrame();

  // A distance of 7 takes 7 / 3.5 = 2 seconds. Zoom and move share this time so that they end
  // together, and the way back uses it again.
  const float t = Distance(camera->object().Position(), _Tsf_摄像机1->Position()) / kCameraSpeed;
  ZoomTo(camera, kWideView, t);
  MoveTo(&camera->object(), _Tsf_摄像机1->Position(), t);
  co_await Seconds(t + 0.2f);

  _Ani->Play("金铙_降落");
  co_await Seconds(kFallSeconds);

  ZoomTo(camera, Lunch::_镜头默认大小, t);
  rig->_由外部控制中 = false;
  holdsView_ = false;
  MoveLocalTo(&camera->object(), {0, Lunch::_镜头偏移->y}, t);
  co_await Seconds(t + 0.2f);
  ShowCloud();
}

// A map switch during the scene must not leave the view drawn back or in other hands.
void C_金铙::OnDisable() {
  _Cor_Boss死亡.Stop();
  // Reads and clears the flag in one step: a scene that never took the camera, or has begun to
  // give it back, leaves the view alone.
  if (!std::exchange(holdsView_, false)) return;
  const Ref<CameraController> rig = CameraController::Instance();
  rig->_由外部控制中 = false;
  // The tweens have to go first, or they would write over the size and position set below.
  KillTweens(&rig->_Camera->object());
  KillTweens(rig->_Camera);
  rig->_Camera->size = Lunch::_镜头默认大小;
  rig->_Camera->object().SetLocalPosition({0, Lunch::_镜头偏移->y});
}

void C_金铙::F_Ani_触发对话() {
  GameManager::Instance()->F_解锁_猪八戒(_Tsf_猪八戒生成位置->Position());
  UIManager::Instance()->F_触发对话(static_cast<Enum_对话>(_对话类型_死亡));
}

void C_解锁四妹::Expose(Operations& operations) { operations("F_解锁", this, &C_解锁四妹::F_解锁); }

void C_解锁四妹::F_解锁() {
  const Ref<GameManager> game = GameManager::Instance();
  game->F_解锁_四姐(_Tsf_四姐位置->Position());
  // She is turned only if the manager has her; the mirrored scale and the facing flag must agree.
  if (const auto sister = game->_m_NPCAI_四姐) {
    sister->object().SetLocalScale({-1, 1});
    sister->_朝向右边 = false;
  }
}

}  // namespace piying
