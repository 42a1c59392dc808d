/*
 * Turns button clicks, panel openings and timers into requests to the publisher for interstitials
 * and treasure boxes. The button and panel components ask from their engine callbacks through the
 * shared Interstitial helper, while PanelManager asks from a timed loop. PanelManager also
 * switches on its own panels and tips, and picks both by the one index Opentation, so changing
 * that index moves both.
 */
#include "ui/ad_hooks.h"

#include "engine/core/clock.h"
#include "engine/scene/loading.h"
#include "engine/services/publisher.h"

namespace piying {
namespace {

// Time after a box was shown before the next may be.
constexpr float kBoxRest = 120;
constexpr float kTipTime = 1.5f;

void Interstitial(Publisher::Interstitial variant = Publisher::Interstitial::Second) {
  Publisher::Get().ShowInterstitial(variant);
}

}  // namespace

void AddBox_Btn::OnEnable() {
  // The flag goes up before the button is looked for, so the lookup happens once in the
  // component's life.
  if (std::exchange(_listening, true)) return;
  if (const auto button = object().Get<Button>()) button->onClick.Add(this, [] { Interstitial(); });
}

void ShowAD_Btn::OnStart() {
  const auto variant = isWhiteAD ? Publisher::Interstitial::First : Publisher::Interstitial::Second;
  if (const auto button = object().Get<Button>())
    button->onClick.Add(this, [variant] { Interstitial(variant); });
}

void ShowAD_Panel::Describe(Fields& f) {
  f("ShowWhite", ShowWhite);
  f("ShowBox", ShowBox);
  f("WhenPanelClose", WhenPanelClose);
}

void ShowAD_Panel::OnEnable() {
  Interstitial();
  if (!ShowBox) return;
  // With ShowBox set, one opening makes three requests: the interstitial above, this one and the
  // treasure box.
  Interstitial();
  Publisher::Get().ShowTreasureBox();
}

void ShowAD_Panel::OnDisable() {
  if (WhenPanelClose) Interstitial();
}

void AddIconBtn::Expose(Operations& operations) {
  operations("StartGame", this, &AddIconBtn::StartGame);
}

void AddIconBtn::OnStart() {
  if (const auto button = object().Get<Button>()) button->onClick.Add(this, [] {});
  Ref<Button> privacy = PrivacyBtn;
  // A link that was not assigned is looked up by name under the parent. If that finds no button,
  // privacy stays null and nothing is hooked up.
  if (!privacy && object().Parent()) {
    if (const auto sibling = object().Parent()->Find("PrivacyPolicy"))
      privacy = sibling->Get<Button>();
  }
  if (privacy) privacy->onClick.Add(this, [] {});
}

void AddIconBtn::StartGame() { Scenes::LoadNext(); }

void PanelManager::Describe(Fields& f) {
  f("TreasureBoxPanel", TreasureBoxPanel);
  f("TipText", TipText);
  f("FirstShowTime", FirstShowTime);
  f("ThenShowTime", ThenShowTime);
  f("treasurerBoxCanShow", treasurerBoxCanShow);
  f("cantShowTime", cantShowTime);
  f("IsTimeBox", IsTimeBox);
  f("Opentation", Opentation);
}

void PanelManager::Expose(Operations& operations) {
  operations("ShowBoxHanler", this, &PanelManager::ShowBoxHanler);
}

void PanelManager::OnStart() {
  Opentation = 0;
  for (const auto& panel : TreasureBoxPanel) panel->SetActive(false);
  if (IsTimeBox) Start(OfferBoxes());
}

Routine PanelManager::OfferBoxes() {
  // With the defaults of 180 and 120, boxes are asked for 180, 300 and 420 seconds after the
  // start, and so on without end.
  co_await Seconds(static_cast<float>(FirstShowTime));
  for (;;) {
    Publisher::Get().ShowTreasureBox();
    co_await Seconds(static_cast<float>(ThenShowTime));
  }
}

void PanelManager::OnFrame() {
  if (treasurerBoxCanShow) return;
  cantShowTime += Clock::Delta();
  if (Clock::Reached(cantShowTime, kBoxRest)) treasurerBoxCanShow = true;
}

void PanelManager::ShowTipText(const std::string& str) {
  // An index outside the list drops the tip silently: with two texts, only 0 and 1 show one.
  if (Opentation < 0 || Opentation >= static_cast<int>(TipText.size())) return;
  const Ref<Text> tip = TipText[Opentation];
  tip->object().SetActive(true);
  tip->text = str;
  // HideTip gets the text itself, so a change of Opentation in the meantime can't make it clear
  // another one.
  Start(HideTip(tip));
}

Routine PanelManager::HideTip(Ref<Text> tip) {
  co_await Seconds(kTipTime);
  tip->text = "";
}

void PanelManager::ShowTreasureBox(bool isLoop) {
  if (Opentation < 0 || Opentation >= static_cast<int>(TreasureBoxPanel.size())) return;
  TreasureBoxPanel[Opentation]->SetActive(true);
  // The rest starts afresh with each box, or after the first only one would ever wait.
  if (isLoop && treasurerBoxCanShow) {
    treasurerBoxCanShow = false;
    cantShowTime = 0;
  }
}

void GameScene::OnStart() {
  Publisher::Get().HideLoadingPanel();
  Publisher::Get().SetLogCanvas(false);
}

}  // namespace piying
