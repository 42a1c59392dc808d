/*
 * Takes a game to a shipped map and plays through what happens there. Visit prepares a save, then
 * starts the game, travels and waits for play, in that order. The lookups search the live world on
 * each call, and walking and tapping go through simulated keys. ExpectSpiritWhereBossFalls joins
 * these into one check, from the hidden spirit to the unlocked entry in the record.
 */
#include "support/map_fixture.h"

#include <algorithm>
#include <optional>

#include "game/map_controller.h"
#include "level/chest.h"
#include "level/spirit_pickup.h"
#include "ui/ui_manager.h"

namespace piying {

void MapTest::Visit(int mapID, std::initializer_list<Enum_对话> unheard, int point,
                    PlayerItemDataInfo save) {
  save._Player_BuffInfo_永久._生命值 = 10000;
  for (const Enum_对话 dialogue : MembersOf<Enum_对话>()) {
    // StartGame adds 场景1教程 itself, so that one counts as seen even when it is listed in `unheard`.
    if (std::find(unheard.begin(), unheard.end(), dialogue) == unheard.end())
      save._List_对话类型_ID_已完成.push_back(static_cast<int>(dialogue));
  }
  StartGame(save);
  GoToMap(mapID, point);
  WaitForPlay();
}

Ref<EnemyAI_Boss> MapTest::Boss(Enum_Enemy id) {
  for (const auto& boss : WorldRoot().GetAllInChildren<EnemyAI_Boss>()) {
    // A dead shape may still be in the world under the same id, so it is passed over.
    if (boss->Parts()._EnemyID == id && !boss->_Data()._Is死亡) return boss;
  }
  return {};
}

Ref<C_宝箱> MapTest::Chest(int id) {
  for (const auto& chest : WorldRoot().GetAllInChildren<C_宝箱>(Search::Everything)) {
    if (chest->_宝箱ID == id) return chest;
  }
  return {};
}

bool MapTest::Talking() {
  return UIManager::Instance()->_FSM.currStateName == Enum_UIState::对话界面;
}

void MapTest::ConfirmVictory() {
  // Up to 100 taps, 0.1 s apart, make about ten seconds; WaitForPlay then throws if play does not
  // resume.
  for (int taps = 0; taps < 100 && !GameManager::_CanPlay; ++taps) {
    Tap("keyboard/space");
    RunFor(0.1f);
  }
  WaitForPlay();
}

bool MapTest::WalkUntil(const char* key, const std::function<bool()>& done, float seconds) {
  Press(key);
  const bool reached = RunUntil(done, seconds);
  // Released after a time-out too, so that the key does not stay down for later steps.
  Release(key);
  return reached;
}

void MapTest::ExpectSpiritWhereBossFalls(EnemyAI_Boss& boss, int spiritID) {
  const auto spirit = map()->object().GetInChildren<C_精魄>(Search::Everything);
  ASSERT_TRUE(spirit);
  EXPECT_FALSE(spirit->object().Active()) << "not while the boss lives";

  std::optional<Vec2> fell;
  // Must be in place before Kill. `fell` stays empty if no death is reported, which a plain Vec2
  // could not tell from a fall at the origin.
  boss.F_监听Boss死亡(Handler<Vec2>{&boss, [&](Vec2 at) { fell = at; }});
  Kill(boss);
  ConfirmVictory();
  ASSERT_TRUE(fell);
  EXPECT_TRUE(spirit->object().Active());
  EXPECT_EQ(spirit->object().Position(), *fell);
  EXPECT_EQ(spirit->_解锁精魄ID, spiritID);

  PlaceHero(*fell);
  Step(2);
  Tap("keyboard/e");
  Step();
  EXPECT_TRUE(record()._Dict_精魄解锁状态.Contains(spiritID) &&
              record()._Dict_精魄解锁状态.At(spiritID));
}

}  // namespace piying
