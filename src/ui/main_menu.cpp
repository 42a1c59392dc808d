/*
 * Runs the title screen: its pages and settings, the applause, a card of authors that turns over,
 * and the help on the controls. At start UI_MainMenu puts the stored settings back, then wires its
 * buttons and the back keys. Its pages belong to the `_Ani_Btn` animator, whose current state
 * tells a toggle whether it is opening or closing. F_刷新UI brings the title in line with the save.
 * Leaving the game and wiping a save go through the save notice, which may ask first. The help is
 * also used by the pause screen, so its motion runs on unscaled time.
 */
#include "ui/main_menu.h"

#include "engine/animation/tween.h"
#include "engine/input/actions.h"
#include "engine/scene/delay.h"
#include "engine/services/application.h"
#include "engine/services/preferences.h"
#include "framework/extensions.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/input_manager.h"
#include "game/launcher.h"
#include "ui/save_notice.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

// Keys of the preference store.
constexpr const char* kMusicKey = "_Slider_音乐";
constexpr const char* kEffectsKey = "_Slider_音效";
constexpr const char* kFixedStickKey = "_Toggle_固定摇杆";
constexpr const char* kHelpUnreadKey = "没有点击过教学";

// The factor on the health of a hero whose player has applauded.
constexpr float kSupportBonus = 1.2f;

// The states of the pages' animator.
constexpr const char* kJourneysPage = "Journeys";
constexpr const char* kSettingsPage = "Settings";

// The settings' link that 收藏 opens.
constexpr const char* kVideoLink = "video";
// A control that the settings give no link to: its lacquer dull and its writing faint.
constexpr Color kDullLacquer{0.55f, 0.47f, 0.43f};
constexpr float kFaintWriting = 0.45f;
// An author without a link is credited in the apron's brass, as writing rather than a button.
constexpr Color kCreditBrass{0.886f, 0.659f, 0.22f};
// The thanks swells as it appears, so that the player sees what the applause earned.
constexpr float kThanksSwell = 1.3f;

void Click() { AudioManager::Instance()->F_Play_UISFX_点击(); }

// Reads the stored factor and compares it with 1.2 within a relative 1e-6. That allows a
// difference of about 0.0000012, some ten steps of a float near 1.2, so a tiny rounding error
// still counts as applauded while a factor of 1 does not.
bool HasApplauded() {
  const float factor = MyDataManager::Instance()->_已三连();
  Log::Error("GameManager._已三连<<{0}", factor);
  return std::abs(factor - kSupportBonus) < 1e-6f * kSupportBonus;
}

// `from` is switched off at once, and `to` starts from nothing and takes 0.2 seconds to appear.
// Being unscaled, the fade does not depend on the time scale.
void CrossFade(const Ref<CanvasGroup>& from, const Ref<CanvasGroup>& to) {
  to->object().SetActive(true);
  from->object().SetActive(false);
  to->alpha = 0;
  from->alpha = 1;
  FadeTo(to, 1, 0.2f).Unscaled();
  FadeTo(from, 0, 0.2f).Unscaled();
}

// Not offered: it takes no press, and arrows pass it by.
void ShowWithoutLink(Button& button) {
  button.interactable = false;
  button.object().Get<Image>()->color = kDullLacquer;
  SetAlpha(button.object().Find("Label")->Get<Text>(), kFaintWriting);
}

}  // namespace

void UI_MainMenu::Describe(Fields& f) {
  f("_CG_三连成功文本提示", _CG_三连成功文本提示, kRequired);
  f("_Ani", _Ani, kRequired);
  f("_Ani_Btn", _Ani_Btn, kRequired);
  f("_Btn_开始游戏", _Btn_开始游戏, kRequired);
  f("_Btn_载入游戏", _Btn_载入游戏, kRequired);
  f("_Btn_新的轮回", _Btn_新的轮回, kRequired);
  f("_Btn_再入轮回", _Btn_再入轮回, kRequired);
  f("_Btn_再入轮回_白字", _Btn_再入轮回_白字, kRequired);
  f("_Btn_再入轮回_黑字", _Btn_再入轮回_黑字, kRequired);
  f("_Btn_调息休整", _Btn_调息休整, kRequired);
  f("_Btn_退出游戏", _Btn_退出游戏, kRequired);
  f("_Btn_点赞", _Btn_点赞, kRequired);
  f("_Btn_投币", _Btn_投币, kRequired);
  f("_Btn_收藏", _Btn_收藏, kRequired);
  f("_Slider_音乐", _Slider_音乐, kRequired);
  f("_Slider_音效", _Slider_音效, kRequired);
  f("_Toggle_固定摇杆", _Toggle_固定摇杆, kRequired);
  f("_GO_Zentiq", _GO_Zentiq, kRequired);
}

void UI_MainMenu::Expose(Operations& operations) {
  operations("Continue", this, &UI_MainMenu::Continue);
  operations("ClosePage", this, &UI_MainMenu::ClosePage);
  operations("F_TTT", this, &UI_MainMenu::F_TTT);
}

void UI_MainMenu::OnStart() {
  RestoreSettings();
  WireButtons();
  const Ref<MyInputManager> input = MyInputManager::Instance();
  input->_Key_Down_ESC.Add(this, &UI_MainMenu::Back);
  // The roll key closes things as Esc does. It is pressed in play too, which is why Back first
  // checks that the title is up.
  input->_Key_Down_翻滚.Add(this, &UI_MainMenu::Back);
  if (HasApplauded()) {
    ShowApplauded();
  } else {
    // Invisible until F_三连 fades it in.
    _CG_三连成功文本提示->alpha = 0;
  }
  // Dulled rather than hidden: the row of three fills as one when the player applauds.
  if (!Application::HasLink(kVideoLink)) ShowWithoutLink(*_Btn_收藏);
  if (Lunch::_修改_L) {
    for (const auto& button : {_Btn_点赞, _Btn_投币, _Btn_收藏, _Btn_退出游戏})
      button->object().SetActive(false);
  }
}

// The sliders get their listeners before their stored amounts, so that a change made by SetAmount
// reaches the audio sources. A missing amount counts as 1, full volume.
void UI_MainMenu::RestoreSettings() {
  _Slider_音乐->onChange.Add(
      this, [](float volume) { AudioManager::Instance()->_AudioS_BGM->SetVolume(volume); });
  // One slider drives two sources, the sounds of the interface and those of the game.
  _Slider_音效->onChange.Add(this, [](float volume) {
    AudioManager::Instance()->_AudioS_UISFX->SetVolume(volume);
    AudioManager::Instance()->_AudioS_SFX->SetVolume(volume);
  });
  _Slider_音乐->SetAmount(Preferences::GetFloat(kMusicKey, 1));
  _Slider_音效->SetAmount(Preferences::GetFloat(kEffectsKey, 1));

  // The toggle goes the other way round: it is set first, the stick type is then passed on by
  // hand, and the listener comes last. The type is thus applied even if the toggle did not change,
  // and restoring does not apply it twice.
  _Toggle_固定摇杆->SetOn(Preferences::GetInt(kFixedStickKey) == 1);
  UIManager::Instance()->F_设置摇杆类型(_Toggle_固定摇杆->On());
  _Toggle_固定摇杆->onChange.Add(UIManager::Instance(), &UIManager::F_设置摇杆类型);
}

// Called by ToggleSettings alone. A moved slider is heard at once, but its amount is written when
// the page is next toggled.
void UI_MainMenu::StoreSettings() const {
  Preferences::SetFloat(kMusicKey, _Slider_音乐->Amount());
  Preferences::SetFloat(kEffectsKey, _Slider_音效->Amount());
  Preferences::SetInt(kFixedStickKey, _Toggle_固定摇杆->On() ? 1 : 0);
  Preferences::Flush();
}

void UI_MainMenu::WireButtons() {
  _Btn_开始游戏->onClick.Add(this, &UI_MainMenu::Continue);
  _Btn_再入轮回->onClick.Add(this, [this] {
    // The flag starts out false and is set by F_刷新UI, so a press before the first refresh does
    // nothing.
    if (!_启动再入轮回) return;
    UIManager::Instance()->F_再入轮回();
    Click();
  });
  _Btn_新的轮回->onClick.Add(this, &UI_MainMenu::AskForANewGame);
  _Btn_载入游戏->onClick.Add(this, &UI_MainMenu::ToggleJourneys);
  _Btn_调息休整->onClick.Add(this, &UI_MainMenu::ToggleSettings);
  // Both buttons earn the same single reward; whichever is pressed first gives it.
  _Btn_点赞->onClick.Add(this, &UI_MainMenu::F_三连);
  _Btn_投币->onClick.Add(this, &UI_MainMenu::F_三连);
  _Btn_收藏->onClick.Add(this, [] { Application::OpenLink(kVideoLink); });
  // AskBeforeLeaving returns false when the last save was written, and the game quits here. When
  // it returns true a question is up, and leaving is left to its answer, which calls Quit through
  // the handler.
  _Btn_退出游戏->onClick.Add(this, [this] {
    if (Lunch::_Zentiq) {
      _GO_Zentiq->SetActive(true);
    } else if (!UIManager::Instance()->Notice().AskBeforeLeaving({this, &UI_MainMenu::Quit})) {
      Quit();
    }
  });
}

// The page that a button opens takes the selection, so that arrows and Enter go on there; closing
// it gives the selection back to that button.
void UI_MainMenu::ToggleJourneys() {
  Click();
  // Read before the trigger, which sets the animator moving. Any state but this page's own counts
  // as opening, so a press while the settings are up also opens the journeys.
  const bool opening = _Ani_Btn->State() != kJourneysPage;
  _Ani_Btn->SetTrigger("切换载入游戏");
  // Looked up by its path in the scene. If the object is not found, the selection falls back to
  // the page's own button.
  const Ref<Object> continues = object().Find("Pages/Journeys/Continue");
  Interface::Select(opening && continues ? continues : &_Btn_载入游戏->object());
}

void UI_MainMenu::ToggleSettings() {
  Click();
  const bool opening = _Ani_Btn->State() != kSettingsPage;
  _Ani_Btn->SetTrigger("切换调息休整");
  Interface::Select(opening ? &_Slider_音乐->object() : &_Btn_调息休整->object());
  // Runs on opening as well as on closing; the write on opening merely stores the current values
  // again.
  StoreSettings();
}

// Esc, or the pad's back, closes what is open over the title as its own button would.
void UI_MainMenu::Back() {
  const Ref<UIManager> screens = UIManager::Instance();
  // Elsewhere than on the title these keys belong to the game, and while the notice asks,
  // SaveNotice::OnFrame takes Esc as the answer to stay.
  if (screens->_当前状态_只读 != Enum_UIState::默认主页 || screens->Notice().Asking()) return;
  // At most one thing closes per press, the settings being tried first, then the journeys, then
  // the help. With nothing open the press has no effect.
  const Ref<UI_MainMenu_教学> help = object().GetInChildren<UI_MainMenu_教学>();
  if (_Ani_Btn->State() == kSettingsPage) {
    ToggleSettings();
  } else if (_Ani_Btn->State() == kJourneysPage) {
    ToggleJourneys();
  } else if (help && help->IsOpen()) {
    Click();
    help->Close();
    Interface::Select(&help->Opener()->object());
  }
}

void UI_MainMenu::Continue() {
  UIManager::Instance()->开始游戏();
  Click();
}

void UI_MainMenu::Quit() { Application::Quit(); }

// A new game wipes the save, so a player who has one is asked first.
void UI_MainMenu::AskForANewGame() {
  // NewGame plays its own click, so this path leaves before the one below.
  if (!Preferences::Has(MyDataManager::_PlayerData_Key)) return NewGame();
  Click();
  UIManager::Instance()->Notice().Ask(
      "抹去存档，从头唱起？",
      "新的轮回会抹去现有存档：等级、修行、法术与精魄，\n一路打下的妖王和开过的宝箱，都不再留存。",
      "取消", "抹去重来", {this, &UI_MainMenu::NewGame});
}

void UI_MainMenu::NewGame() {
  UIManager::Instance()->F_新的轮回();
  Click();
}

// Plays the resting state directly instead of setting a trigger, so it works from whichever page
// is open. Unlike the toggles it makes no sound, stores nothing and leaves the selection alone.
void UI_MainMenu::ClosePage() { _Ani_Btn->Play("默认", 0); }

// Call this when the title comes up or the save has changed: it closes the page, opens or bars
// 再入轮回 and words its caption. The selection follows 0.33 seconds later through F_TTT.
void UI_MainMenu::F_刷新UI() {
  Delay::Call(0.33f, {this, &UI_MainMenu::F_TTT});
  ClosePage();

  const Ref<MyDataManager> data = MyDataManager::Instance();
  // Another cycle is offered only once the boss named by the launcher is beaten. The flag, the
  // button's state and the white caption's alpha must agree, so all three are set from this one
  // answer.
  _启动再入轮回 = data->F_判断Boss是否已经击败(static_cast<int>(*Lunch::_Enemy_再入轮回Boss));
  _Btn_再入轮回->interactable = _启动再入轮回;
  SetAlpha(_Btn_再入轮回_白字, _启动再入轮回 ? 1 : 0.3f);
  // The caption names the cycle to come: with `_周目` at 1 it reads "2周目". Both texts carry it, so
  // they must change together.
  _Btn_再入轮回_白字->text = _Btn_再入轮回_黑字->text =
      Format("{0}周目", data->_Data_SL()._周目 + 1);
}

void UI_MainMenu::F_TTT() { Interface::Select(&_Btn_开始游戏->object()); }

// Gives the bonus once, then plays the thanks. The gold fills for one second and fades for half a
// second; the thanks waits out that first second, then appears while shrinking from 1.3 to 1. At
// 1.5 seconds ShowApplauded relabels the buttons.
void UI_MainMenu::F_三连() {
  if (HasApplauded()) return;
  AudioManager::Instance()->F_Play_UISFX_三连();
  // Stored before the animation starts, so a second press during it already stops at the check
  // above.
  MyDataManager::Instance()->_已三连(kSupportBonus);

  for (const auto& button : {_Btn_点赞, _Btn_投币, _Btn_收藏}) {
    // The gold picture must be the button's first child; reordering the children in the scene
    // would break this.
    const Ref<Image> gold = button->object().Children().at(0)->Get<Image>();
    Sequence().Append(FillTo(gold, 1, 1).Eased(Ease::Linear)).Append(FadeTo(gold, 0, 0.5f));
  }
  Object& thanks = _CG_三连成功文本提示->object();
  thanks.SetLocalScale({kThanksSwell, kThanksSwell});
  Sequence()
      .Hold(1)
      .Append(FadeTo(_CG_三连成功文本提示, 1, 0.5f))
      .Join(ScaleTo(&thanks, {1, 1}, 0.5f))
      .Then({this, &UI_MainMenu::ShowApplauded});
}

// Applauding again earns nothing more, and the two buttons say that it was done.
void UI_MainMenu::ShowApplauded() {
  // 收藏 is left out, since it still opens its link. The other two stay pressable, and F_三连 ignores
  // the press.
  for (const auto& [button, done] : {std::pair(_Btn_点赞, "已喝彩"), {_Btn_投币, "已打赏"}}) {
    button->object().Find("Label")->Get<Text>()->text = done;
    button->object().Get<Image>()->color = kDullLacquer;
  }
}

void UI_MainMenu_作者::Describe(Fields& f) {
  f("_Btn_Aldrew", _Btn_Aldrew, kRequired);
  f("_Btn_Velmira", _Btn_Velmira, kRequired);
  f("_Btn_Link_Aldrew", _Btn_Link_Aldrew, kRequired);
  f("_Btn_Link_Velmira", _Btn_Link_Velmira, kRequired);
  f("_CG_文字Btn", _CG_文字Btn, kRequired);
  f("_CG_跳转Btn", _CG_跳转Btn, kRequired);
  f("_Tsf_文字Btn", _Tsf_文字Btn, kRequired);
  f("_Tsf_跳转Btn", _Tsf_跳转Btn, kRequired);
  f("_Speed", _Speed);
}

void UI_MainMenu_作者::Expose(Operations& operations) {
  operations("F_隐藏_Link", this, &UI_MainMenu_作者::F_隐藏_Link);
}

// Begins with the names facing the player and the links squeezed to no width, which matches
// `_IsCanSee` being false. The sides are hidden by width and usability, so both keep an alpha of
// 1.
void UI_MainMenu_作者::OnStart() {
  _Tsf_文字Btn->SetLocalScale({1, 1});
  _Tsf_跳转Btn->SetLocalScale({0, 1});
  _CG_文字Btn->alpha = _CG_跳转Btn->alpha = 1;
  _CG_文字Btn->SetUsable(true);
  _CG_跳转Btn->SetUsable(false);
  WireAuthor("Aldrew", _Btn_Aldrew, _Btn_Link_Aldrew);
  WireAuthor("Velmira", _Btn_Velmira, _Btn_Link_Velmira);
}

// An author without a link is named all the same, but the name does not turn over to nothing.
void UI_MainMenu_作者::WireAuthor(const std::string& name, const Ref<Button>& button,
                                  const Ref<Button>& link) {
  if (!Application::HasLink(name)) {
    button->interactable = false;
    button->object().Get<Image>()->SetEnabled(false);
    const Ref<Text> label = button->object().Find("Label")->Get<Text>();
    label->color = kCreditBrass;
    label->style.bold = false;
    return;
  }
  // `name` is captured by copy because the parameter refers to a string that lives only for the
  // call in OnStart, while the press comes much later.
  button->onClick.Add(this, [this, name, link] {
    F_显示_Link();
    Log::Error(name);
    // The link side still has no width when this runs, so the change of buttons is not seen.
    for (const auto& each : {_Btn_Link_Aldrew, _Btn_Link_Velmira})
      each->object().SetActive(each == link);
  });
  link->onClick.Add(this, [name] {
    Application::OpenLink(name);
    Log::Error("_Btn_Link_{0}", name);
  });
}

// Shows the links unless they already face the player or the card is turning.
void UI_MainMenu_作者::F_显示_Link() {
  if (!_IsTween && !_IsCanSee) Start(Flip(_CG_文字Btn, _Tsf_文字Btn, _CG_跳转Btn, _Tsf_跳转Btn));
}

void UI_MainMenu_作者::F_隐藏_Link() {
  if (!_IsTween && _IsCanSee) Start(Flip(_CG_跳转Btn, _Tsf_跳转Btn, _CG_文字Btn, _Tsf_文字Btn));
}

Routine UI_MainMenu_作者::Flip(Ref<CanvasGroup> from, Ref<Object> fromSide, Ref<CanvasGroup> to,
                               Ref<Object> toSide) {
  _IsTween = true;
  // The old side stops taking presses before the turn and the new one starts after it, so neither
  // can be pressed halfway.
  from->SetUsable(false);
  ScaleTo(fromSide, {0, 1}, _Speed).Unscaled();
  // Real seconds, to keep step with the unscaled tweens.
  co_await RealSeconds(_Speed);
  ScaleTo(toSide, {1, 1}, _Speed).Unscaled();
  co_await RealSeconds(_Speed);
  to->SetUsable(true);
  _IsTween = false;
  _IsCanSee = !_IsCanSee;

  // The selection turns over with the card.
  if (const Ref<Object> selected = Interface::Selected();
      selected && selected->Parent() == fromSide)
    Interface::Select(&toSide->GetInChildren<Button>()->object());
}

void UI_MainMenu_作者::OnFrame() {
  // A press beside the interface turns the card back. With the names showing, F_隐藏_Link does
  // nothing.
  if (Controls::PressedThisFrame("mouse/left") && !Interface::PointerOver()) F_隐藏_Link();
}

void UI_MainMenu_教学::Describe(Fields& f) {
  f("_Btn_教学", _Btn_教学, kRequired);
  f("_CG_教学内容", _CG_教学内容, kRequired);
  f("_Img_键盘", _Img_键盘, kRequired);
  f("_Img_手柄", _Img_手柄, kRequired);
  f("_Tsf_问号", _Tsf_问号);
}

void UI_MainMenu_教学::Expose(Operations& operations) {
  operations("Close", this, &UI_MainMenu_教学::Close);
}

void UI_MainMenu_教学::OnCreate() {
  // 1 means not yet opened, and so does a missing key. The value is static, so the title's help
  // and the pause screen's share it.
  _没有点击过教学 = Preferences::GetInt(kHelpUnreadKey, 1);
  if (_Tsf_问号 && _没有点击过教学 == 1) ScaleTo(_Tsf_问号, {1.5f, 1.5f}, 0.7f).Yoyo().Unscaled();
}

// Folds the help whenever the object is enabled, so that `_IsLook` agrees with what is seen even
// if it was switched off while open.
void UI_MainMenu_教学::OnEnable() {
  _CG_教学内容->alpha = 0;
  _CG_教学内容->blocksPointer = false;
  _CG_教学内容->object().SetLocalScale({});
  _IsLook = false;
}

void UI_MainMenu_教学::OnStart() {
  _Img_键盘->object().SetActive(!Lunch::_修改_L);
  _Img_手柄->object().SetActive(false);
  _Btn_教学->onClick.Add(this, &UI_MainMenu_教学::ToggleContent);
  const Ref<MyInputManager> input = MyInputManager::Instance();
  input->_Key_Down_Any键盘.Add(this, [this] { CrossFade(_Img_手柄, _Img_键盘); });
  input->_Key_Down_Any手柄.Add(this, [this] { CrossFade(_Img_键盘, _Img_手柄); });
}

void UI_MainMenu_教学::ToggleContent() {
  // Only the first press writes to the store; later ones find 0 here.
  if (_没有点击过教学 == 1) {
    _没有点击过教学 = 0;
    Preferences::SetInt(kHelpUnreadKey, 0);
    Preferences::Flush();
  }
  if (_Tsf_问号) {
    // The pulse must end before the size is set back, or it would go on changing it.
    KillTweens(_Tsf_问号);
    _Tsf_问号->SetLocalScale({1, 1});
  }

  _IsLook = !_IsLook;
  const float shown = _IsLook ? 1 : 0;
  FadeTo(_CG_教学内容, shown, 0.25f).Unscaled();
  ScaleTo(&_CG_教学内容->object(), {shown, shown}, 0.25f).Unscaled();
}

// Does nothing when folded, so callers need not check; a bare toggle would open it instead.
void UI_MainMenu_教学::Close() {
  if (_IsLook) ToggleContent();
}

}  // namespace piying
