#include "enemy/boss.h"

#include "enemy/attack_state.h"
#include "enemy/boss_states.h"
#include "enemy/sensors.h"
#include "framework/timers.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "ui/screen_states.h"
#include "ui/ui_manager.h"
#include "ui/widgets.h"

namespace piying {
namespace {

constexpr float kSecondsBeforeMeeting = 0.2f;

bool Seen(Enum_对话 dialogue) {
  return MyDataManager::Instance()->F_判断对话(static_cast<int>(dialogue));
}

// The pause screen hides the map as it leaves for the main page, which then destroys all maps.
bool BoundForMainPage() {
  const auto& screens = UIManager::Instance()->_FSM;
  const auto pause = screens.currState.As<UIState_游戏暂停界面>();
  return screens.currStateName == Enum_UIState::默认主页 || (pause && !pause->_CanOk);
}

}  // namespace

bool Enemy_StateData_Boss::_视野范围有敌人() {
  return _已经发现玩家 = _已经发现玩家 || _Mono组件->_视野范围->_范围内发现敌人();
}

Vec2 Enemy_StateData_Boss::_Pos_追击目标位置() {
  C_AI_范围检测& sight = *_Mono组件->_视野范围;
  return sight._范围内发现敌人() ? sight._目标位置() : Game()->F_EnemyGetPlayerPos()->Position();
}

void Enemy_StateData_Boss::F_获取血条UI() {
  _UI_BossHP = Ui()->F_Get_ItemUI_BossHP();
  _UI_BossHP->_可见性(false);
  _UI_BossHP->F_SetVal(_Curr生命, _MaxHP);
  _UI_BossHP->F_设置名字(NameOf(_Mono组件->_EnemyID));
}

void Enemy_StateData_Boss::F_设置UI血量(float currHP, float maxHP, bool _可见性) {
  if (!_UI_BossHP) return;
  _UI_BossHP->_可见性(_可见性);
  if (_可见性) _UI_BossHP->F_SetVal(currHP, maxHP);
}

// All that recording a defeat needs, kept apart from a boss that may be gone by then.
struct EnemyAI_Boss::Defeat {
  void Record() const {
    Save()->F_击败Boss(static_cast<int>(id));
    if (boss) return boss->F_Action_Boss死亡();
    died();
    diedAt(lastPosition);
  }

  Ref<EnemyAI_Boss> boss;
  Enum_Enemy id;
  // Left behind when the boss is destroyed.
  Event<> died = {};
  Event<Vec2> diedAt = {};
  Vec2 lastPosition = {};
};

std::unique_ptr<Enemy_StateData_Base> EnemyAI_Boss::MakeData() {
  return std::make_unique<Enemy_StateData_Boss>(*this);
}

void EnemyAI_Boss::OnCreate() {
  _FSM.OnStateChange.Add(this, [this](EnemyStateName_Type, EnemyStateName_Type state) {
    if (state == 死亡) StopMoves();
  });
  EnemyAI_Base::OnCreate();
}

void EnemyAI_Boss::SetUp() {
  Log::Info("初始化<<{0}>>开始", object().name);
  Enemy_StateData_Boss& data = _Data();
  data.F_重置死亡状态();
  data.F_显示();
  data._StartDrag = Parts()._Rb2D->drag;
  F_添加状态();
  EnterOpeningState();
  if (!Seen(_对话类型_见面())) {
    Timers()->AddTimer(&object(), kSecondsBeforeMeeting, [this] {
      GameManager::_CanPlay = false;
      Ui()->F_触发对话(_对话类型_见面(), nullptr);
    });
  }
  Log::Info("初始化<<{0}>>结束", object().name);
  data.F_设置UI血量(data._Curr生命, data._MaxHP, true);
  F_播放BossBGM();
}

void EnemyAI_Boss::AddSharedStates() {
  AddState<EnemyState_Boss_站立>(站立);
  AddState<EnemyState_Boss_受击>(受击);
  AddState<EnemyState_Boss_死亡>(死亡);
}

void EnemyAI_Boss::F_播放BossBGM() { Sound()->F_Play_BGM_云宫迅音_战斗(); }

void EnemyAI_Boss::F_关闭BossBGM() { Sound()->F_Play_BGM_Vesperin_悟空(); }

// Some bosses let a move run on after they leave their attack state. A corpse must not: it would
// lunge through a wall and drop its chest out of reach. Nor will the move now tidy up after itself.
void EnemyAI_Boss::StopMoves() {
  Parts().StopAllRoutines();
  RestoreDrag();
  LetEnemiesThroughHero(false);
  LetEnemiesThroughClones(false);
}

void EnemyAI_Boss::AnnounceDefeat() {
  defeat_ = std::make_shared<Defeat>(Defeat{this, Parts()._EnemyID});
  if (!_开启Boss死亡UI) return defeat_->Record();

  const Handler<> record(Ui(), [defeat = defeat_] { defeat->Record(); });
  const Handler<> afterBanner(Ui(), [record, dialogue = _对话类型_死亡()] {
    Seen(dialogue) ? record() : Ui()->F_触发对话(dialogue, record);
  });
  Ui()->F_显示得胜(defeat_->id, afterBanner);
}

void EnemyAI_Boss::F_Action_Boss死亡() {
  _Boss死亡();
  _Boss死亡_带位置(object().Position());
}

void EnemyAI_Boss::F_Action_Boss死亡_消失后() {
  _Boss死亡_消失后();
  _Boss死亡_带位置_消失后(object().Position());
}

void EnemyAI_Boss::F_删除血条() {
  if (const auto bar = std::exchange(_Data()._UI_BossHP, nullptr)) bar->object().Destroy();
}

void EnemyAI_Boss::OnCollisionEnter(const Collision&) { RestoreDrag(); }

// A boss never shoves the hero by walking into him.
void EnemyAI_Boss::OnCollisionStay(const Collision& collision) {
  if (collision.other.object().tag != kPlayerTag) return;
  Parts()._Rb2D->velocity = {};
  RestoreDrag();
}

// By another boss that is still fighting, or by the title screen.
bool EnemyAI_Boss::MusicIsNeededElsewhere() {
  if (BoundForMainPage()) return true;
  return std::ranges::any_of(WorldRoot().GetAllInChildren<EnemyAI_Boss>(), [](const auto& boss) {
    return boss->Running() && !boss->_Data()._Is死亡;
  });
}

void EnemyAI_Boss::OnDestroy() {
  if (defeat_) {
    defeat_->died = _Boss死亡;
    defeat_->diedAt = _Boss死亡_带位置;
    defeat_->lastPosition = object().Position();
  }
  F_删除血条();
  if (!MusicIsNeededElsewhere()) F_关闭BossBGM();
  EnemyAI_Base::OnDestroy();
}

}  // namespace piying
