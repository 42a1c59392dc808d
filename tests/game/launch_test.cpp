// From the first frame to the title, and the sound that is set up on the way.
#include "engine/canvas/controls.h"
#include "engine/core/clock.h"
#include "engine/scene/loading.h"
#include "game/audio_manager.h"
#include "game/launcher.h"
#include "support/game_fixture.h"

namespace piying {
namespace {

using testing::ElementsAre;

using Launch = GameTest;

TEST_F(Launch, TheBarOnlyRisesAndTheGameIsUpWithinASecondAndAHalf) {
  engine->OpenScene();
  const auto bar = FindInWorld<Slider>();
  std::vector<float> amounts;
  // The bar exists once the scene is open, and listening has to start before frames run, or the
  // first amounts would be missed.
  bar->onChange.Add(bar, [&](float amount) { amounts.push_back(amount); });
  EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "Game"; }, 1.5f));
  // Sorted order allows equal neighbours, so the bar may pause but not fall back.
  EXPECT_TRUE(std::ranges::is_sorted(amounts));
  EXPECT_EQ(amounts.back(), 1);
  EXPECT_THAT(log, ElementsAre("输出已关闭"));
}

TEST_F(Launch, TheCommandLineOverridesTheShippedSwitches) {
  const auto switches = [&] {
    // The reboot makes each call start afresh with the options as they stand at that moment.
    Reboot();
    engine->OpenScene();
    return std::vector<bool>{Lunch::_PCUI, Lunch::_开启面板, Log::Enabled()};
  };
  EXPECT_THAT(switches(), ElementsAre(true, false, false));
  options.options = {{"layout", "touch"}, {"test-panel", "on"}, {"log", "on"}};
  EXPECT_THAT(switches(), ElementsAre(false, true, true));
}

TEST_F(Launch, WhatTheGameCannotDoWithoutIsFoundBrokenBeforeItStarts) {
  EXPECT_NO_THROW(engine->Preload());
  for (const std::string file :
       {"tables/items.json", "UI/UI_InGame.json", "maps/base.json", "puppets/hero.json"}) {
    const TemporaryFolder broken;
    broken.Write(file, "{ oops");
    // The broken folder goes in front of the shipped content, which stays last and so survives
    // each round as back(). One file is broken at a time.
    options.content = {broken.path(), options.content.back()};
    Reboot();
    EXPECT_THAT([&] { engine->Preload(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(file)));
  }
}

TEST_F(Launch, OnTheTitleOnlyEffectsAreFrozenAndAMissingClipChangesNothing) {
  BootToTitle();
  const auto audio = AudioManager::Instance();
  // Emptied so that the theme tune becomes entry 0 and the entries below follow the order of the
  // calls.
  host.sounds.clear();
  audio->F_Play_BGM_主题曲();
  EXPECT_TRUE(host.sounds.at(0).loop && host.sounds.at(0).streamed);
  audio->F_Play_SFX_玩家_上香();
  audio->F_Play_SFX_爆炸();
  const auto voice = audio->F_GO_Play_SFX_金池长老入场();
  EXPECT_NE(voice, audio->_AudioS_SFX);
  audio->F_Play_BGM("silence");
  audio->F_Play_SFX("silence");

  std::vector<bool> paused;
  for (const SoundCommand& sound : host.sounds) paused.push_back(sound.paused);
  // Four clips that exist leave four entries: the theme and the incense sound play on, the
  // explosion and the elder's voice are paused. The two calls for "silence" add no entry, just one
  // fault each.
  EXPECT_THAT(paused, ElementsAre(false, false, true, true));
  EXPECT_THAT(TakeFaults(), ElementsAre("没有BGM>>silence", "没有音效>>silence"));
}

}  // namespace
}  // namespace piying
