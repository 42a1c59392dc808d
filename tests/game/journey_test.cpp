// One whole sitting by each kind of device: the title, a new game, the first dialogue, a combo, on
// into the second map, pause, home and quit. At the next start the save must still be there.
#include "engine/canvas/controls.h"
#include "game/map_controller.h"
#include "platform/devices.h"
#include "player/player_controller.h"
#include "support/game_fixture.h"
#include "support/virtual_display.h"
#include "ui/hud.h"
#include "ui/main_menu.h"
#include "ui/pause_screen.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

using testing::Contains;

constexpr int kTutorial = static_cast<int>(Enum_对话::场景1教程);

Vec2 MiddleOf(const Object& object) { return object.ToWorld()(object.Bounds().Center()); }

// As a fraction of the screen, y down.
Vec2 OnScreen(Vec2 point) { return {point.x / kCanvas.size.x, 1 - point.y / kCanvas.size.y}; }

Ref<Button> ButtonThatSays(std::string_view label, const Object& screen = WorldRoot()) {
  for (const auto& text : screen.GetAllInChildren<Text>()) {
    if (text->text != label) continue;
    if (const auto button = text->object().GetInParents<Button>()) return button;
  }
  throw std::runtime_error(Format("no button says {}", label));
}

// Without a window, but from the events that SDL would deliver.
class Journey : public GameTest {
 protected:
  virtual void Choose(std::string_view label) = 0;
  virtual void Confirm() = 0;
  virtual void WalkRight(bool held) = 0;
  virtual void Strike() = 0;
  virtual void Pause() = 0;

  void Send(const SDL_Event& event) {
    for (DeviceEvent& translated : platform::Translate(event, {1280, 720}))
      engine->Post(std::move(translated));
    Step();
  }

  void Travel() {
    options.dataFolder = home_.path();
    Reboot();
    BootToTitle();
    RunFor(1);
    Choose("载入游戏");
    Choose("新的轮回");
    WaitForPlay();

    WalkRight(true);
    WaitFor(Enum_UIState::对话界面);
    Repeat("the dialogue's end", &Journey::Confirm,
           [] { return Showing(Enum_UIState::游戏主界面); });

    // The stick is still held, and must go on working after the other thumb has come and gone.
    using enum Player_StateName_Type;
    for (const auto blow : {轻棍1, 轻棍2, 轻棍3}) {
      Repeat(NameOf(blow), &Journey::Strike, [&] { return hero()->_FSM.currStateName == blow; });
    }
    WaitUntil("the second map", [] { return map()->_MapID() == 102; });
    WalkRight(false);
    WaitForPlay();

    Pause();
    WaitFor(Enum_UIState::游戏暂停界面);
    Choose("改日再战");
    WaitFor(Enum_UIState::默认主页);
    RunFor(1);
    Choose("退出游戏");
    EXPECT_TRUE(engine->QuitRequested());

    Reboot();
    BootToTitle();
    EXPECT_THAT(record()._List_对话类型_ID_已完成, Contains(kTutorial));
    EXPECT_GT(record()._该存档游玩时间, 1);
  }

 private:
  static bool Showing(Enum_UIState screen) {
    return UIManager::Instance()->_FSM.currStateName == screen;
  }
  void WaitFor(Enum_UIState screen) {
    WaitUntil(
        NameOf(screen), [&] { return Showing(screen); }, 20);
    RunFor(0.25f);
  }
  void Repeat(const std::string& goal, void (Journey::*act)(), const std::function<bool()>& done) {
    for (int presses = 0; !done(); ++presses) {
      if (presses == 2000) throw std::runtime_error("no number of presses led to " + goal);
      (this->*act)();
    }
  }

  TemporaryFolder home_;
};

class GamepadJourney : public Journey {
  void Push(SDL_GameControllerButton button) {
    for (const auto type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
      SDL_Event event{.type = type};
      event.cbutton.button = button;
      Send(event);
    }
  }

  // Steers by eye: across first, then up or down.
  void Choose(std::string_view label) override {
    const Ref<Object> goal = &ButtonThatSays(label)->object();
    for (int moves = 0; moves < 8 && Interface::Selected() != goal; ++moves) {
      const Vec2 way = MiddleOf(*goal) - MiddleOf(*Interface::Selected());
      if (std::abs(way.x) > goal->Bounds().size.x / 2) {
        Push(way.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT);
      } else {
        Push(way.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
      }
    }
    ASSERT_EQ(Interface::Selected()->Path(), goal->Path());
    Confirm();
    RunFor(0.25f);
  }
  void Confirm() override { Push(SDL_CONTROLLER_BUTTON_A); }
  void Strike() override { Push(SDL_CONTROLLER_BUTTON_X); }
  void Pause() override { Push(SDL_CONTROLLER_BUTTON_START); }
  void WalkRight(bool held) override {
    SDL_Event event{.type = SDL_CONTROLLERAXISMOTION};
    event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    event.caxis.value = held ? SDL_JOYSTICK_AXIS_MAX : 0;
    Send(event);
  }
};

class TouchJourney : public Journey {
 protected:
  TouchJourney() { options.options["layout"] = "touch"; }

 private:
  enum Thumb { kLeft = 1, kRight };

  void Finger(SDL_EventType type, Thumb thumb, Vec2 point) {
    SDL_Event event{.type = type};
    event.tfinger.fingerId = thumb;
    event.tfinger.x = OnScreen(point).x;
    event.tfinger.y = OnScreen(point).y;
    Send(event);
  }
  void Touch(Vec2 point) {
    for (const auto type : {SDL_FINGERDOWN, SDL_FINGERUP}) Finger(type, kRight, point);
  }

  void Choose(std::string_view label) override {
    Touch(MiddleOf(ButtonThatSays(label)->object()));
    RunFor(0.25f);
  }
  void Confirm() override { Touch(kCanvas.At({0.6f, 0.6f})); }
  void Strike() override {
    Touch(MiddleOf(FindInWorld<UI_InGame_Main>()->_MyBtn_轻攻击->object()));
  }
  void Pause() override { Touch(MiddleOf(FindInWorld<UI_InGame_Main>()->_Btn_暂停游戏->object())); }
  void WalkRight(bool held) override {
    constexpr Vec2 kRest{300, 300}, kPushed{600, 300};
    if (held) Finger(SDL_FINGERDOWN, kLeft, kRest);
    Finger(held ? SDL_FINGERMOTION : SDL_FINGERUP, kLeft, kPushed);
  }
};

TEST_F(GamepadJourney, FromTheTitleToTheSecondMapAndHome) { Travel(); }
TEST_F(TouchJourney, FromTheTitleToTheSecondMapAndHome) { Travel(); }

// The program itself, in a window. However slowly it runs, each step waits for what the log or the
// screen says of the last. The game in this process only tells where the buttons are.
class KeyboardJourney : public GameTest {
 protected:
  KeyboardJourney() { BootToTitle(); }

  void Launch() {
    program = &display.Run({Program("piying"), "--log", "--data-dir", home_.path()});
    read_ = 0;
  }

  // Waits for a line that comes after the last one waited for, pressing `keys` meanwhile.
  void Await(std::string_view line, const std::vector<std::string>& keys = {}) {
    size_t at = std::string::npos;
    const auto said = [&] {
      at = program->Output().find(line, read_);
      if (at != std::string::npos || !program->Running()) return true;
      for (const std::string& key : keys) display.Tap(key);
      return false;
    };
    if (!Eventually(said, kPatience) || at == std::string::npos) GiveUp(line);
    read_ = at + line.size();
  }

  // The hero answers a spell that he does not know only while he may act.
  void AwaitPlay() { Await("定身术在冷却 或 未解锁", {"1"}); }

  // Goes down a menu from its first button to its last, and presses that.
  template <class Menu>
  void Choose(const std::vector<std::string_view>& labels) {
    for (const std::string_view label : labels) {
      const auto button = ButtonThatSays(label, FindInWorld<Menu>()->object());
      if (!Eventually([&] { return PointedAt(*button); }, kPatience)) GiveUp(label);
      display.Tap(label == labels.back() ? "Return" : "Down");
    }
  }

  VirtualDisplay display{kScreen};
  Process* program = nullptr;

 private:
  static constexpr Vec2i kScreen{1280, 720};
  static constexpr float kPatience = 180;

  // Whether the brass arrow is beside a button.
  bool PointedAt(const Button& button) const {
    constexpr std::uint32_t kBrass = 0xffd060;
    const Vec2 arrow = OnScreen(MiddleOf(*button.object().Find("Pointer")));
    const Vec2i upperHalf{RoundToInt(arrow.x * kScreen.x), RoundToInt(arrow.y * kScreen.y) - 2};
    return PixelAt(display.Screen(), upperHalf) == kBrass;
  }
  [[noreturn]] void GiveUp(std::string_view goal) const {
    throw std::runtime_error(Format("waited in vain for {}:\n{}", goal, program->Output()));
  }

  TemporaryFolder home_;
  size_t read_ = 0;
};

TEST_F(KeyboardJourney, FromTheTitleToTheSecondMapAndHome) {
  Launch();
  Choose<UI_MainMenu>({"开始游戏"});
  AwaitPlay();

  display.Press("d");
  Await("触发对话>>场景1教程");
  display.Release("d");
  Await("对话类型>>场景1教程", {"space"});
  // The spirit key says this only in the middle of a light blow.
  for (int blow = 0; blow < 3; ++blow) Await("尝试释放>>>>>精魄", {"j", "f"});

  display.Press("d");
  Await("UIState_切换地图<<OnExit");
  display.Release("d");
  AwaitPlay();

  display.Tap("Escape");
  Choose<UI_InGame_Pause>({"继续游戏", "操作说明", "改日再战"});
  Choose<UI_MainMenu>({"开始游戏", "载入游戏", "调息休整", "退出游戏"});
  ASSERT_EQ(program->ExitCode(), 0) << program->Output();
  EXPECT_THAT(program->Output(), testing::Not(testing::HasSubstr("fault: ")));

  Launch();
  Choose<UI_MainMenu>({"开始游戏"});
  Await("对话是否触发过<<场景1教程<<true");
  AwaitPlay();
  EXPECT_EQ(program->Quit(), 0);
}

}  // namespace
}  // namespace piying
