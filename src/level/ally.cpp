/*
 * Drives an ally who follows the hero, fights nearby enemies and heals the hero with an orb. Each
 * frame the ally runs down the heal's cooldown and updates the current state, and the states
 * steer, animate and choose the next state through the ally they belong to. Following leads to
 * pursuit when an enemy is sensed, pursuit to an attack by chance, and attack, heal and stagger
 * lead back to following. Events for map changes, rebirth and special scenes cut across this to
 * move or hide the ally. The orb lives on its own once created and finds the hero by itself.
 */
#include "level/ally.h"

#include "enemy/enemy_parts.h"
#include "enemy/sensors.h"
#include "engine/core/clock.h"
#include "framework/timers.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "level/follower.h"
#include "player/player_controller.h"
#include "player/player_data.h"

namespace piying {
namespace {

constexpr Color kHitTint{1, 0.5f, 0.5f, 1};
constexpr Vec2 kOrbAim{0, 1.2f};
constexpr float kOrbReach = 0.55f, kOrbSpeed = 15;
constexpr float kLunge = 15;
constexpr int kSpecialSceneDelayFrames = 5;

// Needs a hero to exist, since the result is dereferenced unchecked. AfterFrame, which may run
// without one, asks for ExistingHero instead.
PlayerController& Hero() { return *GameManager::Instance()->_PC(); }

bool HeroIsIn(Player_StateName_Type state) { return Hero()._FSM.currStateName == state; }

// ---- States ----

class NPCState_猪八戒_站立 final : public NPCState_猪八戒 {
 public:
  NPCState_猪八戒& Init(NPCAI_猪八戒& owner) override {
    // The heal borrows a move's row and gives its columns other meanings: _气力消耗 is the cooldown in
    // seconds, _伤害系数 the health restored, and _僵直伤害 the share of health below which the hero is
    // healed.
    贤侄莫慌 = MyDataManager::F_Get_Player_招式系数(owner._回血技能ID);
    return NPCState_猪八戒::Init(owner);
  }

  void OnEnter() override {
    // True means the state has already changed to 飞升, so nothing more of this state may run.
    if (_Mono_猪八戒->F_判断玩家状态并回血()) return;
    _Mono_猪八戒->_Dir = {};
    _Timer = Clock::Countdown(Random::Range(0.5f, 0.8f));
  }

  void OnUpdate() override {
    NPCAI_猪八戒& ally = *_Mono_猪八戒;
    // A course is chosen only when the timer ends, and the ally keeps to it in between. As OnEnter
    // clears _Dir, the ally stands still for the first 0.5 to 0.8 seconds.
    if (_Timer.Tick()) {
      if (ally.F_判断玩家状态并回血()) return;
      _Timer = Clock::Countdown(Random::Range(0.5f, 1.f));
      const Vec2 hero = Hero().object().Position();
      ally._Dir = Follower::Plan(ally.object().Position(), hero, _跟随距离).heading;
      ally.F_记录撞墙(hero);
    }
    if (ally._视野范围有敌人()) return ally.ChangeState(追击);
    ally._Ani->Play(ally.F_PlayerMove(ally._Dir, Follower::kSpeed, true) ? "移动" : "站立");
  }

  float _跟随距离 = 4;
  Clock::Countdown _Timer;
  DataInfo_Player招式 贤侄莫慌;
};

class NPCState_猪八戒_追击 final : public NPCState_猪八戒 {
 public:
  void OnEnter() override { _Timer = Clock::Countdown(Random::Range(0.5f, 0.8f)); }

  void OnUpdate() override {
    NPCAI_猪八戒& ally = *_Mono_猪八戒;
    const bool due = _Timer.Tick();
    if (!ally._视野范围有敌人()) {
      ally.F_强制清空追击();
      return ally.ChangeState(站立);
    }
    if (due) {
      // Whether anything is in reach is the attack's own business.
      if (Random::Value() < 0.4f) return ally.ChangeState(攻击);
      _Timer = Clock::Countdown(Random::Range(0.4f, 0.7f));
      const Vec2 target = ally._Pos_追击目标位置();
      ally._Dir = Follower::Plan(ally.object().Position(), target, _跟随距离).heading;
      ally.F_记录撞墙(target);
    }
    ally._Ani->Play(ally.F_PlayerMove(ally._Dir, Follower::kSpeed, true) ? "移动" : "站立");
  }

  float _跟随距离 = 2;
  Clock::Countdown _Timer;
};

// The states that run one routine, and stop it when they are left.
class NPCRoutineState : public NPCState_猪八戒 {
 public:
  // Stopping first makes sure that two runs never push the same body, even if the state is entered
  // again.
  void OnEnter() override {
    _Cor_动作中向前力.Stop();
    _Cor_动作中向前力 = _Mono_猪八戒->Start(Perform());
  }
  void OnExit() override { _Cor_动作中向前力.Stop(); }
  // He is in the middle of something and takes no notice.
  void BeAttack(AttackInfo&) override {}

 protected:
  virtual Routine Perform() = 0;
  Body& Rb2D() const { return *_Mono_猪八戒->_Mono组件->_Rb2D; }

  RoutineHandle _Cor_动作中向前力;
};

class NPCState_猪八戒_攻击 final : public NPCRoutineState {
 public:
  NPCState_猪八戒& Init(NPCAI_猪八戒& owner) override {
    横扫钉耙 = MyDataManager::F_Get_Player_招式系数(2011);
    拍头钉耙 = MyDataManager::F_Get_Player_招式系数(2012);
    return NPCRoutineState::Init(owner);
  }

 private:
  // Up to two sweeps and a closing smash, each aimed before its wind-up, so the lunge goes where
  // the target was then. The full run takes 2.05 seconds, or 1.4 without the second sweep. Each
  // aiming may end it early.
  Routine Perform() override {
    Rb2D().velocity = {};
    if (!F_攻击方向("横扫钉耙")) co_return;
    Arm(横扫钉耙);
    co_await Seconds(0.15f);
    Rb2D().velocity = dir * kLunge;
    co_await Seconds(0.5f);

    if (Random::Value() < 0.8f) {
      // No Arm is needed here, as the hitbox still holds the sweep's numbers.
      if (!F_攻击方向("横扫钉耙")) co_return;
      co_await Seconds(0.15f);
      Rb2D().velocity = dir * kLunge;
      co_await Seconds(0.5f);
    }

    if (!F_攻击方向("拍头钉耙")) co_return;
    Arm(拍头钉耙);
    co_await Seconds(0.2f);
    Rb2D().velocity = dir * kLunge;
    co_await Seconds(0.55f);
    // Changing state calls OnExit, which stops this very routine, so this has to stay the last
    // step.
    _Mono_猪八戒->ChangeState(站立);
  }

  // False, and back to following, when there is nothing left in reach.
  bool F_攻击方向(std::string_view move) {
    NPCAI_猪八戒& ally = *_Mono_猪八戒;
    if (!ally._攻击范围有敌人()) {
      ally.ChangeState(站立);
      return false;
    }
    dir = (ally._Pos_追击目标位置() - ally.object().Position()).Normalized();
    ally._朝向右边 = dir.x > 0;
    FaceAtUnitSize(ally.object(), ally._朝向右边);
    ally._Ani->Play(move, 0);
    return true;
  }

  // Must run before the blow lands, because the hitbox keeps its last values. A factor of 1.5 and
  // an attack of 20 give 30 damage; the stagger is taken from the row unscaled.
  void Arm(const DataInfo_Player招式& row) const {
    C_攻击判断& hitbox = *_Mono_猪八戒->_Mono组件->_C_攻击判断;
    hitbox._伤害 = row._伤害系数 * _Mono_猪八戒->_攻击力;
    hitbox._僵直伤害 = row._僵直伤害;
  }

  Vec2 dir;
  DataInfo_Player招式 横扫钉耙, 拍头钉耙;
};

class NPCState_猪八戒_受击 final : public NPCState_猪八戒 {
 public:
  void OnEnter() override {
    NPCAI_猪八戒& ally = *_Mono_猪八戒;
    ally._Ani->Play("受击");
    const float away = ally.object().Position().x - ally._BeAttack_Pos.x;
    // Pushes away from the blow, sideways only. With the ally at x 3 and the blow at x 5, away is
    // -2 and the push goes left, while the turn below gets +2 and faces the blow. A blow from the
    // same x gives no push.
    const float side = std::abs(away) <= 0.00001f ? 0.f : Side(away > 0);
    ally._Mono组件->_Rb2D->velocity = {side * ally._BeAttack_击退力度, 0};
    ally.F_玩家转向(ally._BeAttack_Pos.x - ally.object().Position().x);
    _Timer = Clock::Countdown(0.25f);
  }

  void OnUpdate() override {
    if (_Timer.Tick()) _Mono_猪八戒->ChangeState(站立);
  }

  Clock::Countdown _Timer;
};

// Hidden while the hero plays a special scene. His handlers go on hearing.
class NPCState_猪八戒_死亡 final : public NPCState_猪八戒 {
 public:
  void OnEnter() override { _Mono_猪八戒->object().SetActive(false); }
  void OnExit() override { _Mono_猪八戒->object().SetActive(true); }
};

class NPCState_猪八戒_飞升 final : public NPCRoutineState {
 public:
  NPCState_猪八戒& Init(NPCAI_猪八戒& owner) override {
    贤侄莫慌 = MyDataManager::F_Get_Player_招式系数(owner._回血技能ID);
    return NPCRoutineState::Init(owner);
  }

  void OnEnter() override {
    // The cooldown starts with the move and not with the orb, so a heal that is cut short still
    // uses it up.
    _Mono_猪八戒->_回血术Timer = Clock::Countdown(贤侄莫慌._气力消耗);
    NPCRoutineState::OnEnter();
  }

 private:
  Routine Perform() override {
    NPCAI_猪八戒& ally = *_Mono_猪八戒;
    Rb2D().velocity = {};
    ally._Ani->Play("飞升", 0);
    co_await Seconds(0.25f);
    ally._C_Test_血包.InstantiateAt(ally._Tsf_血包->Position())->F_设置回复量(贤侄莫慌._伤害系数);
    co_await Seconds(0.35f);
    ally.ChangeState(站立);
  }

  DataInfo_Player招式 贤侄莫慌;
};

}  // namespace

// The blow costs the ally no health: it is logged, tints the model and may stagger. Position and
// knock-back are stored before the change of state because 受击 reads them as it is entered.
void NPCState_猪八戒::BeAttack(AttackInfo& blow) {
  NPCAI_猪八戒& ally = *_Mono_猪八戒;
  if (ally._Is虚幻) return;
  // Puts back the drag noted in OnCreate, so that the knock-back is slowed by the same amount
  // whatever the ally was doing.
  ally._Mono组件->_Rb2D->drag = ally._StartDrag;
  Log::Info("<<{0}>>被攻击<<{1}>>", ally.object().name, blow.atk_生命);
  ally._BeAttack_Pos = blow.atk_Pos;
  ally._BeAttack_击退力度 = blow.atk_击退力度;
  // Without this, the routine of an earlier hit would turn the model white again in the middle of
  // the new tint.
  ally._Cor_受击变色.Stop();
  ally._Cor_受击变色 = ally.Start(ally.Cor_受击变色());
  if (blow.atk_有僵直) ally.ChangeState(受击);
}

// ---- The ally ----

void NPCAI_猪八戒::Describe(Fields& f) {
  f("_Mono组件", _Mono组件, kRequired);
  f("_Tsf_血包", _Tsf_血包, kRequired);
  f("_Ani", _Ani, kRequired);
  f("_烟雾_Prefab", _烟雾_Prefab, kRequired);
  f("_Tsf_烟雾", _Tsf_烟雾, kRequired);
  f("_C_Test_血包", _C_Test_血包, kRequired);
  f("_受伤闪红", _受伤闪红);
  f("_跟随位置偏移", _跟随位置偏移);
  f("_回血技能ID", _回血技能ID);
}

void NPCAI_猪八戒::OnCreate() {
  object().KeepAcrossScenes();
  // Attack and drag are noted before the states are added, as the states rely on them later. The
  // object outlives scene changes, so this setup is not repeated for each map.
  _攻击力 = MyDataManager::Instance()->_SOData_Player->八戒攻击力;
  _StartDrag = _Mono组件->_Rb2D->drag;
  _Is虚幻 = false;
  _TO_死亡 = false;
  _FSM.Add<NPCState_猪八戒_站立>(站立, *this);
  _FSM.Add<NPCState_猪八戒_追击>(追击, *this);
  _FSM.Add<NPCState_猪八戒_受击>(受击, *this);
  _FSM.Add<NPCState_猪八戒_攻击>(攻击, *this);
  _FSM.Add<NPCState_猪八戒_飞升>(飞升, *this);
  _FSM.Add<NPCState_猪八戒_死亡>(死亡, *this);
  Log::Error("初始化<<{0}>>结束", object().name);
  EventArgs_切换地图_结束::Subscribe(this, &NPCAI_猪八戒::F_切换场景_PlayerTo正常移动);
  EventArgs_Player重生::Subscribe(this, &NPCAI_猪八戒::F_EventArgs_Player重生);
  EventArgs_特殊场景::Subscribe(this, &NPCAI_猪八戒::F_特殊场景);
}

// Mirrors the subscriptions in OnCreate; an event added there has to be removed here, or it would
// still hold a pointer to a destroyed ally.
void NPCAI_猪八戒::OnDestroy() {
  EventArgs_切换地图_结束::UnSubscribe(this, &NPCAI_猪八戒::F_切换场景_PlayerTo正常移动);
  EventArgs_Player重生::UnSubscribe(this, &NPCAI_猪八戒::F_EventArgs_Player重生);
  EventArgs_特殊场景::UnSubscribe(this, &NPCAI_猪八戒::F_特殊场景);
}

void NPCAI_猪八戒::OnFrame() {
  // Stands before the check below, so the cooldown also runs while _CanPlay is false.
  if (!_回血术Timer.Over()) _回血术Timer.Tick();
  if (_能活动()) _FSM.OnUpdate();
}

void NPCAI_猪八戒::AfterFrame() {
  const auto hero = GameManager::Instance()->ExistingHero();
  if (!hero) return;
  _Mono组件->_SR_Model->object().z =
      Follower::DepthBehindHero(object().Position(), hero->object().Position());
}

bool NPCAI_猪八戒::_视野范围有敌人() const {
  // An enemy within striking range counts as seen even if the wider sensor holds none.
  return _Mono组件->_视野范围->_范围内发现敌人() || _攻击范围有敌人();
}
bool NPCAI_猪八戒::_攻击范围有敌人() const { return _Mono组件->_攻击范围->_范围内发现敌人(); }
Vec2 NPCAI_猪八戒::_Pos_追击目标位置() const { return _Mono组件->_视野范围->_目标位置(); }
bool NPCAI_猪八戒::_能活动() const { return !_Is虚幻 && GameManager::_CanPlay; }

// While _Is虚幻 is set, requests are dropped silently. Callers must not assume that the state has
// changed.
void NPCAI_猪八戒::ChangeState(EnemyStateName_Type state) {
  if (!_Is虚幻) _FSM.ChangeState(state);
}

void NPCAI_猪八戒::BeAttack(AttackInfo& blow) {
  // There may be no current state yet, and a hidden ally takes no blows.
  if (_FSM.currState && _FSM.currStateName != 死亡) _FSM.currState->BeAttack(blow);
}

void NPCAI_猪八戒::F_To正常移动() {
  // Keeps an ally who is hidden for a special scene from being brought back by this call.
  if (!_TO_死亡) ChangeState(站立);
}

void NPCAI_猪八戒::F_切换场景_PlayerTo正常移动() {
  F_强制清空追击();
  // Picks a spot around the hero at half height. If the range gives 3 and the disc (0.5, 0.8), the
  // offset is (1.5, 2.4), flattened to (1.5, 1.2).
  const Vec2 around = Random::InsideUnitDisc() * Random::Range(_跟随位置偏移.x, _跟随位置偏移.y);
  object().SetPosition(Hero().object().Position() + Vec2{around.x, around.y * 0.5f});
  ChangeState(站立);
}

void NPCAI_猪八戒::F_EventArgs_Player重生() {
  F_强制清空追击();
  _TO_死亡 = false;
  _回血术Timer = Clock::Countdown(-1);
}

void NPCAI_猪八戒::F_特殊场景(const EventArgs_特殊场景& args) {
  using enum EventArgs_特殊场景::Type_EventArgs_特殊场景;
  F_强制清空追击();
  const auto scene = args._特殊场景;
  const bool entering = args._是进入;
  // The work waits five frames, by which time args may be gone, so the scene and direction are
  // copied into the lambda.
  Vix_TimerManager::Instance()->AddTimer(
      &object(), kSpecialSceneDelayFrames,
      [this, scene, entering] {
        _TO_死亡 = entering;
        if (entering) {
          if (scene == 紫蛛儿 || scene == 滑沙) Smoke();
          // Goes to the state machine directly, because ChangeState would refuse while _Is虚幻 is
          // set.
          _FSM.ChangeState(死亡);
        } else if (scene == 紫蛛儿) {
          // Moves and shows the ally first, so that the smoke rises at the new place. After the
          // other scenes only the flag is cleared here.
          F_切换场景_PlayerTo正常移动();
          Smoke();
        }
      },
      0, Vix_UpdateTimeMode::帧计算);
}

void NPCAI_猪八戒::Smoke() { _烟雾_Prefab.InstantiateAt(_Tsf_烟雾->Position()); }

void NPCAI_猪八戒::F_强制清空追击() {
  _Mono组件->_视野范围->Clear();
  _Mono组件->_攻击范围->Clear();
}

bool NPCAI_猪八戒::F_PlayerMove(Vec2 dir, float speed, bool can转向) {
  _Dir = dir;
  Follower::Steer(*_Mono组件, dir, speed);
  if (can转向) F_玩家转向(dir.x);
  return dir != Vec2{};
}

void NPCAI_猪八戒::F_玩家转向(float x) { Follower::Turn(object(), _朝向右边, x); }

// Heals only when the cooldown is over and the hero is in neither of the two states named. With
// 0.5 as the limit, 40 of 100 health starts the heal, while exactly 50 does not. A true result
// tells the caller to leave its state's code at once.
bool NPCAI_猪八戒::F_判断玩家状态并回血() {
  using enum Player_StateName_Type;
  if (!_回血术Timer.Over() || HeroIsIn(死亡) || HeroIsIn(广智救我)) return false;
  const auto& hero = *Hero()._Data();
  const auto& heal = dynamic_cast<NPCState_猪八戒_站立&>(*_FSM.Find(站立)).贤侄莫慌;
  if (hero._Curr生命() / hero._Max生命() >= heal._僵直伤害) return false;
  ChangeState(飞升);
  return true;
}

void NPCAI_猪八戒::_连续移动撞墙次数(int count) {
  _m连续移动撞墙次数 = count;
  if (count < Follower::kBlockedCoursesBeforeWarp) return;
  // Reset before the warp, so the next count starts from nothing. The limit is on blocked courses
  // in a row: blocked, blocked, clear counts 1, 2, 0.
  _m连续移动撞墙次数 = 0;
  ChangeState(站立);
  Log::Error("撞墙多次，刷新回玩家位置");
  Follower::Warp(*_Mono组件, _Is虚幻);
}

void NPCAI_猪八戒::F_记录撞墙(Vec2 target) {
  // Plans once more with a follow distance of 0 and uses only whether the way is blocked; the
  // heading in use stays as it was.
  const Follower::Course course = Follower::Plan(object().Position(), target, 0);
  _连续移动撞墙次数(course.blocked ? _连续移动撞墙次数() + 1 : 0);
}

Routine NPCAI_猪八戒::Cor_受击变色() {
  if (!_受伤闪红) co_return;
  _Mono组件->_SR_Model->color = kHitTint;
  co_await Seconds(0.15f);
  _Mono组件->_SR_Model->color = kWhite;
}

// ---- The orb ----

void C_Test_血包::OnStart() { _tsf_Player = GameManager::Instance()->F_EnemyGetPlayerPos(); }

// Steers for a point offset from the hero's position, afresh each frame, so it follows a moving
// hero. At 60 frames a second a step is 0.25, well inside the reach of 0.55; a higher speed has to
// be weighed against that reach.
void C_Test_血包::OnFrame() {
  const Vec2 target = _tsf_Player->Position() + kOrbAim;
  const Vec2 here = object().Position();
  const float distance = Distance(here, target);
  if (distance < kOrbReach) {
    // A hero who died while the orb was in flight gets nothing, but the orb is used up all the
    // same.
    if (!HeroIsIn(Player_StateName_Type::死亡)) {
      Player_StateData& hero = *Hero()._Data();
      hero._Curr生命(hero._Curr生命() + _恢复量);
    }
    return object().Destroy();
  }
  object().SetPosition(here + (target - here).Normalized() * Clock::Delta() * kOrbSpeed);
}

}  // namespace piying
