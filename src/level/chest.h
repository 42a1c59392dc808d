// Chests: they stand in a map's enemy list, or drop where an arena's boss fell.
#pragma once

#include "enemy/map_object.h"
#include "engine/data/resources.h"
#include "game/ids.h"
#include "level/usable.h"

namespace piying {

class Picture;
class Sprite;

// When a chest is there, and where.
class Chest : public Usable, public IEnemy {
 public:
  void Describe(Fields& f) override;
  // An arena's boss may drop it where he falls.
  void Expose(Operations& operations) override;

  void F_显示() override;
  void F_隐藏() override { object().SetActive(false); }
  void F_重置() override {}
  virtual void F_空降显示(Vec2 pos) = 0;
  virtual void F_开箱() = 0;
  const Ref<WorldWidget>& _ItemUI_交互键() const { return offer.prompt(); }

  // It is not there until this boss, if it names one, is beaten.
  Enum_Enemy _BossName = Enum_Enemy::None;
  // It stays where it was first dropped.
  bool _需要同步位置 = false;
  int _宝箱ID = 0;

 protected:
  bool Earned() const;
  void MoveToDrop(Vec2 pos);
  void PlayDrop();

 private:
  Ref<WorldWidget> NewPrompt() final { return PromptSaying("打开"); }
  void Use() final { F_开箱(); }
};

// Gives its item once.
class C_宝箱 final : public Chest {
 public:
  void Describe(Fields& f) override;

  void F_显示() override;
  void F_空降显示(Vec2 pos) override;
  void F_开箱() override;

  int _物品ID = 101;
  Ref<Sprite> _SR;
  Asset<Picture> _宝箱开, _宝箱关;
  bool _已经开启 = false;

 private:
  bool Spent() const override { return _已经开启; }
  bool RecordedOpen() const;
  void SetOpen(bool open);
};

// The New Year's chest holds a link, and holds it again whenever the hero comes back. It holds
// nothing else, so without a link in the settings it is not there at all.
class C_宝箱_新春 final : public Chest {
 public:
  void F_显示() override;
  void F_空降显示(Vec2 pos) override;
  void F_开箱() override;
};

}  // namespace piying
