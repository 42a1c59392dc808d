// 监院僧, the monastery's overseer, who fights with his fists: a single punch, or a run of four.
// He waits for the hero to be within reach before he strikes. Each punch is a routine of its own,
// so one that has begun is thrown to its end even when a stagger cuts the run short.
#include "enemies/chapter3/monk_attack.h"
#include "engine/animation/played.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

constexpr float kOnePunchChance = 0.3f, kFourPunchesChance = 0.5f;

}  // namespace

class EnemyState_监院僧_攻击 final : public MonkAttack {
 public:
  void F_攻击() override { Perform(Cor_攻击(), 站立); }

 private:
  // A roll past the last threshold throws nothing this time: he stands and looks again.
  Routine Cor_攻击() {
    const float r = Random::Value();
    if (r < kOnePunchChance) {
      co_await Punch(&EnemyState_监院僧_攻击::Cor_一拳);
    } else if (r < kFourPunchesChance) {
      co_await Punch(&EnemyState_监院僧_攻击::Cor_一拳);
      co_await Punch(&EnemyState_监院僧_攻击::Cor_二拳);
      co_await Punch(&EnemyState_监院僧_攻击::Cor_一拳);
      co_await Punch(&EnemyState_监院僧_攻击::Cor_二拳);
    }
  }

  RoutineHandle Punch(Routine (EnemyState_监院僧_攻击::*punch)()) {
    return _Mono组件().Start((this->*punch)());
  }

  Routine Cor_一拳() { return StraightPunch("攻击_1", 0.5f, 20, 0.75f); }

  Routine Cor_二拳() {
    F_更新攻击方向();
    Replay("攻击_2");
    co_await Wait(0.25f);
    if (Dead()) co_return;
    AimAndDash(18);
    co_await Wait(0.85f);
  }

  // The quick punch that no run of his throws yet.
  Routine Cor_一拳_快() { return StraightPunch("攻击_1_快", 0.15f, 30, 0.9f); }

  // Aimed as it is drawn back and again as it goes, straight along the floor.
  Routine StraightPunch(std::string clip, float windUp, float speed, float followThrough) {
    F_更新攻击方向();
    Replay(clip);
    co_await Wait(windUp);
    if (Dead()) co_return;
    F_更新攻击方向();
    DashAcross(speed);
    co_await Wait(followThrough);
  }

  // A punch that outlives its run still lunges after a stagger, but a fallen monk stays down.
  bool Dead() const { return _Data->_Is死亡; }
};

class EnemyAI_监院僧 final : public EnemyAI_狼剑客 {
 public:
  void Expose(Operations& operations) override {
    operations("F_Ani_Play_监院僧出拳", PlaysSound(this, "监院僧出拳"));
  }
  void SetUp() override { AddSoldierStates<EnemyState_狼剑客_追击, EnemyState_监院僧_攻击>(); }
};

void RegisterJianyuanSeng() {
  Registry::Add<EnemyAI_监院僧>();
  Registry::AddClips<EnemyAI_监院僧>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_监院僧>(PartsAnimator, {"攻击_1", "攻击_2", "攻击_1_快"});
}

}  // namespace piying
