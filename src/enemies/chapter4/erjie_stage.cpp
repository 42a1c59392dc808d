// Stages 二姐's entrance in her arena. Before the fight the lady waits in her human form; the first
// time the hero comes she has her say, casts, and is gone in smoke as the spider takes her place.
// Once the meeting has been heard, the spider herself waits, and comes at once.
#include "engine/animation/animator.h"
#include "engine/animation/played.h"
#include "engine/scene/registry.h"
#include "framework/timers.h"
#include "game/layers.h"
#include "level/arena.h"
#include "level/progress.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

// Of scaled time after the meeting ends: the length of her cast.
constexpr float kCastSeconds = 0.7114514f;
const Vec2 kSmokeAt{0, 1};

class Enemy_蜘蛛二姐_生成器 final : public Component, public IBoss生成器 {
 public:
  void Describe(Fields& f) override {
    f("_Boss生成器", _Boss生成器, kRequired);
    f("_BossName", _BossName);
    f("_Enum_对话类型", _Enum_对话类型);
    f("_人形二姐", _人形二姐, kRequired);
    f("_Ani_人形二姐", _Ani_人形二姐, kRequired);
    f("_蜘蛛二姐", _蜘蛛二姐, kRequired);
    f("_GO_烟雾爆炸特效", _GO_烟雾爆炸特效, kRequired);
  }

  void Init() override {
    Log::Warning("Init>>Enemy_蜘蛛二姐_生成器");
    _Boss生成器->F_初始化二进墙();
    if (Beaten(_BossName)) {
      Log::Warning("<<{0}>>已击败或不存在", _BossName);
      _需要触发生成 = false;
      _人形二姐->SetActive(false);
      _蜘蛛二姐->SetActive(false);
      _Boss生成器->Init();
      return;
    }
    Log::Warning("<<{0}>>未击败", _BossName);
    _需要触发生成 = true;
    _已触发对话 = Heard(_Enum_对话类型);
    if (_已触发对话) {
      _人形二姐->SetActive(false);
      _蜘蛛二姐->SetActive(true);
    } else {
      _Ani_人形二姐->Play("站立", 0);
      _人形二姐->SetActive(true);
      _蜘蛛二姐->SetActive(false);
    }
  }

  void F_生成Boss() {
    _人形二姐->SetActive(false);
    _蜘蛛二姐->SetActive(false);
    if (!_已触发对话) _GO_烟雾爆炸特效.InstantiateAt(object().Position() + kSmokeAt);
    _Boss生成器->Init();
  }

  Ref<C_Boss生成器> _Boss生成器;
  Enum_Enemy _BossName{};
  Enum_对话 _Enum_对话类型{};
  bool _需要触发生成 = false;
  bool _已触发对话 = false;
  Ref<Object> _人形二姐;
  Ref<Animator> _Ani_人形二姐;
  Ref<Object> _蜘蛛二姐;
  Template<> _GO_烟雾爆炸特效;

 private:
  void OnTriggerEnter(Collider& other) override {
    if (!_需要触发生成 || !IsHero(other)) return;
    _需要触发生成 = false;
    if (_已触发对话) return F_生成Boss();
    UIManager::Instance()->F_触发对话(_Enum_对话类型,
                                      Handler<>(this, &Enemy_蜘蛛二姐_生成器::Cast));
  }

  // A meeting that ends after the map has gone starts nothing in the next one.
  void Cast() {
    if (!object().Active() || !Enabled()) return;
    _Ani_人形二姐->Play("施法", 0);
    _施法TimerID =
        Vix_TimerManager::Instance()->AddTimer(this, kCastSeconds, [this] { F_生成Boss(); });
  }

  // Leaving the map ends the cast: it must not bring her out, or lock the exits, somewhere else.
  void OnDisable() override {
    Vix_TimerManager::Instance()->RemoveTimer(std::exchange(_施法TimerID, 0));
  }

  int _施法TimerID = 0;
};

}  // namespace

void RegisterErjieStage() {
  Registry::Add<Enemy_蜘蛛二姐_生成器>();
  Registry::AddClips<Enemy_蜘蛛二姐_生成器>(&Enemy_蜘蛛二姐_生成器::_Ani_人形二姐,
                                            {"站立", "施法"});
}

}  // namespace piying
