// 石母, the stone mother, who never strikes. Each sixth of her health that the hero breaks calls up
// a wave of stone children, and while any of them lives she is shut in stone and feels nothing.
#include "enemies/chapter2/stone_children.h"
#include "enemy/boss.h"
#include "enemy/boss_states.h"
#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "level/chest.h"
#include "ui/ui_manager.h"
#include "ui/widgets.h"

namespace piying {
namespace {

constexpr float kShutSeconds = 0.28f, kOpenSeconds = 0.18f;
constexpr float kFlashAlpha = 0.3f, kFlashSeconds = 0.08f;
constexpr float kDeathFadeSeconds = 0.5f;
constexpr int kFewestChildren = 2, kMostChildren = 3;
constexpr float kTwinChance = 0.5f;  // of a 石双双 rather than a 石苍苍

class EnemyState_石母_站立 final : public EnemyState_Boss {};

class EnemyAI_石母 final : public EnemyAI_Boss {
 public:
  void Describe(Fields& f) override {
    f("_SR_头发2", _SR_头发2, kRequired);
    f("_SR_头发3", _SR_头发3, kRequired);
    f("_GO_石双双Prefab", _GO_石双双Prefab, kRequired);
    f("_GO_石苍苍Prefab", _GO_石苍苍Prefab, kRequired);
    f("_Tsf_召唤范围", _Tsf_召唤范围, kRequired);
    f("_宝箱", _宝箱);
    f("_Max波数", _Max波数);
  }

  void SetUp() override {
    Enemy_StateData_Boss& data = _Data();
    data.F_显示();
    data._StartDrag = Parts()._Rb2D->drag;
    _石子石孙Count(0);
    F_添加状态();
    ChangeState(站立);
    _Boss死亡.Add(this, &EnemyAI_石母::DropChest);
    Engage();
  }

  int _石子石孙Count() const { return _m石子石孙Count; }
  void _石子石孙Count(int count) {
    _m石子石孙Count = count;
    if (count > 0 && !_无敌) {
      _无敌 = true;
      KillFades();
      FadeTo(_SR_头发2, 0, kShutSeconds);
      FadeTo(_SR_头发3, 1, kShutSeconds);
    } else if (count <= 0 && _无敌) {
      _无敌 = false;
      FadeTo(_SR_头发2, 1, kOpenSeconds);
      FadeTo(_SR_头发3, 0, kOpenSeconds);
    }
  }

  // No stagger, no push and no bonus on a frozen mother: only her health, and her children.
  void BeAttack(AttackInfo& attackInfo) override {
    if (OutOfPlay()) return;
    if (_无敌) {
      FlashHair(_SR_头发3);
      Sound()->F_Play_SFX_撞击();
      return;
    }
    RestoreDrag();
    _BeAttack_Pos = attackInfo.atk_Pos;
    _BeAttack_击退力度 = attackInfo.atk_击退力度;
    FlashHair(_SR_头发2);
    if (LoseHealth(attackInfo.atk_生命)) return Die();
    F_判断并召唤石头();
  }

  void F_判断并召唤石头() {
    const Enemy_StateData_Boss& data = _Data();
    const int band =
        std::clamp(static_cast<int>(data._Curr生命 / data._MaxHP * (_Max波数 + 1)), 0, _Max波数);
    const int waves = _剩余波数 - band;
    _剩余波数 = band;
    for (int wave = 0; wave < waves; ++wave) {
      const int children = Random::Range(kFewestChildren, kMostChildren + 1);
      for (int i = 0; i < children; ++i) {
        _石子石孙Count(_石子石孙Count() + 1);
        const auto& kind = Chance(kTwinChance) ? _GO_石双双Prefab : _GO_石苍苍Prefab;
        kind.InstantiateAt(F_获取随机召唤点())->F_召唤({this, [this] {
                                                          _石子石孙Count(_石子石孙Count() - 1);
                                                        }});
      }
    }
  }

  Vec2 F_获取随机召唤点() const {
    return {Random::Range(_召唤_Pos左下.x, _召唤_Pos右上.x),
            Random::Range(_召唤_Pos左下.y, _召唤_Pos右上.y)};
  }

  // She stays where she is, even hidden, for she is part of her map.
  void F_隐藏() override {
    KillFades();
    _SR_头发2->color.a = _SR_头发3->color.a = 0;
    _无敌 = false;
    _m石子石孙Count = 0;
    if (const auto bar = _Data()._UI_BossHP) bar->object().SetActive(false);
    Disengage();
  }

  void F_显示() override {
    _无敌 = false;
    _m石子石孙Count = 0;
    Enemy_StateData_Boss& data = _Data();
    const auto bar = data._UI_BossHP;
    if (Beaten()) {
      if (_宝箱) _宝箱->F_显示();
      if (bar) bar->object().SetActive(false);
      data._Is死亡 = true;
      data.F_设置UI血量(0, data._MaxHP, false);
      _SR_头发2->color.a = _SR_头发3->color.a = 0;
      return;
    }
    if (_宝箱) _宝箱->F_隐藏();
    if (bar) bar->object().SetActive(true);
    data.F_显示();
    data._Is死亡 = false;
    _SR_头发2->color.a = 1;
    _SR_头发3->color.a = 0;
    AddState<EnemyState_石母_站立>(站立);
    // Shown again after her first showing, she takes up the fight where it was.
    if (_已经进入初始化) Engage();
  }

  // Called when she dies.
  void Fall() {
    Disengage();
    _Data().F_设置UI血量(0, _Data()._MaxHP, false);
    FadeTo(_SR_头发2, 0, kDeathFadeSeconds);
    const Enum_Enemy id = Parts()._EnemyID;
    Ui()->F_显示得胜(id, {this, [this, id] {
                            Save()->F_击败Boss(static_cast<int>(id));
                            F_Action_Boss死亡();
                          }});
  }

  Ref<Sprite> _SR_头发2, _SR_头发3;
  Template<EnemyAI_石双双> _GO_石双双Prefab, _GO_石苍苍Prefab;
  Ref<Object> _Tsf_召唤范围;
  Vec2 _召唤_Pos左下, _召唤_Pos右上;
  Ref<C_宝箱> _宝箱;
  int _Max波数 = 5;
  int _剩余波数 = 5;
  bool _无敌 = false;

 private:
  // She wakes on her first frame, not when she is made.
  void OnCreate() override {}
  void OnStart() override { Init(); }

  void F_添加状态() override {
    AddState<EnemyState_石母_站立>(站立);
    AddState<EnemyState_石母_死亡>(死亡);
    _剩余波数 = _Max波数;
    const Vec2 centre = _Tsf_召唤范围->Position(), size = _Tsf_召唤范围->WorldScale();
    const Vec2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
    _召唤_Pos左下 = centre - half;
    _召唤_Pos右上 = centre + half;
  }

  bool Beaten() { return Save()->F_判断Boss是否已经击败(static_cast<int>(Parts()._EnemyID)); }

  // The bar and the music are hers only while she is shown and can still be beaten.
  void Engage() {
    Enemy_StateData_Boss& data = _Data();
    if (data._Is死亡 || Beaten()) return;
    data.F_设置UI血量(data._Curr生命, data._MaxHP, true);
    F_播放BossBGM();
    _奏乐中 = true;
  }

  void Disengage() {
    if (std::exchange(_奏乐中, false)) F_关闭BossBGM();
  }

  void DropChest() {
    if (_宝箱) _宝箱->F_空降显示(_宝箱->object().Position());
  }

  void FlashHair(const Ref<Sprite>& hair) {
    KillTweens(hair);
    hair->color.a = 1;
    FadeTo(hair, kFlashAlpha, kFlashSeconds).Then({this, [hair] {
                                                     FadeTo(hair, 1, kFlashSeconds);
                                                   }});
  }

  void KillFades() {
    KillTweens(_SR_头发2);
    KillTweens(_SR_头发3);
  }

  class EnemyState_石母_死亡 final : public StateOf<EnemyAI_石母, EnemyState_Boss> {
    void OnEnter() override {
      _Data->_Is死亡 = true;
      Self().Fall();
    }
  };

  int _m石子石孙Count = 0;
  bool _奏乐中 = false;
};

}  // namespace

void RegisterStoneMother() { Registry::Add<EnemyAI_石母>(); }

}  // namespace piying
