/*
 * Answers each publisher request with a log line, and acts further only on rewarded videos. Such a
 * video becomes an intermission made from the template that the settings name; once it has been
 * sat out, the handler stored under the reward's id is called with that id. The handlers and the
 * current intermission belong to one global publisher.
 */
#include "engine/services/publisher.h"

#include <map>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/data/settings.h"
#include "engine/scene/template.h"
#include "engine/services/intermission.h"

namespace piying {
namespace {

class OfflinePublisher final : public Publisher {
 public:
  void ShowInterstitial(Interstitial variant) override {
    Log::Info("publisher: interstitial {}", variant == Interstitial::First ? 1 : 2);
  }
  // A reward costs the player here what it costs on a phone: the time of the video.
  void ShowRewardedVideo(const std::string& rewardId) override {
    Log::Info("publisher: rewarded video {}", rewardId);
    // Nothing here resets showing_: the guard relies on the Ref testing false once the
    // intermission is gone.
    if (showing_) return;
    const RewardedVideo& video = Settings::Get().rewardedVideo;
    if (video.intermission.empty()) {
      ReportFault("the settings name no intermission to show for a rewarded video");
      return;
    }
    showing_ = Template<Intermission>::Load(video.intermission).Instantiate();
    showing_->Begin(video.seconds, [this, rewardId] {
      Log::Info("publisher: rewarded video {} watched", rewardId);
      // Looked up only when the video ends, so a handler replaced while it ran is the one called.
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
  Ref<Intermission> showing_;
};

Global<OfflinePublisher> offline;

}  // namespace

Publisher& Publisher::Get() { return *offline; }

}  // namespace piying
