/*
 * Decides whether a chest is present, where it stands and what opening it does. Its place and its
 * opened state are read back from the saved data, so both outlast a visit to the map. The festive
 * chest shares the placing but depends on a link and records no opening.
 */
#include "level/chest.h"

#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/operations.h"
#include "engine/services/application.h"
#include "game/game_manager.h"
#include "level/progress.h"

namespace piying {
namespace {

// The festive chest's page, in the settings' links.
constexpr const char* kFestiveLink = "festiveChest";

}  // namespace

void Chest::Describe(Fields& f) {
  Usable::Describe(f);
  f("_BossName", _BossName);
  f("_需要同步位置", _需要同步位置);
  f("_宝箱ID", _宝箱ID);
}

void Chest::Expose(Operations& operations) { operations("F_空降显示", this, &Chest::F_空降显示); }

void Chest::F_显示() {
  Vec2 dropped;
  if (_需要同步位置 && MyDataManager::Instance()->F_TryGet空降宝箱位置(_宝箱ID, dropped)) {
    // Without a saved drop the chest keeps its present place.
    object().SetPosition(dropped);
  }
  object().SetActive(Earned());
}

bool Chest::Earned() const { return _BossName == Enum_Enemy::None || Beaten(_BossName); }

void Chest::MoveToDrop(Vec2 pos) {
  if (!_需要同步位置) return;
  object().SetPosition(pos);
  MyDataManager::Instance()->F_保存空降宝箱位置(_宝箱ID, pos);
}

void Chest::PlayDrop() { object().Get<Animator>()->Play("空降"); }

void C_宝箱::Describe(Fields& f) {
  Chest::Describe(f);
  f("_物品ID", _物品ID);
  f("_SR", _SR, kRequired);
  f("_宝箱开", _宝箱开, kRequired);
  f("_宝箱关", _宝箱关, kRequired);
}

void C_宝箱::F_显示() {
  Chest::F_显示();
  SetOpen(RecordedOpen());
}

void C_宝箱::F_空降显示(Vec2 pos) {
  MoveToDrop(pos);
  // The boss's defeat must already be on record by now, or the dropped chest stays hidden.
  object().SetActive(Earned());
  if (_BossName != Enum_Enemy::None && Earned()) PlayDrop();
  SetOpen(RecordedOpen());
}

void C_宝箱::F_开箱() {
  offer.Withdraw();
  SetOpen(true);
  // The saved record, not _已经开启, decides whether the item is given. The first opening gives it and
  // then writes the record, so a later call returns here with the chest merely shown open.
  if (RecordedOpen()) return;
  GameManager::Instance()->F_开箱(_物品ID);
  MyDataManager::Instance()->F_打开宝箱_新(_宝箱ID);
}

bool C_宝箱::RecordedOpen() const {
  return MyDataManager::Instance()->F_判断宝箱已开启_新(_宝箱ID);
}

void C_宝箱::SetOpen(bool open) {
  _已经开启 = open;
  _SR->picture = open ? _宝箱开 : _宝箱关;
}

void C_宝箱_新春::F_显示() {
  Chest::F_显示();
  if (!Application::HasLink(kFestiveLink)) object().SetActive(false);
}

void C_宝箱_新春::F_空降显示(Vec2 pos) {
  if (!Application::HasLink(kFestiveLink)) return;
  MoveToDrop(pos);
  object().SetActive(true);
  PlayDrop();
}

void C_宝箱_新春::F_开箱() {
  offer.StopListening();
  Application::OpenLink(kFestiveLink);
}

}  // namespace piying
