#include "engine/services/publisher.h"

#include <map>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/loading.h"

namespace piying {
namespace {

class OfflinePublisher final : public Publisher {
 public:
  void ShowInterstitial(Interstitial variant) override {
    Log::Info("publisher: interstitial {}", variant == Interstitial::First ? 1 : 2);
  }
  void ShowRewardedVideo(const std::string& rewardId) override {
    Log::Info("publisher: rewarded video {}", rewardId);
    QueueLoad([this, rewardId] {
      const auto handler = handlers_[rewardId];  // a copy: it may remove itself
      handler(rewardId);
    });
  }
  void ShowTreasureBox() override { Log::Info("publisher: treasure box"); }
  void HideLoadingPanel() override { Log::Info("publisher: hide the loading panel"); }
  void SetLogCanvas(bool shown) override { Log::Info("publisher: log canvas {}", shown); }

  void SetRewardHandler(const std::string& rewardId, Handler<const std::string&> handler) override {
    handlers_[rewardId] = std::move(handler);
  }
  void RemoveRewardHandler(const std::string& rewardId) override { handlers_.erase(rewardId); }

 private:
  std::map<std::string, Handler<const std::string&>> handlers_;
};

Global<OfflinePublisher> offline;

}  // namespace

Publisher& Publisher::Get() { return *offline; }

}  // namespace piying
