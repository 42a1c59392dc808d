// Small pieces that templates carry to reach the publisher's advertising and compliance services.
#pragma once

#include "engine/canvas/controls.h"

namespace piying {

// A click of its button asks for an interstitial advertisement.
class AddBox_Btn final : public Component {
 private:
  void OnEnable() override;
  // Enabling it again must not make one click ask twice.
  bool _listening = false;
};

class ShowAD_Btn final : public Component {
 public:
  void Describe(Fields& f) override { f("isWhiteAD", isWhiteAD); }

 private:
  void OnStart() override;
  bool isWhiteAD = false;
};

// Asks for advertisements as its panel opens and, if told to, as it closes.
class ShowAD_Panel final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool ShowWhite = false, ShowBox = false, WhenPanelClose = false;
};

// The start page's button and its privacy link, both left to the publisher's own handling.
class AddIconBtn final : public Component {
 public:
  void Describe(Fields& f) override { f("PrivacyBtn", PrivacyBtn); }
  void Expose(Operations& operations) override;
  void StartGame();

 private:
  void OnStart() override;
  Ref<Button> PrivacyBtn;
};

// Offers a treasure box now and then, and keeps the panels and tips that go with it.
class PanelManager final : public Component {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void ShowTipText(const std::string& str);
  void ShowTreasureBox(bool isLoop);
  void ShowBoxHanler() { ShowTreasureBox(false); }

  std::vector<Ref<Object>> TreasureBoxPanel;
  std::vector<Ref<Text>> TipText;
  int FirstShowTime = 180, ThenShowTime = 120;
  bool treasurerBoxCanShow = true;
  float cantShowTime = 0;
  bool IsTimeBox = false;
  int Opentation = 0;

 private:
  void OnCreate() override { object().KeepAcrossScenes(); }
  void OnStart() override;
  void OnFrame() override;
  Routine OfferBoxes();
  Routine HideTip(Ref<Text> tip);
};

// Tells the compliance service that the game has come up.
class GameScene final : public Component {
 private:
  void OnStart() override;
};

}  // namespace piying
