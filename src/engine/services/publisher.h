// The publisher's advertising and compliance services. The only implementation is offline: it logs
// each request, and shows a rewarded video as an intermission of its own (the settings'
// "rewardedVideo"), which calls back with the reward's id only if the player sits it out. Nothing
// touches the network.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace piying {

class Publisher {
 public:
  enum class Interstitial { First, Second };

  static Publisher& Get();
  virtual ~Publisher() = default;

  virtual void ShowInterstitial(Interstitial variant) = 0;
  // Does nothing while a video is showing.
  virtual void ShowRewardedVideo(const std::string& rewardId) = 0;
  virtual void ShowTreasureBox() = 0;
  virtual void HideLoadingPanel() = 0;
  virtual void SetLogCanvas(bool shown) = 0;

  // One handler for each reward id, called with that id when its video has been watched.
  virtual void SetRewardHandler(const std::string& rewardId,
                                Handler<const std::string&> handler) = 0;
  virtual void RemoveRewardHandler(const std::string& rewardId) = 0;
};

}  // namespace piying
