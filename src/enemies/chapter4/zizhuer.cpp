// 紫蛛儿: her attack state, which adds a pool of her own chains and, once, the blinding move to
// 二姐's; her eyes; and the spawner that stages her entrance.
#include "enemies/chapter4/zizhuer.h"

#include <cmath>

#include "engine/animation/played.h"
#include "engine/physics/physics.h"
#include "engine/scene/mentions.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "framework/events.h"
#include "framework/timers.h"
#include "game/game_manager.h"
#include "game/layers.h"
#include "level/progress.h"
#include "player/hit.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

// Whatever comes into them that the hero has sent is undone at once.
constexpr float kPiercingDamage = 999999;
// Long enough for the human form to land before she speaks.
constexpr float kDropTime = 0.9f;
constexpr float kCastTime = 0.7114514f;
// Her victory dialogue waits as long after her fall.
constexpr float kVictoryDelay = 0.7114514f;
constexpr Enum_对话 kVictoryDialogue = Enum_对话::紫蛛儿BOSS战战胜对话;
// Six draws in ten come from 二姐's chains.
constexpr float kSisterShare = 0.6f;
constexpr int kBlinding = 105;
// Her head-down burst rains bottles in an ellipse this wide around the hero, a third as deep.
constexpr float kBurstScatter = 5;
constexpr int kBurstBottles = 8;

class EnemyState_紫蛛儿_攻击 final : public EnemyState_蜘蛛二姐_攻击 {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override {
    转身尾击 = LoadMove(13101);
    埋头倒立毒爆 = LoadMove(13102);
    致盲 = LoadMove(13103);
    EnemyState_蜘蛛二姐_攻击::Init(data);
    // Her own venom: the spit, the pools and the size of a volley.
    吐毒 = LoadMove(13100);
    毒液其他参数 = LoadMove(13104);
    毒液其他参数2 = LoadMove(13105);
    return *this;
  }

  // A bottle that keeps the damage, tick and lifetime of its own template.
  void F_生成一个毒液(Vec2 target_Pos) const {
    const EnemyAI_蜘蛛二姐& boss = _Mono_蜘蛛二姐();
    boss._蛇司药毒瓶.InstantiateAt(boss._Tsf_手->Position())->F_Init(target_Pos, kEnemyFaction);
  }

  MoveRow 转身尾击, 埋头倒立毒爆, 致盲;
  std::vector<int> _出招序号表_紫蛛儿{101, 102, 103, 104};
  bool _转阶段_2 = true;
  float _血量百分比_2 = 0.3f;

 private:
  Routine Cor_攻击() override;
  Routine Cor_转身尾击();
  Routine Cor_转身尾击_吐丝();
  Routine Cor_埋头倒立毒爆();
  Routine Cor_致盲();

  int DrawEntry();
  static Chain<EnemyState_紫蛛儿_攻击> Moves(int entry);
};

int EnemyState_紫蛛儿_攻击::DrawEntry() {
  const std::vector<int>& pool = Random::Value() < kSisterShare ? _出招序号表 : _出招序号表_紫蛛儿;
  int entry = pool[Random::Range(0, static_cast<int>(pool.size()))];
  // Once, on the first attack after her health falls low; a fixed entry still uses it up.
  if (_转阶段_2 && _Data->_Curr生命 < _Data->_MaxHP * _血量百分比_2) {
    _转阶段_2 = false;
    entry = kBlinding;
  }
  const EnemyAI_蜘蛛二姐& boss = _Mono_蜘蛛二姐();
  if (boss._开启固定出招) entry = boss._固定出招序号;
  return entry;
}

Routine EnemyState_紫蛛儿_攻击::Cor_攻击() {
  _攻击序号 = DrawEntry();
  co_await PlayChain(Moves(_攻击序号), Runs::InChain);
}

// Her own chains by their entry, and her sister's by theirs; each move is awaited in the chain.
Chain<EnemyState_紫蛛儿_攻击> EnemyState_紫蛛儿_攻击::Moves(int entry) {
  using S = EnemyState_紫蛛儿_攻击;
  const auto sisters = [](int chain) -> ChainStep<S> {
    return [chain](S& s) { return s.Cor_连招(chain); };
  };
  switch (entry) {
    case 1:
      return {sisters(10)};
    case 101:
      return {&S::Cor_转身尾击, [](S& s) { return s.Wait(0.33f); }};
    case 102:
      return {&S::Cor_转身尾击, &S::Cor_转身尾击_吐丝};
    case 103:
      return {&S::Cor_埋头倒立毒爆};
    // Her sister's six strikes, always ended with the windmill.
    case 104:
      return {&S::Cor_六连击_1_2, &S::Cor_六连击_3_4, &S::Cor_六连击_3_4, &S::Cor_大风车};
    case kBlinding:
      return {&S::Cor_致盲};
    default:
      return {sisters(entry)};
  }
}

Routine EnemyState_紫蛛儿_攻击::Cor_转身尾击() {
  Open("攻击_转身尾击", 转身尾击);
  co_await Wait(0.33f);
  Dash(36);
  co_await Wait(0.33f);
}

// Still armed as the tail strike, she spits a volley over her shoulder.
Routine EnemyState_紫蛛儿_攻击::Cor_转身尾击_吐丝() {
  Open("攻击_转身尾击_吐丝", 转身尾击);
  co_await Wait(0.05f);
  const float drawn = Random::Range(毒液其他参数2._伤害系数, 毒液其他参数2._击退力度);
  const int bottles = static_cast<int>(std::ceil(drawn)) + 1;
  for (int i = 0; i < bottles; ++i) {
    EnemyState_蜘蛛二姐_攻击::F_生成一个毒液();
    co_await Wait(0.08f);
  }
  co_await Wait(0.22f);
}

// Four lunges head down, slowing; she lands, and bottles rain about the hero.
Routine EnemyState_紫蛛儿_攻击::Cor_埋头倒立毒爆() {
  Open("攻击_埋头倒立毒爆", 埋头倒立毒爆);
  co_await Wait(0.1f);
  for (int i = 0; i < 4; ++i) {
    AimAndDash(24 - 3.f * static_cast<float>(i));
    co_await Wait(0.08f);
  }
  co_await Wait(0.38f);
  co_await Wait(0.5f);
  _Mono_蜘蛛二姐()._GO_落地扬尘_Prefab.InstantiateAt(Position());
  for (int i = 0; i < kBurstBottles; ++i) {
    const Vec2 u = Random::InsideUnitDisc();
    _目标位置 = Target();
    F_生成一个毒液(_目标位置 + Vec2{kBurstScatter * u.x, kBurstScatter * u.y * 0.33f});
    co_await Wait(0.01f);
  }
  co_await Wait(0.4f);
}

// Her clip opens her eyes and shuts them again.
Routine EnemyState_紫蛛儿_攻击::Cor_致盲() {
  Open("攻击_致盲", 致盲);
  co_await Wait(3);
  co_await Wait(0.44f);
}

}  // namespace

void EnemyAI_紫蛛儿::Describe(Fields& f) {
  EnemyAI_蜘蛛二姐::Describe(f);
  f("_Tsf_眼睛", _Tsf_眼睛, kRequired);
  f("_EnemyAI_紫蛛儿_眼睛", _EnemyAI_紫蛛儿_眼睛, kRequired);
}

void EnemyAI_紫蛛儿::Expose(Operations& operations) {
  EnemyAI_蜘蛛二姐::Expose(operations);
  operations("F_Ani_启动_眼睛", this, &EnemyAI_紫蛛儿::F_Ani_启动_眼睛);
  operations("F_Ani_关闭_眼睛", this, &EnemyAI_紫蛛儿::F_Ani_关闭_眼睛);
  operations("F_Ani_强制关闭_眼睛", this, &EnemyAI_紫蛛儿::F_Ani_强制关闭_眼睛);
}

void EnemyAI_紫蛛儿::F_添加状态() {
  AddSharedStates();
  AddState<EnemyState_蜘蛛二姐_追击>(追击);
  AddState<EnemyState_紫蛛儿_攻击>(攻击);
  _GO_蜘蛛旋转特效->SetActive(false);
  _EnemyAI_紫蛛儿_眼睛->object().SetParent(nullptr);
  EventArgs_特殊场景::Trigger(EventArgs_特殊场景::Type_EventArgs_特殊场景::紫蛛儿, true);
  F_监听Boss死亡(Handler<>(this, &EnemyAI_紫蛛儿::F_Boss死亡));
}

void EnemyAI_紫蛛儿::F_Boss死亡() {
  EventArgs_特殊场景::Trigger(EventArgs_特殊场景::Type_EventArgs_特殊场景::紫蛛儿, false);
  Timers()->AddTimer(this, kVictoryDelay, [] { Ui()->F_触发对话(kVictoryDialogue); });
}

// The eyes keep up with her, dead or alive.
void EnemyAI_紫蛛儿::OnFrame() {
  EnemyAI_蜘蛛二姐::OnFrame();
  _EnemyAI_紫蛛儿_眼睛->F_同步位置(_Tsf_眼睛->Position());
}

void EnemyAI_紫蛛儿::OnDestroy() {
  EnemyAI_蜘蛛二姐::OnDestroy();
  if (_EnemyAI_紫蛛儿_眼睛) _EnemyAI_紫蛛儿_眼睛->object().Destroy();
}

void EnemyAI_紫蛛儿::F_Ani_启动_眼睛() { _EnemyAI_紫蛛儿_眼睛->F_启动(); }
void EnemyAI_紫蛛儿::F_Ani_关闭_眼睛() { _EnemyAI_紫蛛儿_眼睛->F_关闭(); }
void EnemyAI_紫蛛儿::F_Ani_强制关闭_眼睛() { _EnemyAI_紫蛛儿_眼睛->F_强制关闭(); }

void EnemyAI_紫蛛儿_眼睛::Describe(Fields& f) {
  f("_眩晕时长", _眩晕时长);
  f("_Ani", _Ani, kRequired);
}

void EnemyAI_紫蛛儿_眼睛::F_启动() {
  _本次已经闪瞎玩家 = false;
  open_ = true;
  _Ani->Play("启动");
  // What the hero sent into them while they were shut is undone as they open.
  for (const Ref<Collider>& within : std::vector(hittablesWithin_)) {
    if (within) Pierce(*within);
  }
}

void EnemyAI_紫蛛儿_眼睛::F_关闭() {
  open_ = false;
  _Ani->Play("关闭");
}

void EnemyAI_紫蛛儿_眼睛::F_强制关闭() {
  _玩家进入范围 = false;
  open_ = false;
  _Ani->Play("强制关闭", 0);
}

void EnemyAI_紫蛛儿_眼睛::OnTriggerEnter(Collider& other) {
  if (other.Layer() == kHeroLayer) {
    _玩家进入范围 = true;
  } else if (other.Layer() == kHittableLayer) {
    hittablesWithin_.emplace_back(&other);
    if (open_) Pierce(other);
  }
}

void EnemyAI_紫蛛儿_眼睛::OnTriggerExit(Collider& other) {
  if (other.Layer() == kHeroLayer) _玩家进入范围 = false;
  std::erase_if(hittablesWithin_,
                [&](const Ref<Collider>& within) { return !within || &*within == &other; });
}

void EnemyAI_紫蛛儿_眼睛::Pierce(Collider& other) const {
  const Ref<IBeAttack> target = other.object().Get<IBeAttack>();
  if (!target) return;
  AttackInfo blow(kPiercingDamage);
  blow.atk_可以被闪避 = false;
  blow.atk_Pos = object().Position();
  blow.atk_受击时长 = _眩晕时长;
  target->BeAttack(blow);
}

// He is blinded by looking at them: facing right with the eyes at or beyond him, or left with the
// eyes behind him.
void EnemyAI_紫蛛儿_眼睛::OnFrame() {
  if (!open_ || !_玩家进入范围 || _本次已经闪瞎玩家) return;
  const Ref<PlayerController> hero = GameManager::Instance()->_PC();
  if (!hero) return;
  const bool eyesOnHisLeft = object().Position().x - hero->object().Position().x < 0;
  if (hero->_Data()->_朝向右边 == eyesOnHisLeft) return;
  Blind();
}

void EnemyAI_紫蛛儿_眼睛::Blind() {
  _本次已经闪瞎玩家 = true;
  AttackInfo blow(0);
  blow.atk_有僵直 = true;
  blow.atk_硬直是虚弱动作 = true;
  blow.atk_可以被闪避 = false;
  blow.atk_强制受击 = true;
  blow.atk_Pos = object().Position();
  blow.atk_受击时长 = _眩晕时长;
  GameManager::Instance()->_PC()->BeAttack(blow);
}

void Enemy_紫蛛儿_生成器::Describe(Fields& f) {
  f("_Boss生成器", _Boss生成器, kRequired);
  f("_BossName", _BossName);
  f("_Enum_对话类型", _Enum_对话类型);
  f("_人形", _人形, kRequired);
  f("_Ani_人形", _Ani_人形, kRequired);
  f("_蜘蛛", _蜘蛛, kRequired);
  f("_GO_烟雾爆炸特效", _GO_烟雾爆炸特效, kRequired);
}

void Enemy_紫蛛儿_生成器::Init() {
  // Each showing of the map starts afresh.
  StopStaging();
  if (Beaten(_BossName)) {
    Log::Warning("<<{0}>>已击败或不存在", _BossName);
    // Nothing is left to stage: the hero walking in must not bring her down again.
    _已触发对话 = true;
    HideForms();
    _Boss生成器->Init();
    return;
  }
  Log::Warning("<<{0}>>未击败", _BossName);
  _已触发对话 = Heard(_Enum_对话类型);
  if (_已触发对话) {
    HideForms();
    _Boss生成器->object().SetLocalScale({-1, 1});
    _Boss生成器->Init();
    return;
  }
  _Ani_人形->Play("站立", 0);
  HideForms();
  _Boss生成器->object().SetLocalScale({1, 1});
}

void Enemy_紫蛛儿_生成器::HideForms() {
  _人形->SetActive(false);
  _蜘蛛->SetActive(false);
}

void Enemy_紫蛛儿_生成器::OnTriggerEnter(Collider& other) {
  if (other.Layer() != kHeroLayer || _已触发对话) return;
  _已触发对话 = true;
  _人形->SetActive(true);
  _Ani_人形->Play("从天而降", 0);
  const auto timers = Vix_TimerManager::Instance();
  timer_ = timers->FreshID();
  timers->AddTimer(this, timer_, kDropTime, [this] {
    timer_ = 0;
    awaitingDialogue_ = true;
    UIManager::Instance()->F_触发对话(_Enum_对话类型, {this, &Enemy_紫蛛儿_生成器::F_对话结束});
  });
}

void Enemy_紫蛛儿_生成器::F_对话结束() {
  if (!std::exchange(awaitingDialogue_, false)) return;
  _Ani_人形->Play("施法", 0);
  const auto timers = Vix_TimerManager::Instance();
  timer_ = timers->FreshID();
  timers->AddTimer(this, timer_, kCastTime, [this] {
    timer_ = 0;
    F_生成Boss();
  });
}

void Enemy_紫蛛儿_生成器::F_生成Boss() {
  HideForms();
  _GO_烟雾爆炸特效.InstantiateAt(object().Position() + Vec2{0, 1});
  _Boss生成器->Init();
}

void Enemy_紫蛛儿_生成器::StopStaging() {
  if (timer_) Vix_TimerManager::Instance()->RemoveTimer(std::exchange(timer_, 0));
  awaitingDialogue_ = false;
}

void RegisterZizhuer() {
  Registry::Add<EnemyAI_紫蛛儿>();
  Registry::AddMentions<EnemyAI_紫蛛儿>(kVictoryDialogue);
  Registry::Add<EnemyAI_紫蛛儿_眼睛>();
  Registry::Add<Enemy_紫蛛儿_生成器>();
  Registry::AddClips<EnemyAI_紫蛛儿>(PartsAnimator, kErjieClips);
  Registry::AddClips<EnemyAI_紫蛛儿>(
      PartsAnimator, {"攻击_转身尾击", "攻击_转身尾击_吐丝", "攻击_埋头倒立毒爆", "攻击_致盲"});
  Registry::AddClips<EnemyAI_紫蛛儿_眼睛>(&EnemyAI_紫蛛儿_眼睛::_Ani, {"启动", "关闭", "强制关闭"});
  Registry::AddClips<Enemy_紫蛛儿_生成器>(&Enemy_紫蛛儿_生成器::_Ani_人形,
                                          {"站立", "从天而降", "施法"});
}

}  // namespace piying
