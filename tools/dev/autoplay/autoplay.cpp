// Plays the game from its title screen. It decides afresh in every frame from what it can see, so
// deaths, teleports and dialogues need no handling of their own.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ranges>
#include <span>
#include <sstream>

#include "dev/autoplay/faller.h"
#include "dev/autoplay/fighter.h"
#include "dev/autoplay/navigator.h"
#include "dev/autoplay/shooter.h"
#include "dev/autoplay/slider.h"
#include "dev/autoplay/survey.h"
#include "dev/autoplay/taxi.h"
#include "dev/autoplay/trainer.h"
#include "dev/commands.h"
#include "enemies/chapter2/treasure_crab.h"
#include "enemy/boss.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/data/value.h"
#include "engine/services/host.h"
#include "engine/services/preferences.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/map_controller.h"
#include "game/map_manager.h"
#include "level/arena.h"
#include "level/boss_cloud.h"
#include "level/dialogue_trigger.h"
#include "level/gates.h"
#include "level/landlord.h"
#include "level/shrine.h"
#include "level/teleport_zone.h"
#include "platform/raster.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "player/player_parts.h"
#include "ui/main_menu.h"
#include "ui/pause_screen.h"
#include "ui/taxi_panel.h"
#include "ui/ui_manager.h"
#include "ui/widgets.h"

namespace piying::dev {
namespace {

struct Chapter {
  Enum_Enemy lastBoss;
  int lastMap;
};
constexpr Chapter kChapters[] = {{Enum_Enemy::金池长老, 111},
                                 {Enum_Enemy::黄风大圣, 214},
                                 {Enum_Enemy::黄眉_2, 316},
                                 {Enum_Enemy::紫蛛儿, 409}};

// Nearer enemies are fought before anything else is seen to.
constexpr float kPersonalSpace = 9;
constexpr int kFramesBetweenMenuPresses = 20, kFramesBetweenShots = 120;
constexpr double kPatienceSeconds = 1200;
constexpr int kFramesWithoutNearing = 600;
constexpr double kSecondsForAFallenBoss = 5;
// A boss who neither falls to mashing nor fells the masher in this long has withstood it.
constexpr double kMashSeconds = 300;
// Near enough that standing still and striking meets him.
constexpr float kMashReach = 3;
// Fewer light blows than this at an enemy tell too little of it.
constexpr int kFewestBlows = 3;
// No boss should need more tries than this.
constexpr int kMostAttempts = 10;
// Between a won game and the title; a page's fade is over before its buttons take a touch.
constexpr int kFramesOfCalm = 120, kFramesToFindTheButton = 3600, kFramesBetweenTouches = 30;

bool Beaten(Enum_Enemy boss) {
  return MyDataManager::Instance()->F_判断Boss是否已经击败(static_cast<int>(boss));
}

// The save to continue from, before a frame is played: the game would take any other file for a
// broken save and begin a new game, and the whole of it would be played before anything failed.
std::string ReadSave(const AutoplayOptions& options) {
  std::ifstream file(options.from, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file) throw std::runtime_error("--from: cannot read " + options.from);
  PlayerItemDataInfo save;
  try {
    save = FromJson<PlayerItemDataInfo>(text.str(), options.from);
    // Any other record would read as a new game's.
    PlayerItemDataInfo blank;
    const Value members = Value::Parse(ToJson(blank), "a save");
    const Value record = Value::Parse(text.str(), options.from);
    if (std::ranges::none_of(record.Members(),
                             [&](const Value& member) { return members.Find(member.Key()); }))
      record.Fail("holds none of the things that a save holds");
  } catch (const ContentError& error) {
    throw std::runtime_error(Format("--from: not a save: {}", error.what()));
  }
  // A game that has done all that it is asked to plays nothing, and would pass.
  const auto asked = std::span(kChapters, static_cast<size_t>(options.lastChapter));
  const bool done = std::ranges::all_of(asked, [&](const Chapter& chapter) {
    return std::ranges::count(save._List_Boss已击败, static_cast<int>(chapter.lastBoss)) > 0;
  });
  if (done && options.cycles == 1 && options.save.empty()) {
    throw std::runtime_error(Format(
        "--from: {} has beaten the last boss of chapter {} already, and there is nothing to play",
        options.from, options.lastChapter));
  }
  return text.str();
}

class Autoplayer {
 public:
  Autoplayer(Engine& engine, const AutoplayOptions& options) : engine_(engine), options_(options) {}

  void Play() {
    // The title's first button then continues it; the chapters it has done pass at once.
    if (!options_.from.empty())
      Preferences::SetString(MyDataManager::_PlayerData_Key, ReadSave(options_));
    // A reward bought with an advertisement is no part of a fair game; its request is logged.
    Log::SetEnabled(true);
    Log::SetSink([this](Log::Level, const std::string& line) {
      if (line.starts_with("publisher: rewarded video")) rewards_.push_back(line);
    });
    engine_.OpenScene();
    GameManager::_免疫伤害 = options_.cheats;
    GameManager::_10倍攻击 = options_.cheats;
    for (int cycle = 1; cycle <= options_.cycles; ++cycle) {
      if (cycle > 1) BeginTheNextCycle();
      for (const Chapter& chapter :
           std::span(kChapters, static_cast<size_t>(options_.lastChapter))) {
        chapter_ = &chapter;
        while (!hero_ || !Beaten(chapter.lastBoss)) Frame();
      }
    }
    // The third cycle opens the way to the gun.
    if (options_.cycles >= 3 && !MyDataManager::Instance()->_Data_SL()._解锁_AK)
      throw std::runtime_error("three cycles, and the gun never gained");
    if (!options_.save.empty()) SaveAtTheNextShrine();
    KeepScore();
    Report();
    Log::SetSink({});
    Log::SetEnabled(false);
    if (!rewards_.empty()) throw std::runtime_error("asked for a reward: " + rewards_.front());
    std::string felled;
    for (const auto& [boss, verdict] : mashes_) {
      if (verdict == Mashed::Fell) felled += Format(" {}", boss);
    }
    if (!felled.empty()) throw std::runtime_error("fell to mashing:" + felled);
    std::string hard;
    for (const Won& won : won_) {
      // A bout that mashing lost was no attempt of the player's.
      const int attempts = won.attempts - (mashes_.contains(won.boss) ? 1 : 0);
      if (attempts > kMostAttempts) hard += Format(" {} ({})", won.boss, attempts);
    }
    if (!hard.empty()) throw std::runtime_error("more than ten attempts:" + hard);
  }

 private:
  struct Bout {
    int attempts = 0;
    float seconds = 0;
    Ref<EnemyAI_Boss> boss;
    // What his blows took off the hero, in all the attempts.
    float damage = 0;
    int hits = 0;
  };
  struct Won {
    Enum_Enemy boss;
    int attempts;
    float seconds, hitsFromFull;
    int level;
  };
  // An ordinary enemy's health, and the light blows that it took.
  struct Watched {
    Ref<EnemyAI_Base> foe;
    float health;
  };
  struct Blows {
    float health = 0, damage = 0;
    int count = 0;
  };
  enum class Mashed { Withstood, Outlasted, Fell };

  void Frame() {
    {
      // What the world holds stays as it is until it steps.
      const Survey survey;
      Act();
    }
    hands_.Commit(engine_);
    engine_.Step();

    if (!options_.shots.empty() && Clock::Frame() % kFramesBetweenShots == 0) Shoot();
    if (Clock::UnscaledNow() - progressAt_ > kPatienceSeconds)
      throw std::runtime_error("stuck " + Whereabouts());
  }

  // What the hands do this frame.
  void Act() {
    const auto game = FindInWorld<GameManager>();
    hero_ = game ? game->ExistingHero() : nullptr;
    if (hero_) {
      // A new visit, or a new life, is a new approach to each way on.
      const auto map = MapManager::Instance()->_Last_MapC;
      if (std::exchange(map_, map) != map || hero_->F_玩家已经死亡()) approach_ = {};
      // A way given up on may have been barred only by the fight he has just lost.
      if (hero_->F_玩家已经死亡() && atlas_) atlas_->Unblock();
      KeepScore();
      if (std::string errands = Errands(); std::exchange(errands_, errands) != errands) {
        finished_.clear();
        ridden_.clear();
        if (atlas_) atlas_->Reopen();
      }
    }
    if (ride_ && map_ && map_->_MapID() == *ride_) ride_.reset();
    if (hero_ && map_ && trainer_.Train(Calm())) {
      // The levelling screen has this frame.
    } else if (hero_ && map_ && ride_ && AtTheShrine() && hero_->_能否操作()) {
      // The button that boards the cloud would pray there too, and start the map anew.
      hands_.Walk({map_->_C_土地庙->object().Position().x < Here().x ? 1.f : -1.f, 0});
    } else if (hero_ && map_ && ride_ && taxi_.Ride(*hero_, *ride_)) {
      // So has the taxi.
    } else if (hero_ && map_ && hero_->_能否操作()) {
      Decide();
    } else if (Clock::Frame() % kFramesBetweenMenuPresses == 0) {
      hands_.Tap("south");
    }
  }

  void Decide() {
    if (slider_.Ride(*hero_)) return;
    if (faller_.Fall(*hero_)) {
      if (Faller::Down()) finished_.insert(map_->_MapID());
      return;
    }
    // The sky holds nothing but the shooter, which flies him on to the next map.
    if (pilot_.Fly(*hero_)) {
      finished_.insert(map_->_MapID());
      return;
    }
    if (options_.mash && Mash()) return;
    const auto foes = Fighter::Foes(Here());
    // A spell half cast is finished before anything else.
    if (fighter_.Chording() && fighter_.Cast(*hero_, foes)) return;
    if (fighter_.Defend(*hero_, foes)) return;
    const bool pressed =
        !foes.empty() && Distance(Here(), foes.front()->object().Position()) < kPersonalSpace;
    if (pressed && fighter_.Cast(*hero_, foes)) return;
    if (pressed && OpenDisguise(*foes.front())) return;
    if (pressed && Fight(foes.front()->object())) return;
    if (Pray()) return;
    if (!finished_.contains(map_->_MapID())) {
      if (RunErrand() ||
          std::ranges::any_of(foes, [&](const auto& foe) { return Fight(foe->object()); }))
        return;
      // A fallen boss has yet to drop its chest and open the way; one who stays where she fell
      // has done so in a while. An arena whose last boss is still to come keeps him here.
      if (!BossAlive() && ArenaAwaits() && StepOnStage()) return;
      if (BossAlive() || ArenaAwaits()) bossAliveAt_ = Clock::UnscaledNow();
      if (Survey::First<EnemyAI_Boss>() &&
          Clock::UnscaledNow() - bossAliveAt_ < kSecondsForAFallenBoss)
        return;
      finished_.insert(map_->_MapID());
      ridden_.clear();
      if (atlas_) atlas_->Reopen();
      progressAt_ = Clock::UnscaledNow();
    }
    Travel();
  }

  // Back to the title once play is his again, and on from its button for the next cycle; then
  // every map is new again.
  void BeginTheNextCycle() {
    const int cycle = MyDataManager::Instance()->_Data_SL()._周目;
    std::cout << Format("cycle {} won in {:.0f} s of play\n", cycle, Clock::UnscaledNow());
    for (int calm = 0; calm < kFramesOfCalm;) {
      Frame();
      calm = hero_ && hero_->_能否操作() && hero_->_Is_正常移动() ? calm + 1 : 0;
    }
    for (int frame = 0; MyDataManager::Instance()->_Data_SL()._周目 == cycle; ++frame) {
      if (frame > kFramesToFindTheButton) throw std::runtime_error("no way to the next cycle");
      if (frame % kFramesBetweenTouches == 0) PressOnTowardTheNextCycle();
      hands_.Commit(engine_);
      engine_.Step();
      if (!options_.shots.empty() && Clock::Frame() % kFramesBetweenShots == 0) Shoot();
    }
    finished_.clear();
    done_.clear();
    ridden_.clear();
    atlas_.reset();
    roads_.reset();
    homeward_ = false;
    progressAt_ = Clock::UnscaledNow();
  }

  void PressOnTowardTheNextCycle() {
    using enum Enum_UIState;
    const Enum_UIState screen = UIManager::Instance()->_FSM.currStateName;
    if (screen == 默认主页) {
      const auto title = WorldRoot().GetInChildren<UI_MainMenu>(Search::Everything);
      const auto next = title ? title->object().Find("Pages/Journeys/NextCycle") : nullptr;
      const auto button = next ? next->Get<Button>() : nullptr;
      if (!button) throw std::runtime_error("the title has no next-cycle button");
      // Its page is opened first.
      hands_.Touch(button->Usable() ? *next : *title->object().Find("Pages/Buttons/Load"));
    } else if (screen == 游戏暂停界面) {
      const auto pause = WorldRoot().GetInChildren<UI_InGame_Pause>(Search::Everything);
      hands_.Touch(*pause->object().Find("Menu/Home"));
    } else if (screen == 游戏主界面) {
      hands_.Tap("start");
    }
  }

  // The boss's cloud takes him there; a save prepared for starting a chapter is written. After
  // the last chapter, the won game is written once play is his again.
  void SaveAtTheNextShrine() {
    const int chapter = chapter_->lastMap / 100 + 1;
    const PlayerItemDataInfo& save = MyDataManager::Instance()->_Data_SL();
    homeward_ = true;
    if (chapter > ChapterCount()) {
      for (int calm = 0; calm < kFramesOfCalm;) {
        Frame();
        calm = hero_ && hero_->_能否操作() && hero_->_Is_正常移动() ? calm + 1 : 0;
      }
    }
    while (chapter <= ChapterCount() && (!hero_ || !map_ || map_->_MapID() / 100 != chapter ||
                                         save._上香地图ID != map_->_MapID()))
      Frame();
    std::ofstream file(options_.save);
    file << ToJson(MyDataManager::Instance()->_Data_SL()) << "\n";
    if (!file.flush()) throw std::runtime_error("cannot write " + options_.save);
  }

  // All of these return false when there is nothing to do, or no way to do it.

  bool WalkTo(Vec2 goal) {
    const auto waypoint = NextWaypoint(map_->object(), Here(), goal);
    if (waypoint) hands_.Walk(*waypoint - Here());
    return waypoint.has_value();
  }

  bool WalkInto(const Object& place) { return WalkTo(SpotInside(map_->object(), place, Here())); }

  // A crab that looks like a chest takes no blows until it is opened.
  bool OpenDisguise(EnemyAI_Base& foe) {
    const auto crab = Ref<EnemyAI_Base>(&foe).As<EnemyAI_宝箱蟹>();
    const auto& prompt = crab ? crab->_ItemUI_交互键.prompt() : nullptr;
    if (!prompt || !prompt->_可见性()) return false;
    if (hero_->_Is_正常移动()) hands_.Tap("rightTrigger");
    return true;
  }

  bool Fight(const Object& target) {
    const auto spot = fighter_.Attack(*hero_, target);
    return !spot || WalkTo(*spot);
  }

  // Its prompt says that he is in reach, even where the middle of its trigger is not floor.
  bool Use(Usable& thing) {
    const auto& prompt = thing.offer.prompt();
    const bool offered = prompt && prompt->_可见性();
    if (!offered && !AreaOf(thing.object()).Contains(Here())) return WalkInto(thing.object());
    if (!hero_->_Is_正常移动()) return true;
    hands_.Tap("rightTrigger");
    done_.insert(KeyOf(thing));
    return true;
  }

  bool AtTheShrine() const {
    const auto shrine = map_->_C_土地庙;
    const auto& prompt = shrine ? shrine->offer.prompt() : nullptr;
    const auto panel = FindInWorld<ItemUI_出租云>();
    return prompt && prompt->_可见性() && !(panel && panel->_可见性());
  }

  // It also refills him, so he does it again when he passes by hurt.
  bool Pray() {
    const Player_StateData& stats = *hero_->_Data();
    const bool wanted =
        MyDataManager::Instance()->_Data_SL()._上香地图ID != map_->_MapID() || stats._Curr酒() == 0;
    if (!wanted || !map_->_C_土地庙) return false;
    // Back at the shrine, every way on is a new approach.
    approach_ = {};
    return Use(*map_->_C_土地庙);
  }

  // The nearest of the things still to be opened, sat on, listened to or struck.
  bool RunErrand() {
    auto errands = map_->object().GetAllInChildren<Component>();
    std::erase_if(errands, [&](const Ref<Component>& thing) { return !IsErrand(thing); });
    NearestFirst(errands, Here(), errand_);
    return std::ranges::any_of(errands, [&](const Ref<Component>& thing) {
      const bool taken = RunErrand(thing);
      if (taken) errand_ = thing;
      return taken;
    });
  }

  bool RunErrand(const Ref<Component>& thing) {
    if (const auto usable = thing.As<Usable>()) return Use(*usable);
    if (thing.As<C_对话>()) return WalkInto(thing->object());
    if (const auto landlord = thing.As<C_对话_猪员外>()) return Visit(*landlord->_Co_触发, *thing);
    if (const auto cellar = thing.As<C_卧虎寺_血池地窖>())
      return Visit(*cellar->_Co2D_地窖开关, *thing);
    const auto& struck = hero_->_Data()->_Mono组件->_C_攻击判断->_Hsah_本次受击人员;
    if (std::ranges::count(struck, thing.As<IBeAttack>()) > 0) done_.insert(KeyOf(*thing));
    return Fight(thing->object());
  }

  // Into a trigger that someone is waiting at; once for each stage of the errands.
  bool Visit(const Collider& trigger, const Component& errand) {
    if (!BoundsOf(trigger).Contains(Here())) return WalkTo(BoundsOf(trigger).Center());
    done_.insert(KeyOf(errand) + Errands());
    return true;
  }

  bool IsErrand(const Ref<Component>& thing) const {
    if (const auto talk = thing.As<C_对话>())
      return !talk->_已触发对话 && !thing->object().GetInParents<C_传送区域_筋斗云_Boss>();
    if (const auto landlord = thing.As<C_对话_猪员外>()) {
      return landlord->_Co_触发 && landlord->_Co_触发->Running() &&
             !done_.contains(KeyOf(*thing) + Errands());
    }
    if (const auto cellar = thing.As<C_卧虎寺_血池地窖>())
      return cellar->_Co2D_地窖开关 && cellar->_Co2D_地窖开关->Running();
    const bool usable = thing.As<Usable>() && !thing.As<C_土地庙>();
    // What is already broken has nothing left for a blow to meet.
    const auto colliders = thing->object().GetAllInChildren<Collider>();
    const bool breakable = thing->object().layer == kNeutralLayer && thing.As<IBeAttack>() &&
                           std::ranges::any_of(colliders, &Collider::Running);
    return (usable || breakable) && !done_.contains(KeyOf(*thing));
  }

  // To the first map of the chapter that is not finished; the last boss's comes last.
  void Travel() {
    if (!atlas_) roads_ = atlas_.emplace();
    const int here = map_->_MapID();
    std::optional<int> next;
    bool onlyTheLast = false;
    for (const auto& [id, firstStep] : atlas_->FirstSteps(here)) {
      if (!Unfinished(id)) continue;
      next = firstStep;
      onlyTheLast = id == chapter_->lastMap;
      if (!onlyTheLast) break;
    }
    // What walking cannot reach may lie on from a shrine.
    if ((!next || onlyTheLast) && !homeward_ && CallTheTaxi()) return;
    if (!next || homeward_) {
      const auto cloud = map_->object().GetInChildren<C_传送区域_筋斗云_Boss>();
      if (cloud) WalkInto(cloud->object());
      // Lost, with every way shut, he looks through the whole chapter again: a map he counted done
      // may be where the story waits now.
      if (!cloud && !homeward_ && ++lost_ > kFramesWithoutNearing) {
        lost_ = 0;
        finished_.clear();
        ridden_.clear();
        atlas_->Reopen();
      }
      return;
    }
    lost_ = 0;
    std::optional<Vec2> goal;
    const auto exits = map_->object().GetAllInChildren<MapExit>();
    const bool underway = std::ranges::any_of(exits, [&](const auto& exit) {
      goal = exit->object().Position();
      return Destination(*exit) == *next && exit->Running() && exit->Open() &&
             WalkInto(exit->object());
    });
    // A way on below a sand slide is reached down the slide; a way that he walks at and never
    // nears, such as back up a slide, is none.
    if (underway && Stalled(here, *next, *goal)) atlas_->Block(here, *next);
    if (!underway && !slider_.Board(map_->object(), Here())) atlas_->Shut(here, *next);
  }

  bool Unfinished(int map) const {
    return map / 100 == chapter_->lastMap / 100 && !finished_.contains(map);
  }

  bool Stalled(int from, int to, Vec2 goal) {
    const float distance = Distance(Here(), goal);
    if (approach_.from != from || approach_.to != to || distance < approach_.nearest - 0.5f) {
      approach_ = {from, to, distance, 0};
      return false;
    }
    return ++approach_.frames > kFramesWithoutNearing;
  }

  // To a shrine from which an unfinished map of the chapter other than the last boss's can be
  // walked to, when walking from here cannot. False if there is none.
  bool CallTheTaxi() {
    const auto walkable = atlas_->FirstSteps(map_->_MapID());
    const auto aimed = [&](int map) {
      return Unfinished(map) && map != chapter_->lastMap && !walkable.contains(map);
    };
    for (const int shrine : MyDataManager::Instance()->_Data_SL()._List_所有上香的地图ID) {
      if (shrine / 100 != chapter_->lastMap / 100 || walkable.contains(shrine) ||
          ridden_.contains(shrine))
        continue;
      if (std::ranges::any_of(roads_->FirstSteps(shrine) | std::views::keys, aimed)) {
        // Once, until something is done: the way on from there may be locked.
        ridden_.insert(shrine);
        ride_ = shrine;
        return true;
      }
    }
    return false;
  }

  void KeepScore() {
    const bool died = !std::exchange(wasDead_, hero_->F_玩家已经死亡()) && wasDead_;
    deaths_ += died;
    // Casts as the hero took them up, not as they were asked for.
    using enum Player_StateName_Type;
    const Player_StateName_Type state = hero_->_FSM.currStateName;
    if (std::exchange(heroState_, state) != state &&
        (state == 定身术 || state == 聚形散气 || state == 猴子猴孙 || state == 广智救我 ||
         state == 精魄))
      ++casts_[NameOf(state)];
    // Each fall in his health is a hit, laid to the nearest boss alive.
    const float health = hero_->_Data()->_Curr生命();
    const bool hurt = std::exchange(lastHero_, hero_) == hero_ && health < health_ && !died;
    const float hurtBy = health_ - health;
    health_ = health;
    Ref<EnemyAI_Boss> nearest;
    for (const auto& boss : Survey::All<EnemyAI_Boss>()) {
      // Those before the last of a row of bosses may bear an id that is beaten already.
      if (boss->_Data()._Is死亡 || Beaten(boss->Parts()._EnemyID)) continue;
      Bout& bout = bouts_[boss->Parts()._EnemyID];
      // Each attempt is progress of a kind; too many of them are a fault of the balance.
      if (bout.boss != boss) {
        bout.attempts += 1;
        bout.seconds = 0;
        bout.boss = boss;
        progressAt_ = Clock::UnscaledNow();
      }
      bout.seconds += Clock::Delta();
      if (!nearest || Distance(Here(), boss->object().Position()) <
                          Distance(Here(), nearest->object().Position()))
        nearest = boss;
    }
    if (hurt && nearest) {
      Bout& bout = bouts_[nearest->Parts()._EnemyID];
      bout.damage += hurtBy;
      bout.hits += 1;
    }
    std::erase_if(bouts_, [&](const auto& entry) {
      const auto& [id, bout] = entry;
      if (!Beaten(id)) return false;
      const float mean = bout.hits > 0 ? bout.damage / static_cast<float>(bout.hits) : 0;
      const Won won{id, bout.attempts, bout.seconds,
                    mean > 0 ? hero_->_Data()->_Max生命() / mean : INFINITY,
                    hero_->_Data()->_Curr等级()};
      std::cout << Format(
          "{}: {} attempt(s), won in {:.0f} s, {} of its hits from full health, "
          "hero level {}\n",
          id, won.attempts, won.seconds, Hits(won.hitsFromFull), won.level);
      won_.push_back(won);
      progressAt_ = Clock::UnscaledNow();
      return true;
    });
    WatchBlows(state);
    JudgeTheMash(died);
  }

  // The light blows that each ordinary enemy takes, as dealt: how many would fell one.
  void WatchBlows(Player_StateName_Type state) {
    using enum Player_StateName_Type;
    const bool light = state == 轻棍1 || state == 轻棍2 || state == 轻棍3;
    std::vector<Watched> watched;
    for (const auto& foe : Fighter::Foes(Here())) {
      if (foe.As<EnemyAI_Boss>()) continue;
      const Enemy_StateData_Base& data = foe->_Data();
      const auto known = std::ranges::find(watched_, foe, &Watched::foe);
      if (known != watched_.end() && light && data._Curr生命 < known->health) {
        Blows& blows = blows_[{map_->_MapID() / 100, foe->Parts()._EnemyID}];
        blows.health = data._MaxHP;
        blows.damage += known->health - data._Curr生命;
        blows.count += 1;
      }
      watched.push_back({foe, data._Curr生命});
    }
    watched_ = std::move(watched);
  }

  // Stands before each boss the first time and only strikes: no boss may fall to that.
  bool Mash() {
    if (!mashing_) {
      for (const auto& boss : Survey::All<EnemyAI_Boss>()) {
        const Enum_Enemy id = boss->Parts()._EnemyID;
        if (boss->_Data()._Is死亡 || Beaten(id) || mashes_.contains(id)) continue;
        mashing_ = id;
        mashFrom_ = Clock::Now();
        closed_ = false;
        break;
      }
      if (!mashing_) return false;
    }
    Ref<EnemyAI_Boss> boss;
    for (const auto& one : Survey::All<EnemyAI_Boss>()) {
      if (!one->_Data()._Is死亡 && one->Parts()._EnemyID == *mashing_) boss = one;
    }
    // Between his forms, or not yet come, there is nothing to strike.
    if (!boss) return true;
    const Vec2 there = boss->object().Position();
    if (!closed_ && Distance(Here(), there) > kMashReach) return WalkTo(there) || true;
    closed_ = true;
    fighter_.Mash(*hero_, boss->object());
    return true;
  }

  void JudgeTheMash(bool died) {
    if (!mashing_) return;
    std::optional<Mashed> verdict;
    if (died) verdict = Mashed::Withstood;
    if (Beaten(*mashing_)) verdict = Mashed::Fell;
    if (Clock::Now() - mashFrom_ > kMashSeconds) verdict = Mashed::Outlasted;
    if (!verdict) return;
    mashes_[*mashing_] = *verdict;
    progressAt_ = Clock::UnscaledNow();
    std::cout << Format("{} {}\n", *mashing_,
                        *verdict == Mashed::Fell        ? "fell to standing and mashing"
                        : *verdict == Mashed::Withstood ? "felled the masher"
                                                        : "outlasted the masher");
    mashing_.reset();
  }

  void Report() const {
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - began_;
    std::cout << Format(
        "finished in {:.0f} s of play ({:.0f} s of game time, {:.0f} s of real time), with {} "
        "deaths\n",
        Clock::UnscaledNow(), Clock::Now(), real.count(), deaths_);
    std::string casts;
    for (const auto& [spell, times] : casts_) casts += Format(" {} x{}", spell, times);
    std::cout << Format("cast{}; spent {} levelling points, {} left\n",
                        casts.empty() ? " nothing" : casts, trainer_.PointsSpent(),
                        MyDataManager::Instance()->_修行点());
    std::cout << "boss                attempts  won in  its hits to fell him  level\n";
    for (const Won& won : won_) {
      std::cout << Format("{}{}  {}  {}  {}\n", Padded(Format("{}", won.boss), 20),
                          Padded(Format("{}", won.attempts), 8, true),
                          Padded(Format("{:.0f} s", won.seconds), 6, true),
                          Padded(Hits(won.hitsFromFull), 20, true),
                          Padded(Format("{}", won.level), 5, true));
    }
    // By chapter: light blows to fell each kind of ordinary enemy, from its health and the mean
    // blow that it took.
    int chapter = 0;
    std::string line;
    for (const auto& [key, blows] : blows_) {
      if (blows.count < kFewestBlows) continue;
      if (key.first != chapter) {
        if (!line.empty()) std::cout << line << "\n";
        chapter = key.first;
        line = Format("light blows to fell, chapter {}:", chapter);
      }
      line += Format(" {} {:.1f}", key.second,
                     blows.health * static_cast<float>(blows.count) / blows.damage);
    }
    if (!line.empty()) std::cout << line << "\n";
    if (!mashes_.empty()) {
      const auto count = [&](Mashed verdict) {
        return std::ranges::count(mashes_ | std::views::values, verdict);
      };
      std::cout << Format(
          "standing and mashing: {} bosses felled the masher, {} outlasted him, {} fell\n",
          count(Mashed::Withstood), count(Mashed::Outlasted), count(Mashed::Fell));
    }
  }

  static std::string Hits(float hits) {
    return std::isfinite(hits) ? Format("{:.1f}", hits) : "never hit";
  }

  // Columns by characters, for the names of the bosses, not by bytes.
  static std::string Padded(const std::string& text, size_t width, bool right = false) {
    const size_t shown =
        DecodeUtf8(text).size() + std::ranges::count_if(DecodeUtf8(text), [](char32_t c) {
          return c >= 0x2E80;  // a wide character takes two columns
        });
    const std::string pad(shown < width ? width - shown : 0, ' ');
    return right ? pad + text : text + pad;
  }

  void Shoot() const {
    std::filesystem::create_directories(options_.shots);
    platform::SavePng(
        Host::Get().Render(engine_.Draw()),
        Format("{}/{:06}-{}.png", options_.shots, Clock::Frame(), map_ ? map_->_MapID() : 0));
  }

  Vec2 Here() const { return hero_->object().Position(); }

  bool ArenaAwaits() const {
    return std::ranges::any_of(map_->object().GetAllInChildren<C_Boss生成器>(),
                               [](const Ref<C_Boss生成器>& arena) {
                                 const auto three = arena.As<C_Boss生成器_黄眉>();
                                 return !Beaten(three ? three->_BossName_3 : arena->_BossName);
                               });
  }

  // A boss who is staged comes when he walks into her stage's trigger, and he waits there for her.
  bool StepOnStage() {
    for (const auto& stage : map_->object().GetAllInChildren<Component>()) {
      const auto trigger = stage->object().Get<Collider>();
      if (!stage.As<IBoss生成器>() || !trigger || !trigger->trigger || !trigger->Running())
        continue;
      const Rect area = BoundsOf(*trigger);
      return area.Contains(Here()) || WalkTo(area.Center());
    }
    return false;
  }

  static bool BossAlive() {
    return std::ranges::any_of(Survey::All<EnemyAI_Boss>(),
                               [](const auto& boss) { return !boss->_Data()._Is死亡; });
  }

  // Free to stop and spend points: nothing to fight near by, and no boss alive in the map.
  bool Calm() const {
    if (!hero_->_能否操作() || !hero_->_Is_正常移动() || BossAlive()) return false;
    const auto foes = Fighter::Foes(Here());
    return foes.empty() || Distance(Here(), foes.front()->object().Position()) > 2 * kPersonalSpace;
  }

  std::string Whereabouts() const {
    if (!hero_ || !map_) return "before the game began";
    return Format("in map {} at ({:.1f}, {:.1f}), after {} deaths", map_->_MapID(), Here().x,
                  Here().y, deaths_);
  }

  // The same thing has the same key when its map has been loaded anew.
  std::string KeyOf(const Component& thing) const {
    const Vec2 at = thing.object().Position();
    return Format("{} {} {:.0f} {:.0f}", map_->_MapID(), thing.object().name, at.x, at.y);
  }

  // What the quests and gates of the chapter wait for. When it changes, every map may have
  // something new to do.
  static std::string Errands() {
    const PlayerItemDataInfo& save = MyDataManager::Instance()->_Data_SL();
    return Format("{}{}{}{}{}", save._猪员外_阶段, save._获得醒酒石, save._获得金片,
                  save._获得石之厉, save._地窖入口已开启);
  }

  Engine& engine_;
  const AutoplayOptions& options_;
  Hands hands_;
  Fighter fighter_{hands_};
  Trainer trainer_{hands_};
  Slider slider_{hands_};
  Pilot pilot_{hands_};
  Faller faller_{hands_};
  std::optional<Atlas> atlas_, roads_;  // as he finds them, and as the maps say
  Taxi taxi_{hands_};
  std::optional<int> ride_;  // the shrine that he is flying to
  std::set<int> ridden_;
  int lost_ = 0;  // frames with nowhere to go
  struct Approach {
    int from = 0, to = 0;
    float nearest = INFINITY;
    int frames = 0;
  } approach_;

  const Chapter* chapter_ = nullptr;
  Ref<PlayerController> hero_;
  Ref<MapController> map_;
  std::set<int> finished_;
  std::set<std::string> done_;
  Ref<Component> errand_;  // the last one that he made for
  std::string errands_;
  // The chapter is over: to the boss's cloud.
  bool homeward_ = false;
  std::map<Enum_Enemy, Bout> bouts_;
  std::vector<Won> won_;
  Ref<PlayerController> lastHero_;
  float health_ = 0;
  std::vector<Watched> watched_;
  std::map<std::pair<int, Enum_Enemy>, Blows> blows_;
  std::optional<Enum_Enemy> mashing_;
  double mashFrom_ = 0;
  bool closed_ = false;
  std::map<Enum_Enemy, Mashed> mashes_;
  std::vector<std::string> rewards_;
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
  double progressAt_ = 0, bossAliveAt_ = 0;
  int deaths_ = 0;
  bool wasDead_ = false;
  Player_StateName_Type heroState_ = Player_StateName_Type::正常移动;
  std::map<std::string, int> casts_;
};

}  // namespace

int ChapterCount() { return std::size(kChapters); }

void Autoplay(Engine& engine, const AutoplayOptions& options) {
  Autoplayer(engine, options).Play();
}

}  // namespace piying::dev
