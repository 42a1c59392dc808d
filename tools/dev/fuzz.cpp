// Plays the game badly for as long as it is asked to: keys, pad buttons and touches at random, from
// saves all over the game, with pauses, deaths, lost focus, unplugged pads and returns to the title
// at the worst moments. Every so often the noise stops and plain play must win the game back. A run
// is a row of episodes, each a fresh boot from a save of its own, so that any one of them can be
// played again alone.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <random>
#include <set>

#include "dev/autoplay/fighter.h"
#include "dev/autoplay/hands.h"
#include "dev/autoplay/navigator.h"
#include "dev/commands.h"
#include "enemy/enemy_ai.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/services/intermission.h"
#include "engine/services/preferences.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/map_controller.h"
#include "game/map_manager.h"
#include "game/tables.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "ui/levelling_screen.h"
#include "ui/main_menu.h"
#include "ui/pause_screen.h"
#include "ui/ui_manager.h"

namespace piying::dev {
namespace {

constexpr int kFramesPerMinute = 60 * 60;
// An episode's length, and the time between the calms in which plain play must come back.
constexpr int kShortestEpisode = 2 * kFramesPerMinute, kLongestEpisode = 6 * kFramesPerMinute;
constexpr int kShortestNoise = 40 * 60, kLongestNoise = 120 * 60;
// Long enough for a dialogue, a death, a boss's entrance or a ride on a cloud to end.
constexpr int kFramesToRecover = 120 * 60;
// How far the stick must move the hero for him to count as under control again.
constexpr float kMoved = 0.3f;
// How far past a wall's inner face he may stand: the face, not his middle, meets his body.
constexpr float kWallSlack = 0.5f;
constexpr int kFramesBetweenSanityWalks = 6;
constexpr int kFinger = 2, kFingers = 3;

// Every control the game binds, as the devices name them.
const char* const kPadButtons[] = {"south",
                                   "east",
                                   "west",
                                   "north",
                                   "start",
                                   "select",
                                   "leftShoulder",
                                   "rightShoulder",
                                   "leftTrigger",
                                   "rightTrigger",
                                   "dpad/up",
                                   "dpad/down",
                                   "dpad/left",
                                   "dpad/right",
                                   "rightStick/up",
                                   "rightStick/down",
                                   "rightStick/left",
                                   "rightStick/right"};
// Those that play rather than leave it; "select" goes back to the title.
const char* const kPadFighting[] = {"west", "west",          "west",        "north",
                                    "east", "south",         "leftTrigger", "leftShoulder",
                                    "west", "rightShoulder", "dpad/up",     "rightTrigger"};
const char* const kPadMenus[] = {"dpad/up", "dpad/down", "dpad/left", "dpad/right", "south",
                                 "east",    "start",     "dpad/left", "dpad/down"};
const char* const kKeys[] = {"w",      "a",     "s",     "d",         "up", "down", "left", "right",
                             "j",      "k",     "l",     "i",         "o",  "r",    "e",    "1",
                             "2",      "3",     "4",     "f",         "g",  "u",    "tab",  "v",
                             "escape", "enter", "space", "backspace", "q",  "z"};
const char* const kSpellFaces[] = {"west", "north", "south", "east"};

// A stored record as a player of this chapter, standing at this shrine, could have it.
struct Start {
  int chapter = 1, shrine = 101, level = 0, cycle = 1;
  bool touch = false;
  // A map of the chapter that he is taken to once he can move, as through its first exit, so that
  // arenas and bosses far from any shrine are played too.
  std::optional<int> trip;
};

class Chooser {
 public:
  explicit Chooser(std::uint64_t seed) : random_(seed) {}

  int Int(int bottom, int top) { return std::uniform_int_distribution(bottom, top)(random_); }
  float Float(float bottom, float top) {
    return std::uniform_real_distribution(bottom, top)(random_);
  }
  // True once in `times`, on average.
  bool OneIn(int times) { return Int(1, times) == 1; }
  bool Chance(float p) { return Float(0, 1) < p; }
  template <class T, size_t N>
  const T& Pick(const T (&from)[N]) {
    return from[static_cast<size_t>(Int(0, static_cast<int>(N) - 1))];
  }
  template <class T>
  const T& Pick(const std::vector<T>& from) {
    return from.at(static_cast<size_t>(Int(0, static_cast<int>(from.size()) - 1)));
  }

 private:
  std::mt19937_64 random_;
};

std::uint64_t EpisodeSeed(std::uint64_t seed, int episode) {
  std::uint64_t mixed = seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(episode + 1);
  mixed ^= mixed >> 31;
  mixed *= 0xBF58476D1CE4E5B9ull;
  return mixed ^ (mixed >> 29);
}

// The maps of each chapter that have a shrine, in the order of their ids.
std::vector<std::vector<int>> ShrinesByChapter() {
  std::vector<std::vector<int>> shrines(ChapterCount() + 1);
  const auto maps = Asset<SOData_Map>::Load("tables/maps");
  for (const DataInfo_Map& map : maps->_List_Map_Infp) {
    const size_t chapter = static_cast<size_t>(map._MapID / 100);
    const std::string path = DataInfo_Map::ResourcePath(map._Path_MapC_Prefab);
    if (chapter < shrines.size() && Resources::Exists(path, ".json") &&
        Resources::ReadText(path).find("templates/level/shrine") != std::string::npos)
      shrines[chapter].push_back(map._MapID);
  }
  for (auto& ids : shrines) std::ranges::sort(ids);
  return shrines;
}

// The maps of a chapter that can be come into by an exit.
std::vector<int> MapsWithExits(int chapter) {
  std::vector<int> ids;
  const auto maps = Asset<SOData_Map>::Load("tables/maps");
  for (const DataInfo_Map& map : maps->_List_Map_Infp) {
    const std::string path = DataInfo_Map::ResourcePath(map._Path_MapC_Prefab);
    if (map._MapID / 100 == chapter && Resources::Exists(path, ".json") &&
        Resources::ReadText(path).find("C_传送区域") != std::string::npos)
      ids.push_back(map._MapID);
  }
  return ids;
}

// The chapter's part of an id: bosses are 20cnn, dialogues c0nn, chests c0nn.
int BossChapter(int id) { return id / 100 % 100; }

PlayerItemDataInfo MakeSave(Chooser& choose, Start& start) {
  const auto shrines = ShrinesByChapter();
  start.chapter = choose.Int(1, ChapterCount());
  const auto& here = shrines.at(static_cast<size_t>(start.chapter));
  const size_t at = static_cast<size_t>(choose.Int(0, static_cast<int>(here.size()) - 1));
  start.shrine = here.at(at);
  start.level = std::max(0, choose.Int(start.chapter * 12 - 14, start.chapter * 15));
  start.cycle = choose.OneIn(5) ? choose.Int(2, 3) : 1;

  PlayerItemDataInfo save;
  save._周目 = start.cycle;
  save._Player等级 = start.level;
  save._上香地图ID = start.shrine;
  for (int chapter = 1; chapter <= start.chapter; ++chapter) {
    const auto& ids = shrines.at(static_cast<size_t>(chapter));
    for (size_t i = 0; i < ids.size() && (chapter < start.chapter || i <= at); ++i)
      save._List_所有上香的地图ID.push_back(ids[i]);
  }
  // What the chapters before this one have given him, and some of what this one has.
  const auto passed = [&](int chapter) {
    return chapter < start.chapter || (chapter == start.chapter && choose.OneIn(3));
  };
  const auto enemies = Asset<SOData_Enemy>::Load("tables/enemies");
  const auto dialogues = Asset<SOData_对话>::Load("tables/dialogue");
  for (const auto& enemy : enemies->_List_Enemy基础数值) {
    if (enemy._EnemyID / 10000 == 2 && passed(BossChapter(enemy._EnemyID)))
      save._List_Boss已击败.push_back(enemy._EnemyID);
  }
  for (const auto& dialogue : dialogues->_List_对话内容) {
    if (passed(dialogue._对话ID / 1000)) save._List_对话类型_ID_已完成.push_back(dialogue._对话ID);
  }
  for (int chapter = 0; chapter < start.chapter; ++chapter)
    save._List_章节提示_ID_已经触发.push_back(chapter);
  if (choose.Chance(0.7f)) save._List_章节提示_ID_已经触发.push_back(start.chapter - 1);
  save._钟1 = {start.chapter > 1 || choose.OneIn(2), start.chapter > 1 || choose.OneIn(3),
               start.chapter > 1 || choose.OneIn(4)};

  save._解锁_定身术 = start.chapter > 1 || choose.OneIn(2);
  save._解锁_聚形散气 = start.chapter > 1 || choose.OneIn(3);
  save._解锁_化形_广智 = start.chapter > 1 || choose.OneIn(4);
  save._解锁_身外身法 = start.chapter > 2 || choose.OneIn(3);
  save._解锁_出租云 = start.chapter > 1 || choose.OneIn(2);
  save._解锁_猪八戒 = start.chapter > 2 || choose.OneIn(3);
  save._解锁_四姐 = start.chapter == 4 && choose.OneIn(2);
  save._解锁_AK = start.cycle >= 3;
  // The spirits that the game's own prepared record knows of.
  const auto prepared =
      FromJson<PlayerItemDataInfo>(Resources::ReadText("CustomPlayData"), "CustomPlayData");
  for (const auto& [spirit, unlocked] : prepared._Dict_精魄解锁状态) {
    if (unlocked &&
        (spirit == kGhostSpirit ? start.chapter > 1 : choose.OneIn(4 - start.chapter / 2)))
      save._Dict_精魄解锁状态[spirit] = true;
  }
  save._猪员外_阶段 = start.chapter > 2 ? prepared._猪员外_阶段 : choose.Int(1, 4);
  save._获得醒酒石 = start.chapter > 2 || choose.OneIn(2);
  save._获得金片 = start.chapter > 2 || choose.OneIn(2);
  save._获得石之厉 = start.chapter > 2 || choose.OneIn(3);
  save._地窖入口已开启 = start.chapter > 2 || choose.OneIn(3);
  save._道具_102 = choose.Int(0, 10);
  save._道具_103 = choose.Int(0, 10);
  save._道具_104 = choose.Int(0, 5);
  save._道具_105 = choose.Int(0, 5);
  if (const auto maps = MapsWithExits(start.chapter); !maps.empty() && choose.OneIn(2))
    start.trip = choose.Pick(maps);
  return save;
}

// Where things stand, for the message of a failure.
std::string Whereabouts() {
  const auto ui = FindInWorld<UIManager>();
  std::string text = ui ? Format("screen {}", ui->_FSM.currStateName) : "no screens";
  const auto map = MapManager::Instance()->_Last_MapC;
  if (map) text += Format(", map {}", map->_MapID());
  const auto game = FindInWorld<GameManager>();
  if (const auto hero = game ? game->ExistingHero() : nullptr) {
    text += Format(", hero at ({:.2f}, {:.2f}) in state {}{}", hero->object().Position().x,
                   hero->object().Position().y, hero->_FSM.currStateName,
                   hero->F_玩家已经死亡() ? ", dead" : "");
  }
  return text;
}

// What an episode got up to, to show that the noise plays.
struct Tally {
  int frames = 0, playing = 0, title = 0, paused = 0, talking = 0, calms = 0, deaths = 0;
  int homecomings = 0, blurs = 0, unplugs = 0;
  std::set<int> maps;

  std::string Text() const {
    const auto share = [&](int part) { return frames ? 100 * part / frames : 0; };
    return Format(
        "{:.1f} min: {}% in play, {}% title, {}% paused, {}% talking; {} deaths, {} returns "
        "to the title, {} lost focus, {} pads unplugged, {} calms, {} maps",
        frames / double(kFramesPerMinute), share(playing), share(title), share(paused),
        share(talking), deaths, homecomings, blurs, unplugs, calms, maps.size());
  }
};

class Fuzzer {
 public:
  Fuzzer(Engine& engine, Chooser& choose, int frames, double minuteAtStart, Tally& tally,
         std::optional<int> trip)
      : engine_(engine),
        choose_(choose),
        frames_(frames),
        minuteAtStart_(minuteAtStart),
        tally_(tally),
        trip_(trip) {}

  // The frames played, fewer than asked if the player quits.
  int Play() {
    int calmAt = choose_.Int(kShortestNoise, kLongestNoise) / 4;
    for (frame_ = 0; frame_ < frames_ && !engine_.QuitRequested(); ++frame_) {
      if (frame_ >= calmAt) {
        Recover();
        calmAt = frame_ + choose_.Int(kShortestNoise, kLongestNoise);
        continue;
      }
      Look();
      Noise();
      Step();
    }
    return frame_;
  }

 private:
  enum class Mood { Fight, Walk, Menus, Keyboard, Touch, Mash, Idle };

  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(Format("at minute {:.2f} ({}): {}",
                                    minuteAtStart_ + frame_ / double(kFramesPerMinute), what,
                                    Whereabouts()));
  }

  void Look() {
    const auto game = FindInWorld<GameManager>();
    hero_ = game ? game->ExistingHero() : nullptr;
    map_ = MapManager::Instance()->_Last_MapC;
    const auto ui = FindInWorld<UIManager>();
    screen_ = ui ? std::optional(ui->_FSM.currStateName) : std::nullopt;
    settled_ = ui && !ui->_已经在切换中 && screen_ != Enum_UIState::切换地图;
  }

  // One frame, and everything that must hold after it.
  void Step() {
    if (pad_) hands_.Commit(engine_);
    try {
      engine_.Step();
    } catch (const std::exception& error) {
      Fail(Format("the frame threw: {}", error.what()));
    }
    if (const auto faults = TakeFaults(); !faults.empty()) {
      std::string text;
      for (const auto& fault : faults) text += "\n  " + fault;
      Fail(Format("{} fault(s):{}\n ", faults.size(), text));
    }
    Look();
    if (frame_ % kFramesBetweenSanityWalks == 0) CheckNumbers(WorldRoot());
    CheckWalls();
    Count();
  }

  void Count() {
    using enum Enum_UIState;
    ++tally_.frames;
    tally_.playing += settled_ && screen_ == 游戏主界面 && hero_ && hero_->_能否操作();
    tally_.title += screen_ == 默认主页;
    tally_.homecomings += screen_ == 默认主页 && lastScreen_ && lastScreen_ != screen_;
    if (screen_) lastScreen_ = screen_;
    tally_.paused += screen_ == 游戏暂停界面;
    tally_.talking += screen_ == 对话界面;
    const bool dead = hero_ && hero_->F_玩家已经死亡();
    tally_.deaths += dead && !std::exchange(dead_, dead);
    dead_ = dead;
    if (map_ && settled_) tally_.maps.insert(map_->_MapID());
  }

  void CheckNumbers(const Object& object) const {
    const auto finite = [](Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
    if (!finite(object.LocalPosition()) || !finite(object.LocalScale()) ||
        !std::isfinite(object.LocalRotation()))
      Fail(Format("{} has no finite place", object.Path()));
    if (const auto body = object.Get<Body>(); body && !finite(body->velocity))
      Fail(Format("{} has no finite velocity", object.Path()));
    for (const auto& child : object.children()) CheckNumbers(*child);
  }

  // Inside the four walls of the map that is shown. A wall keeps him out only along its length:
  // a map that slopes down has its top and bottom walls at either end of the slope.
  void CheckWalls() const {
    if (!hero_ || !map_ || !settled_ || !map_->object().Active() || !map_->_GSC) return;
    const auto face = [&](const Ref<Object>& wall) -> std::optional<Rect> {
      // A map whose floor falls away has no wall there.
      const auto collider = wall ? wall->Get<Collider>() : nullptr;
      return collider && collider->Running() ? std::optional(BoundsOf(*collider)) : std::nullopt;
    };
    const GameSceneController& scene = *map_->_GSC;
    const auto left = face(scene._Tsf_左边界), right = face(scene._Tsf_右边界),
               top = face(scene._Tsf_上边界), bottom = face(scene._Tsf_下边界);
    const Vec2 at = hero_->object().Position();
    const auto along = [](float value, float from, float to) {
      return value >= from && value <= to;
    };
    const bool out =
        (left && (at.x < left->min.x || (along(at.y, left->min.y, left->Max().y) &&
                                         at.x < left->Max().x - kWallSlack))) ||
        (right && (at.x > right->Max().x || (along(at.y, right->min.y, right->Max().y) &&
                                             at.x > right->min.x + kWallSlack))) ||
        (top && along(at.x, top->min.x, top->Max().x) && at.y > top->min.y + kWallSlack) ||
        (bottom && along(at.x, bottom->min.x, bottom->Max().x) &&
         at.y < bottom->Max().y - kWallSlack);
    if (out) Fail("the hero is outside the walls");
  }

  // The noise.

  void Noise() {
    if (trip_ && hero_ && settled_ && screen_ == Enum_UIState::游戏主界面 && hero_->_能否操作()) {
      UIManager::Instance()->F_通过传送区域切换场景(*std::exchange(trip_, std::nullopt), 0);
      return;
    }
    if (--moodLeft_ <= 0) ChooseMood();
    // The title is where quitting is a button away; a player goes on from it more often than not.
    if (screen_ == Enum_UIState::默认主页 && !choose_.OneIn(3)) return OrdinaryPress(frame_);
    Mischief();
    if (!focused_ && choose_.OneIn(40)) return;
    switch (mood_) {
      case Mood::Fight:
        Fight();
        break;
      case Mood::Walk:
        Walk();
        break;
      case Mood::Menus:
        Menus();
        break;
      case Mood::Keyboard:
        Keyboard();
        break;
      case Mood::Touch:
        Touch();
        break;
      case Mood::Mash:
        Mash();
        break;
      case Mood::Idle:
        break;
    }
  }

  void ChooseMood() {
    const int roll = choose_.Int(1, 100);
    mood_ = roll <= 35   ? Mood::Fight
            : roll <= 55 ? Mood::Walk
            : roll <= 65 ? Mood::Menus
            : roll <= 77 ? Mood::Keyboard
            : roll <= 88 ? Mood::Touch
            : roll <= 95 ? Mood::Mash
                         : Mood::Idle;
    moodLeft_ = choose_.Int(60, 600);
    way_ = {choose_.Float(-1, 1), choose_.Float(-0.5f, 0.5f)};
  }

  // Now and then, and more often when it hurts most: a pause, the title, lost focus, an unplugged
  // pad, a death.
  void Mischief() {
    if (!focused_ && --unfocusedLeft_ <= 0) {
      engine_.Post(FocusEvent{true});
      focused_ = true;
    }
    if (!pad_ && --unpluggedLeft_ <= 0) pad_ = true;  // the same pad, or another, comes back
    std::erase_if(later_, [&](const Later& press) {
      if (press.frame > frame_) return false;
      if (press.control) {
        if (pad_) hands_.Tap(*press.control);
      } else {
        TouchAt(press.at);
      }
      return true;
    });

    const bool badMoment = !settled_ || screen_ == Enum_UIState::对话界面 ||
                           (hero_ && (hero_->F_玩家已经死亡() || !hero_->_能否操作()));
    if (!choose_.OneIn(badMoment ? 240 : 2400)) return;
    switch (choose_.Int(0, 8)) {
      case 0:
        if (pad_) hands_.Tap("start");
        break;
      case 1:
        if (pad_) hands_.Tap("select");
        break;
      case 2:
        if (focused_) {
          engine_.Post(FocusEvent{false});
          focused_ = false;
          ++tally_.blurs;
          unfocusedLeft_ = choose_.Int(1, 400);
        }
        break;
      case 3:
        if (pad_) {
          // What the pad held is let go of with it.
          hands_.Commit(engine_);
          engine_.Post(GamepadLostEvent{0});
          pad_ = false;
          ++tally_.unplugs;
          unpluggedLeft_ = choose_.Int(1, 600);
        }
        break;
      case 4:
        if (hero_ && !hero_->F_玩家已经死亡()) hero_->_Data()->_Curr生命(1);
        break;
      case 5: {
        const auto pause = WorldRoot().GetInChildren<UI_InGame_Pause>();
        const auto home = pause ? pause->object().Find("Menu/Home") : nullptr;
        if (home && home->Active()) TouchAt(Centre(*home));
        break;
      }
      case 6:
        // A pause, and home from it before it has settled.
        if (pad_) hands_.Tap("start");
        later_.push_back({frame_ + choose_.Int(1, 40), "select", {}});
        break;
      case 7:
        // The same button twice, as an impatient finger does.
        if (const auto buttons = Touchable(); !buttons.empty()) {
          const Vec2 at = Centre(choose_.Pick(buttons)->object());
          TouchAt(at);
          later_.push_back({frame_ + choose_.Int(1, 10), std::nullopt, at});
        }
        break;
      default:
        Press(Format("keyboard/{}", choose_.Pick(kKeys)));
    }
  }

  void Fight() {
    if (!pad_ || !hero_) return Mash();
    const Vec2 here = hero_->object().Position();
    const auto foes = Fighter::Foes(here);
    if (choose_.OneIn(3) && !foes.empty() && map_) {
      // Played as well as the autoplayer can, for a while.
      if (fighter_.Defend(*hero_, foes)) return;
      if (fighter_.Cast(*hero_, foes)) return;
      const auto spot = fighter_.Attack(*hero_, foes.front()->object());
      if (spot) {
        if (const auto waypoint = NextWaypoint(map_->object(), here, *spot))
          hands_.Walk(*waypoint - here);
      }
      return;
    }
    if (!foes.empty()) {
      const Vec2 towards = foes.front()->object().Position() - here;
      if (towards.Length() > 1.5f) hands_.Walk(towards);
    } else {
      hands_.Walk(way_);
    }
    if (choose_.OneIn(8)) {
      const char* button = choose_.Pick(kPadFighting);
      if (std::string(button) == "rightTrigger") {
        chord_ = choose_.Pick(kSpellFaces);
        chordLeft_ = choose_.Int(2, 30);
      }
      hands_.Tap(button);
    }
    if (chordLeft_ > 0) {
      hands_.Hold("rightTrigger");
      if (--chordLeft_ == 0) hands_.Tap(chord_);
    }
    if (heldLeft_ > 0 && --heldLeft_ > 0)
      hands_.Hold(held_);
    else if (choose_.OneIn(90)) {
      held_ = choose_.OneIn(2) ? "north" : "leftTrigger";
      heldLeft_ = choose_.Int(10, 150);
    }
  }

  void Walk() {
    if (!pad_) return Keyboard();
    if (choose_.OneIn(90)) way_ = {choose_.Float(-1, 1), choose_.Float(-0.6f, 0.6f)};
    hands_.Walk(way_);
    if (choose_.OneIn(50)) hands_.Tap(choose_.OneIn(2) ? "south" : "east");
    if (choose_.OneIn(200)) hands_.Tap("rightTrigger");  // a shrine, a chest, a door
  }

  void Menus() {
    if (!pad_) return Keyboard();
    if (choose_.OneIn(12)) hands_.Tap(choose_.Pick(kPadMenus));
  }

  void Keyboard() {
    if (choose_.OneIn(60)) {
      for (const char* key : {"w", "a", "s", "d"}) Release(Format("keyboard/{}", key));
      if (way_.x > 0.3f) Hold("keyboard/d");
      if (way_.x < -0.3f) Hold("keyboard/a");
      if (way_.y > 0.3f) Hold("keyboard/w");
      if (way_.y < -0.3f) Hold("keyboard/s");
      way_ = {choose_.Float(-1, 1), choose_.Float(-1, 1)};
    }
    if (choose_.OneIn(10)) Press(Format("keyboard/{}", choose_.Pick(kKeys)));
    ReleaseKeysDue();
  }

  void Touch() {
    if (finger_ && choose_.OneIn(4)) {
      // A drag, as on the on-screen stick.
      fingerAt_ += Vec2{choose_.Float(-40, 40), choose_.Float(-40, 40)};
      engine_.Post(PointerEvent{PointerEvent::Phase::Move, fingerAt_, *finger_});
    }
    if (finger_ && choose_.OneIn(30)) {
      engine_.Post(PointerEvent{PointerEvent::Phase::Up, fingerAt_, *finger_});
      finger_.reset();
    }
    if (!finger_ && choose_.OneIn(15)) {
      const auto buttons = Touchable();
      fingerAt_ = !buttons.empty() && choose_.OneIn(3) ? Centre(choose_.Pick(buttons)->object())
                  : choose_.OneIn(2) ? Vec2{choose_.Float(100, 700), choose_.Float(100, 500)}
                                     : Vec2{choose_.Float(0, 1920), choose_.Float(0, 1080)};
      finger_ = kFinger + choose_.Int(0, kFingers - 1);
      engine_.Post(PointerEvent{PointerEvent::Phase::Down, fingerAt_, *finger_});
    }
  }

  void Mash() {
    if (pad_ && choose_.OneIn(3)) {
      hands_.Hold(choose_.Pick(kPadButtons));
      if (choose_.OneIn(4)) hands_.Walk({choose_.Float(-1, 1), choose_.Float(-1, 1)});
    }
    if (choose_.OneIn(4)) Press(Format("keyboard/{}", choose_.Pick(kKeys)));
    if (choose_.OneIn(20)) Touch();
    ReleaseKeysDue();
  }

  // The keyboard's keys and fingers other than the autoplayer's.

  void Hold(const std::string& key) {
    if (!keys_.contains(key)) engine_.Post(ControlEvent{key, 1});
    keys_[key] = INT32_MAX;
  }
  void Release(const std::string& key) {
    if (keys_.erase(key)) engine_.Post(ControlEvent{key, 0});
  }
  // Down for a moment, from a tap shorter than a frame to a long hold.
  void Press(const std::string& key) {
    if (keys_.contains(key)) return;
    engine_.Post(ControlEvent{key, 1});
    const int frames = choose_.OneIn(6) ? 0 : choose_.Int(1, choose_.OneIn(5) ? 120 : 8);
    if (frames == 0) {
      engine_.Post(ControlEvent{key, 0});
    } else {
      keys_[key] = frame_ + frames;
    }
  }
  void ReleaseKeysDue() {
    std::erase_if(keys_, [&](const auto& entry) {
      if (entry.second > frame_) return false;
      engine_.Post(ControlEvent{entry.first, 0});
      return true;
    });
  }
  void LetGoOfEverything() {
    for (const auto& [key, until] : std::exchange(keys_, {})) engine_.Post(ControlEvent{key, 0});
    if (finger_) engine_.Post(PointerEvent{PointerEvent::Phase::Up, fingerAt_, *finger_});
    finger_.reset();
    if (!focused_) engine_.Post(FocusEvent{true});
    focused_ = pad_ = true;
    chordLeft_ = heldLeft_ = 0;
    later_.clear();
  }

  void TouchAt(Vec2 at) {
    const int finger = kFinger + kFingers;
    engine_.Post(PointerEvent{PointerEvent::Phase::Down, at, finger});
    engine_.Post(PointerEvent{PointerEvent::Phase::Up, at, finger});
  }
  static Vec2 Centre(const Object& control) { return control.ToWorld()(control.Bounds().Center()); }

  // The buttons that can be pressed, but for the one that ends the program.
  static std::vector<Ref<Button>> Touchable() {
    auto buttons = WorldRoot().GetAllInChildren<Button>();
    std::erase_if(buttons, [](const Ref<Button>& button) {
      return !button->Usable() || button->object().name == "Quit";
    });
    return buttons;
  }

  // The calm: plain play must bring back a hero who walks where he is told, within the time.

  void Recover() {
    LetGoOfEverything();
    hands_.Commit(engine_);
    Vec2 from;
    bool walking = false;
    int walked = 0;
    for (int wait = 0; wait < kFramesToRecover; ++wait, ++frame_) {
      Look();
      const bool controllable = hero_ && settled_ && screen_ == Enum_UIState::游戏主界面 &&
                                hero_->_能否操作() && !hero_->F_玩家已经死亡();
      if (controllable) {
        const Vec2 here = hero_->object().Position();
        if (!std::exchange(walking, true)) from = here;
        if (Distance(here, from) > kMoved) {
          ++tally_.calms;
          return;
        }
        // Both ways, for a wall may stand on one side.
        hands_.Walk({walked++ % 80 < 40 ? -1.f : 1.f, 0});
      } else {
        walking = false;
        OrdinaryPress(wait);
      }
      Step();
    }
    std::string buttons;
    for (const auto& button : Touchable()) buttons += " " + button->object().name;
    Fail(
        Format("soft lock: {} s of plain play did not bring the hero back under control; the "
               "buttons that take a touch:{}",
               kFramesToRecover / 60, buttons.empty() ? " none" : buttons));
  }

  // What a player does to get back to play, wherever he is.
  void OrdinaryPress(int wait) {
    if (!settled_ || wait % 20 != 0) return;
    using enum Enum_UIState;
    // Over every screen, as a phone's video: he leaves it without the reward.
    if (FindInWorld<Intermission>()) {
      hands_.Tap("east");
    } else if (screen_ == 默认主页) {
      const auto title = WorldRoot().GetInChildren<UI_MainMenu>();
      if (!title) return;
      // The settings page is left by the button that opened it.
      const auto journey = title->object().Find("Pages/Journeys/Continue"),
                 start = title->object().Find("Pages/Buttons/Start"),
                 settings = title->object().Find("Pages/Options");
      const auto usable = [](const Ref<Object>& control) {
        const auto button = control ? control->Get<Button>() : nullptr;
        return button && control->Active() && button->Usable();
      };
      if (usable(journey)) {
        TouchAt(Centre(*journey));
      } else if (usable(start)) {
        TouchAt(Centre(*start));
      } else if (usable(settings)) {
        TouchAt(Centre(*settings));
      } else {
        hands_.Tap("east");
      }
    } else if (screen_ == 游戏暂停界面) {
      hands_.Tap("start");
    } else if (screen_ == 对话界面) {
      hands_.Tap("south");
    } else if (const auto levelling = FindInWorld<UI_InGame_Main_修行>();
               levelling && levelling->IsOpen()) {
      hands_.Tap("start");
    } else {
      hands_.Tap(wait % 60 == 0 ? "east" : "south");
    }
  }

  Engine& engine_;
  Chooser& choose_;
  int frames_, frame_ = 0;
  double minuteAtStart_;
  Tally& tally_;
  std::optional<Enum_UIState> lastScreen_;
  std::optional<int> trip_;
  bool dead_ = false;

  Hands hands_;
  Fighter fighter_{hands_};
  std::map<std::string, int> keys_;  // held, to the frame they are let go in
  // Taps of the pad, or touches, to come at a frame.
  struct Later {
    int frame;
    std::optional<std::string> control;
    Vec2 at;
  };
  std::vector<Later> later_;
  std::optional<int> finger_;
  Vec2 fingerAt_;
  bool focused_ = true, pad_ = true;
  int unfocusedLeft_ = 0, unpluggedLeft_ = 0;

  Mood mood_ = Mood::Idle;
  int moodLeft_ = 0;
  Vec2 way_;
  std::string chord_, held_;
  int chordLeft_ = 0, heldLeft_ = 0;

  Ref<PlayerController> hero_;
  Ref<MapController> map_;
  std::optional<Enum_UIState> screen_;
  bool settled_ = false;
};

}  // namespace

void Fuzz(const BootOptions& boot, const FuzzOptions& options) {
  const long total = std::lround(options.minutes * kFramesPerMinute);
  // Format would print a seed past the largest signed number as a negative one.
  const std::string runSeed = std::to_string(boot.seed);
  std::cout << Format("fuzz: seed {}, {} minute(s) of play\n", runSeed, options.minutes)
            << std::flush;
  long played = 0, ran = 0;
  int episode = 0, episodes = 0, relaunches = 0;
  for (; played < total; ++episode) {
    const std::uint64_t seed = EpisodeSeed(boot.seed, episode);
    Chooser choose(seed);
    const int frames = static_cast<int>(
        std::min<long>(total - played, choose.Int(kShortestEpisode, kLongestEpisode)));
    const double minute = played / double(kFramesPerMinute);
    played += frames;
    if (episode < options.firstEpisode) continue;

    Start start;
    start.touch = choose.OneIn(3);
    Tally tally;
    // A player who quits starts the game again, and it goes on from the save on the disk.
    const auto folder =
        std::filesystem::temp_directory_path() / Format("piying-fuzz-{}-{}", getpid(), episode);
    std::filesystem::remove_all(folder);
    try {
      for (int left = frames, boots = 0; left > 0; ++boots) {
        BootOptions episodeBoot = boot;
        episodeBoot.seed = seed + static_cast<std::uint64_t>(boots);
        episodeBoot.dataFolder = folder.string();
        if (start.touch) episodeBoot.options["layout"] = "touch";
        Engine engine(std::move(episodeBoot));
        Log::SetEnabled(false);
        if (boots == 0) {
          PlayerItemDataInfo save = MakeSave(choose, start);
          Preferences::SetString(MyDataManager::_PlayerData_Key, ToJson(save));
          std::cout << Format(
                           "episode {} at minute {:.1f}: chapter {}, shrine {}, level {}, cycle "
                           "{}{}{}\n",
                           episode, minute, start.chapter, start.shrine, start.level, start.cycle,
                           start.touch ? ", touch layout" : "",
                           start.trip ? Format(", off to map {}", *start.trip) : "")
                    << std::flush;
        }
        engine.OpenScene();
        left -= Fuzzer(engine, choose, left, minute + (frames - left) / double(kFramesPerMinute),
                       tally, boots == 0 ? start.trip : std::nullopt)
                    .Play();
        ran += Clock::Frame();
        relaunches += engine.QuitRequested();
        if (const auto faults = TakeFaults(); !faults.empty())
          throw std::runtime_error(
              Format("{} fault(s) on the way out: {}", faults.size(), faults[0]));
      }
      ++episodes;
      std::cout << "  " << tally.Text() << "\n" << std::flush;
      std::filesystem::remove_all(folder);
    } catch (const std::exception& error) {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
      throw std::runtime_error(
          Format("fuzz failed with seed {} in episode {} {}\n  replay: "
                 "piying-dev fuzz --seed {} --minutes {} --episode {}",
                 runSeed, episode, error.what(), runSeed, options.minutes, episode));
    }
  }
  // A run that played nothing has tested nothing.
  if (episodes == 0 && episode == 0)
    throw std::runtime_error(
        Format("no episode was played: {} minute(s) of play are not a frame", options.minutes));
  if (episodes == 0) {
    throw std::runtime_error(Format(
        "no episode was played: {} minute(s) of play make episodes 0 to {}, and --episode is {}",
        options.minutes, episode - 1, options.firstEpisode));
  }
  std::cout << Format(
      "fuzz: {} episode(s), {} relaunch(es), {:.1f} minute(s) of play, nothing broke\n", episodes,
      relaunches, ran / double(kFramesPerMinute));
}

}  // namespace piying::dev
