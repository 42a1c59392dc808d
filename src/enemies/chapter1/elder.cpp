/*
 * Adds one airborne phase to the ghost's fight, entered at half health, during which blows and
 * freezes have no effect on him. The boss class takes the blows and decides when the phase begins;
 * the state then calls up twelve zombies one at a time and counts their ends through a callback.
 * Once all twelve are counted, it fades the glows and sends him back to standing. Zombies that
 * arrive meanwhile heal him directly through the boss class.
 */
#include "enemies/chapter1/elder.h"

#include "enemies/chapter1/zombie.h"
#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "engine/services/audio.h"
#include "framework/events.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

// Fractions of his full health.
constexpr float kAscendsAt = 0.5f, kHealingPerZombie = 0.075f;
// Of a blow's knock-back, while his poise holds.
constexpr float kYield = 1.1f;
constexpr float kGlowFadeSeconds = 1, kVoiceFadeSeconds = 3;

class EnemyState_金池_飞升 final : public StateOf<EnemyAI_幽魂_金池, EnemyState_Boss> {
  EnemyState_Base& Init(Enemy_StateData_Base& data) override {
    EnemyState_Boss::Init(data);
    // Saved here because Kindle sets the sprite's alpha to 0 and needs the full value to fade back
    // up to.
    _Co_功德金光 = _Mono_金池()._SR_功德金光->color;
    _Co_光圈 = _Mono_金池()._SR_光圈->color;
    return *this;
  }

  void OnEnter() override {
    Play("飞升");
    // Walls no longer hold him, so a lunge must not carry on.
    Halt();
    SetAloft(true);
    _已经生成的数量 = _死亡僵尸数量 = 0;
    _特效已经关闭 = false;
    _Timer = Random::Range(2.f, 4.f);
    Kindle(_Mono_金池()._SR_功德金光, _Co_功德金光);
    Kindle(_Mono_金池()._SR_光圈, _Co_光圈);
  }

  // One timer paces both the spawning and the way out. After the twelfth spawn its ticks do
  // nothing until the twelfth end is counted.
  void OnUpdate() override {
    if (CountDown() > 0) return;
    _Timer = Random::Range(1.f, 2.5f);
    if (_下次僵尸死亡后返回站立()) {
      // The first tick here reads false and starts the fades; the next reads true and leaves.
      // Ticks are at least 1 second apart, the length of the fade, so the glow has time to go out
      // first.
      if (std::exchange(_特效已经关闭, true)) return ChangeState(站立);
      FadeTo(_Mono_金池()._SR_功德金光, 0, kGlowFadeSeconds);
      FadeTo(_Mono_金池()._SR_光圈, 0, kGlowFadeSeconds);
    } else if (_可以生成僵尸()) {
      ++_已经生成的数量;
      _Mono_金池()._僵尸生成器->F_生成一只僵尸(&object(),
                                               {&_Mono(), [this] { F_小僵尸死亡回调(); }});
    }
  }

  void OnExit() override { SetAloft(false); }

  // Entry and exit must stay paired: BeAttack and F_定身 turn everything away while this flag is
  // set.
  void SetAloft(bool aloft) {
    _Mono组件()._Co2D_自身碰撞器->trigger = aloft;
    _Mono_金池()._Data()._Is飞升 = aloft;
    _Mono_金池()._GO_飞升光环->SetActive(aloft);
  }

  static void Kindle(const Ref<Sprite>& glow, Color color) {
    glow->color = color;
    glow->color.a = 0;
    FadeTo(glow, color.a, kGlowFadeSeconds);
  }

  void F_小僵尸死亡回调() { ++_死亡僵尸数量; }
  bool _可以生成僵尸() const { return _已经生成的数量 < _最大生成数量; }
  bool _下次僵尸死亡后返回站立() const { return _死亡僵尸数量 >= _最大生成数量; }
  EnemyAI_幽魂_金池& _Mono_金池() const { return Self(); }

  static constexpr int _最大生成数量 = 12;
  Color _Co_功德金光, _Co_光圈;
  // Those that reach him count as dead too.
  int _已经生成的数量 = 0, _死亡僵尸数量 = 0;
  bool _特效已经关闭 = false;
};

}  // namespace

void EnemyAI_幽魂_金池::Describe(Fields& f) {
  f("_僵尸生成器", _僵尸生成器, kRequired);
  f("_GO_飞升光环", _GO_飞升光环, kRequired);
  f("_SR_功德金光", _SR_功德金光, kRequired);
  f("_SR_光圈", _SR_光圈, kRequired);
}

void EnemyAI_幽魂_金池::F_添加状态() {
  EnemyAI_幽魂::F_添加状态();
  AddState<EnemyState_金池_飞升>(飞升);
  _AudioS_金池长老入场 = Sound()->F_GO_Play_SFX_金池长老入场();
  EventArgs_Player_死亡::Subscribe(this, &EnemyAI_幽魂_金池::F_销毁音效);
}

// Unlike other bosses he takes no more while frozen, and every blow wears his poise.
void EnemyAI_幽魂_金池::BeAttack(AttackInfo& attackInfo) {
  if (_Data()._Is飞升 || OutOfPlay()) return;
  RestoreDrag();
  NoteBlow(attackInfo, Log::Level::Warning);
  if (LoseHealth(attackInfo.atk_生命)) return Die();
  // Death is tested first, so a killing blow never lifts him. The flag keeps the phase to once,
  // even if healing takes him back above half.
  if (!_已经飞升 && _Data()._Curr生命 <= _Data()._MaxHP * kAscendsAt) {
    _已经飞升 = true;
    return ChangeState(飞升);
  }
  if (LosePoise(attackInfo.atk_僵直)) return ChangeState(受击);
  YieldToBlow(kYield);
}

void EnemyAI_幽魂_金池::F_定身(float 时间) {
  if (!_Data()._Is飞升) EnemyAI_幽魂::F_定身(时间);
}

void EnemyAI_幽魂_金池::F_接触僵尸_回复生命() {
  Enemy_StateData_Boss& data = _Data();
  // Twelve arrivals restore 12 * 0.075 = 0.9 of his maximum, so from exactly half he would reach
  // 1.4 times it.
  data._Curr生命 += data._MaxHP * kHealingPerZombie;
  data.F_设置UI血量(data._Curr生命, data._MaxHP, true);
}

void EnemyAI_幽魂_金池::F_销毁音效() {
  const Ref<AudioSource> voice = _AudioS_金池长老入场;
  // The hero's death and OnDestroy both lead here, and the flag lets only one of them start a
  // fade.
  if (!voice || std::exchange(_音效已经销毁, true)) return;
  // The fade belongs to the voice, which outlives him.
  const auto setVolume = [voice](float volume) { voice->SetVolume(volume); };
  TweenValue(voice, voice->Volume(), 0, kVoiceFadeSeconds, setVolume)
      .Eased(Ease::Linear)
      .Then({&voice->object(), &Object::Destroy});
}

void EnemyAI_幽魂_金池::OnDestroy() {
  F_销毁音效();
  // The spawner detached itself from him in its OnStart, so it must be destroyed by hand; its
  // zombies are its children.
  if (_僵尸生成器) _僵尸生成器->object().Destroy();
  EnemyAI_幽魂::OnDestroy();
}

void RegisterElder() {
  Registry::Add<EnemyAI_幽魂_金池>();
  Registry::Add<Enemy_生成_金池_僵尸>();
  Registry::Add<Enemy_金池_僵尸>();
  Registry::AddClips<EnemyAI_幽魂_金池>(PartsAnimator, kGhostClips);
  Registry::AddClips<EnemyAI_幽魂_金池>(PartsAnimator, {"飞升"});
  Registry::AddClips<Enemy_金池_僵尸>(Registry::OwnAnimator, {"受击", "死亡"});
}

}  // namespace piying
