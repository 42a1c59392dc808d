// The scenes in which the allies join.
#include "level/story_scenes.h"

#include "game/camera_controller.h"
#include "game/launcher.h"
#include "level/ally.h"
#include "level_fixture.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

class Cymbals : public LevelTest {
 protected:
  // The expected landing place of 猪八戒, {8.8, -3.5}, depends on this position.
  Cymbals() { cymbals = Spawn<C_金铙>("templates/level/golden_cymbals", {6, -3}); }

  static Ref<Camera> View() { return CameraController::Instance()->_Camera; }

  Ref<C_金铙> cymbals;
};

TEST_F(Cymbals, FallAfterTheBossAndLet猪八戒Out) {
  cymbals->F_Boss_生成();
  cymbals->F_Boss_死亡();
  EXPECT_FALSE(bool(GameManager::_CanPlay));
  // Two seconds in, the scene still holds the camera and has zoomed it out.
  RunFor(2);
  EXPECT_TRUE(CameraController::Instance()->_由外部控制中);
  EXPECT_GT(View()->size, float(Lunch::_镜头默认大小));

  ASSERT_TRUE(RunUntil([] { return bool(GameManager::Instance()->_m_NPCAI_猪八戒); }, 6));
  EXPECT_TRUE(record()._解锁_猪八戒);
  EXPECT_LT(Distance(game()->_m_NPCAI_猪八戒->object().Position(), {8.8f, -3.5f}), 0.01f);
  EXPECT_EQ(UIManager::Instance()->_Data()->_下一个对话ID, C_金铙::_对话类型_死亡);
}

TEST_F(Cymbals, OnlyShowTheCloudOnceHeIsWithTheHero) {
  // Set before the boss dies, this record picks the short scene, which hands play back within 1.5
  // seconds.
  record()._解锁_猪八戒 = true;
  cymbals->F_Boss_死亡();
  RunFor(1.5f);
  EXPECT_TRUE(bool(GameManager::_CanPlay));
  EXPECT_FALSE(CameraController::Instance()->_由外部控制中);
}

TEST_F(Cymbals, LeavingTheMapInTheSceneGivesTheViewBack) {
  cymbals->F_Boss_死亡();
  RunFor(2.5f);
  // At 2.5 seconds the scene is cut off halfway, so the view must be restored by the switching off
  // and not by the scene's last step. Size and offset are compared exactly: nearly back is not
  // enough.
  cymbals->object().SetActive(false);
  RunFor(1);
  EXPECT_FALSE(CameraController::Instance()->_由外部控制中);
  EXPECT_EQ(View()->size, float(Lunch::_镜头默认大小));
  EXPECT_EQ(View()->object().LocalPosition(), Vec2(0, Lunch::_镜头偏移->y));
}

}  // namespace
}  // namespace piying
