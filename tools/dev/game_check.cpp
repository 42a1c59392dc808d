// What the game relies on in its content. It forgives most mistakes quietly, so these checks are
// all that stands between a typo and a dead end. They go by the tables and the components, and so
// cover whichever chapters there are.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <typeindex>

#include "dev/commands.h"
#include "dev/session.h"
#include "enemy/boss.h"
#include "enemy/sensors.h"
#include "enemy/spirit_drop.h"
#include "engine/animation/played.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/member_log.h"
#include "engine/data/settings.h"
#include "engine/scene/mentions.h"
#include "framework/events.h"
#include "game/game_manager.h"
#include "game/layers.h"
#include "game/map_manager.h"
#include "game/tables.h"
#include "level/arena.h"
#include "level/boss_cloud.h"
#include "level/chest.h"
#include "level/descent.h"
#include "level/effects.h"
#include "level/gates.h"
#include "level/hazards.h"
#include "level/meditation_point.h"
#include "level/projectiles.h"
#include "level/shrine.h"
#include "level/spirit_pickup.h"
#include "level/strikables.h"
#include "level/teleport_zone.h"

namespace piying::dev {
namespace {

constexpr float kFloorFront = -7.5f, kFloorBack = -0.5f;
constexpr Vec2 kFootprint{0.85f, 0.375f};
constexpr float kLongestEffect = 15;  // seconds

// What only a dialogue can give, by chapter.
const std::multimap<int, Enum_对话回调事件> kUnlocks = {
    {1, Enum_对话回调事件::解锁_定身术},    {1, Enum_对话回调事件::解锁_化形_广智},
    {1, Enum_对话回调事件::解锁_精魄_幽魂}, {1, Enum_对话回调事件::解锁_聚形散气},
    {1, Enum_对话回调事件::解锁_AK},        {2, Enum_对话回调事件::解锁_身外身法}};

template <class T>
std::vector<Ref<T>> All(const Object& tree) {
  return tree.GetAllInChildren<T>(Search::Everything);
}

template <class Row>
bool HasRow(const std::vector<Row>& rows, int Row::*key, int id) {
  return std::ranges::find(rows, id, key) != rows.end();
}

// Adds the texts that `value` holds, and those of the templates that they name.
void GatherTexts(const Value& value, std::set<std::string>& texts) {
  if (value.Is(Value::Kind::List)) {
    for (const Value& item : value.List()) GatherTexts(item, texts);
  } else if (value.Is(Value::Kind::Record)) {
    for (const Value& member : value.Members()) GatherTexts(member, texts);
  } else if (value.Is(Value::Kind::String)) {
    const std::string& text = value.String();
    if (texts.insert(text).second && text.starts_with("templates/"))
      GatherTexts(*Resources::Document(text), texts);
  }
}

// Whether a shape touches feet that are somewhere in `area`.
bool Touches(const Collider& shape, Rect area) {
  const auto probe = BuildTree(Value::Parse(R"({"Collider": {}})", "probe"));
  probe->SetLocalPosition(area.Center());
  probe->Get<Collider>()->size = area.size + kFootprint;
  return Physics::Overlap(shape, *probe->Get<Collider>());
}

std::string Written(Vec2 point) { return Format("({:g}, {:g})", point.x, point.y); }

// "4003 (初见四妹)", or the bare number of an id that no member has.
template <NamedEnum E>
std::string Numbered(E id) {
  const std::string number = std::to_string(static_cast<int>(id)), name = NameOf(id);
  return name == number ? number : Format("{} ({})", number, name);
}

class GameCheck {
 public:
  // False if anything is wrong.
  bool Run() {
    CheckTables();
    for (const std::string& path : Resources::List("templates", ".json")) {
      place_ = path;
      if (Resources::Document(path)->Find("abstract")) continue;
      const auto tree = LoadTree(path);
      CheckFighters(*tree);
      CheckClips(*tree, true);
    }
    // The interface's pages, which only code brings up.
    for (const std::string& path : Resources::List("UI", ".json")) {
      place_ = path;
      if (!Resources::Document(path)->Find("abstract")) CheckClips(*LoadTree(path), true);
    }
    LoadMaps();
    for (auto& [id, map] : maps_) {
      place_ = Format("map {}", id);
      CheckFighters(*map.tree);
      CheckClips(*map.tree, false);
      CheckWays(map);
      CheckArrivals(map);
      CheckPickups(*map.tree);
      for (const auto& spawner : All<C_Boss生成器>(*map.tree)) CheckArena(map, *spawner);
      GatherNames(map);
    }
    // The hero and his allies, which the game loads by name, go wherever he goes.
    for (const auto& alias : Settings::Get().aliases) {
      if (!alias.item.starts_with("templates/")) continue;
      GatherNamesOfTemplate(alias.item);
      GatherNamesOfTemplatesIn(alias.item);
    }
    CheckEveryMapIsReached();
    CheckBells();
    CheckDialogues();
    CheckEnemies();
    return sound_;
  }

 private:
  struct Map {
    std::string path;
    std::shared_ptr<Object> tree;
    Ref<MapController> root;
    std::set<int> leadsTo = {};

    float Left() const { return root->_GSC->_Tsf_左边界->Position().x; }
    float Right() const { return root->_GSC->_Tsf_右边界->Position().x; }
  };

  template <class... Args>
  bool Expect(bool holds, const char* problem, const Args&... args) {
    if (!holds) ReportFault(place_ + ": " + Format(problem, args...));
    sound_ &= holds;
    return holds;
  }

  void ExpectUnique(const std::string& kind, int id) {
    const auto [first, fresh] = owners_.try_emplace({kind, id}, place_);
    Expect(fresh, "the {} id {} is already used in {}", kind, id, first->second);
  }

  void CheckTables() {
    place_ = "tables/player";
    Expect(!hero_->_List_Player等级.empty() && !hero_->_List_Player招式.empty() &&
               !hero_->_List_Player技能.empty(),
           "a list is empty");
    for (const auto& level : hero_->_List_Player等级)
      Expect(level._下一级所需经验 > 0, "a level needs no experience");

    place_ = "tables/levelling";
    const auto levelling = Asset<SOData_PlayerLevel>::Load(place_);
    for (const auto& [id, button] : levelling->_Dict_PlayerLevel_Info_Btn) {
      Expect(std::ssize(button._List_BuffID) >= button._Btn_等级上限,
             "button {} has more points than bonuses", id);
      for (const int bonus : button._List_BuffID)
        Expect(levelling->_Dict_PlayerLevel_Info.Contains(bonus), "there is no bonus {}", bonus);
    }

    place_ = "tables/items";
    for (const int item : {101, 102, 103, 104, 105, 1001, 1002, 1003}) ExpectItem(item);
  }

  void ExpectItem(int id) {
    Expect(HasRow(items_->_List_Porp_Info, &DataInfo_Porp::_PorpID, id), "there is no item {}", id);
  }

  void CheckFighters(const Object& tree) {
    const auto expectFactions = [&](const auto& dealers) {
      for (const auto& dealer : dealers) {
        Expect(dealer->_阵营 >= 1 && dealer->_阵营 <= 3, "{} has no faction",
               dealer->object().Path());
      }
    };
    expectFactions(All<C_攻击判断>(tree));
    expectFactions(All<C_弹道>(tree));

    for (const auto& enemy : All<EnemyAI_Base>(tree))
      Expect(bool(enemy->object().Get<EnemyMono组件>()), "{} has no EnemyMono组件",
             enemy->object().Path());
  }

  // Every state that the code of a component plays is on the animator that it plays it on. What
  // a template lacks is told of once for the template, and not again for the maps it stands in.
  void CheckClips(const Object& tree, bool isTemplate) {
    std::set<Missing> told;
    for (const auto& component : All<Component>(tree)) {
      const Component& kind = *component;
      for (const auto& [animatorOf, states, need] : Registry::PlayedBy(typeid(kind))) {
        const Ref<Animator> animator = animatorOf(kind);
        if (!animator) {
          Expect(need == kOptional, "{} on {} has no animator for the states that it plays",
                 TypeName(typeid(kind)), kind.object().Path());
          continue;
        }
        std::string clips;
        for (const auto& clip : animator->ClipLengths()) clips += clip.name + '\n';
        for (const std::string& state : states) {
          if (animator->HasState(state)) continue;
          const Missing missing{typeid(kind), state, clips};
          if (isTemplate) missingInTemplates_.insert(missing);
          if ((!isTemplate && missingInTemplates_.contains(missing)) ||
              !told.insert(missing).second)
            continue;
          Expect(false, "{} on {} plays \"{}\", which the animator on {} lacks",
                 TypeName(typeid(kind)), kind.object().Path(), state, animator->object().Path());
        }
      }
    }
  }

  // A map without the nodes that its root needs does not load at all.
  void LoadMaps() {
    const auto table = Asset<SOData_Map>::Load("tables/maps");
    for (const DataInfo_Map& row : table->_List_Map_Infp) {
      place_ = Format("map {}", row._MapID);
      ExpectUnique("map", row._MapID);
      Expect(row._MapID / 100 < std::ssize(table->_List_章节地图Name), "its chapter has no name");
      const std::string path = DataInfo_Map::ResourcePath(row._Path_MapC_Prefab);
      if (!Expect(Resources::Exists(path, ".json"), "there is no file {}", path)) continue;
      // A tree of its own, because Init writes to it.
      const MemberLog written;
      const auto tree = BuildTree(*Resources::Document(path));
      Learn(written);
      const auto root = tree->Get<MapController>();
      if (!Expect(bool(root), "it has no MapController")) continue;
      root->Init(row._MapID);
      maps_.try_emplace(row._MapID, Map{path, tree, root});
    }
  }

  void CheckWays(Map& map) {
    Expect(map.root->F_是否存在传送点(0), "it has no zone 0");
    // The way out of a descent's floor comes down with it, and nobody arrives by it.
    const auto numbered = std::ranges::count_if(All<C_传送区域>(*map.tree), [](const auto& zone) {
      return !zone->object().template GetInParents<C_是Tobble就下地狱100层_底部>();
    });
    Expect(numbered == std::ssize(map.root->_List_传送区域), "a zone is not a child of 传送点");

    const auto destination = [&](const char* way, int id) -> Ref<MapController> {
      if (!Expect(maps_.contains(id), "{} leads to map {}, which does not exist", way, id))
        return {};
      map.leadsTo.insert(id);
      return maps_.at(id).root;
    };
    const auto expectPoint = [&](Vec2i to) {
      if (const auto next = destination("a zone", to.x)) {
        Expect(next->F_是否存在传送点(to.y), "a zone leads to point {} of map {}, which has none",
               to.y, to.x);
      }
    };
    const auto expectShrine = [&](const char* way, int id) {
      if (const auto next = destination(way, id))
        Expect(bool(next->_C_土地庙), "{} leads to map {}, which has no shrine", way, id);
    };

    for (const auto& zone : All<C_传送区域>(*map.tree)) {
      // One that nobody can walk into is only an arrival point.
      if (zone->object().Get<Collider>()) expectPoint({zone->_Next_MapID, zone->_Next_传送点ID});
    }
    for (const auto& gate : All<C_传送区域_小雷音寺大门>(*map.tree)) {
      for (const Vec2i to :
           {gate->_黄眉1_Map_传送点, gate->_人种袋_Map_传送点, gate->_黄眉2_Map_传送点})
        expectPoint(to);
    }
    for (const auto& cloud : All<C_传送区域_筋斗云_Boss>(*map.tree))
      expectShrine("a cloud", cloud->_目标点);
    for (const auto& shrine : All<C_土地庙>(*map.tree)) {
      Expect(shrine == map.root->_C_土地庙, "a shrine is not the first one under 上香点");
      if (shrine->_开启指定ID上香) expectShrine("a shrine", shrine->_当前香_MapID);
    }
  }

  void CheckArrivals(const Map& map) {
    std::vector<Rect> arrivals;
    for (const auto& zone : map.root->_List_传送区域)
      arrivals.push_back({zone->F_GetPlayerPos(), {}});
    if (const auto shrine = map.root->_C_土地庙) {
      const Collider& area = *shrine->_BC2D_传送位置;
      arrivals.push_back({area.object().Position() - area.size / 2, area.size});
    }

    for (const Rect& arrival : arrivals) {
      const std::string where = Written(arrival.Center());
      Expect(arrival.min.x > map.Left() && arrival.Max().x < map.Right(),
             "the arrival at {} lies outside the map", where);
      for (const auto& shape : All<Collider>(*map.tree)) {
        const Object& object = shape->object();
        const char* obstacle = object.Get<MapExit>()                           ? "zone"
                               : object.Get<C_传送区域_筋斗云_Boss>()          ? "cloud"
                               : !shape->trigger && object.layer == kWallLayer ? "wall"
                                                                               : nullptr;
        if (!obstacle) continue;
        Expect(!Touches(*shape, arrival), "the arrival at {} touches the {} {}", where, obstacle,
               object.name);
      }
    }
  }

  void CheckPickups(const Object& tree) {
    for (const auto& chest : All<Chest>(tree)) ExpectUnique("chest or spirit", chest->_宝箱ID);
    for (const auto& chest : All<C_宝箱>(tree)) ExpectItem(chest->_物品ID);
    const auto expectSpirit = [&](int id) {
      ExpectUnique("chest or spirit", id);
      Expect(hero_->F_存在该ID技能(id), "there is no spirit {}", id);
    };
    std::vector<const C_精魄*> dropped;
    for (const auto& drop : All<Enemy_精魄生成>(tree)) {
      expectSpirit(drop->_解锁精魄ID);
      if (drop->_精魄) dropped.push_back(drop->_精魄.Get());
    }
    // A pickup that a carrier leaves behind is that carrier's spirit, not a second one.
    for (const auto& spirit : All<C_精魄>(tree)) {
      if (std::ranges::find(dropped, spirit.Get()) == dropped.end())
        expectSpirit(spirit->_解锁精魄ID);
    }
    for (const auto& point : All<C_打坐点>(tree)) ExpectUnique("meditation", point->_打坐点ID);
  }

  void CheckArena(const Map& map, const C_Boss生成器& spawner) {
    const auto* series = dynamic_cast<const C_Boss生成器_黄眉*>(&spawner);
    const Enum_Enemy id = series ? series->_BossName_3 : spawner._BossName;
    const Template<>& boss = series ? series->_BossPrefab_3 : spawner._BossPrefab;
    ExpectUnique("arena", static_cast<int>(id));
    Expect(bool(map.root->_C_Boss生成器), "the spawner is not under 上香点");
    if (const auto& chest = spawner._C_宝箱_Boss)
      Expect(chest->_BossName == id, "the reward for {} waits for {}", id, chest->_BossName);

    float left = map.Left(), right = map.Right();
    for (const auto& wall : All<C_二进墙>(*map.tree)) {
      const auto expectBound = [&](const EventList& event, const char* operation) {
        const auto reaches = [&](const EventList::Binding& binding) {
          return binding.target.Get() == &wall->object() && binding.operation == operation;
        };
        Expect(std::ranges::any_of(event.bindings, reaches), "{} of {} is not bound", operation,
               wall->object().name);
      };
      expectBound(spawner._Event_Boss生成, "F_生成Boss");
      expectBound(spawner._Event_Boss死亡, "F_Boss死亡");
      expectBound(spawner._Event_Boss已死亡, "F_Boss已死亡");
      if (wall->_Enum_二进墙类型 == Enum_二进墙类型::左开右闭) left = wall->object().Position().x;
      if (wall->_Enum_二进墙类型 == Enum_二进墙类型::左闭右开) right = wall->object().Position().x;
    }

    if (!Expect(bool(boss), "the spawner of {} has no boss", id)) return;
    const auto parts = boss->GetInChildren<EnemyMono组件>(Search::Everything);
    if (!Expect(parts && parts->_视野范围, "{} is no boss", boss->name)) return;
    Expect(parts->_EnemyID == id || parts->_EnemyID2 == id, "the spawner of {} makes {}", id,
           parts->_EnemyID);
    const auto sight = parts->_视野范围->object().Get<Collider>();
    const Vec2 toTemplate = boss->Position() - spawner.object().Position();
    for (const Vec2 corner : {Vec2{left, kFloorFront}, Vec2{left, kFloorBack},
                              Vec2{right, kFloorFront}, Vec2{right, kFloorBack}}) {
      if (!Expect(sight && Touches(*sight, {corner + toTemplate, {}}), "{} cannot see {}", id,
                  Written(corner)))
        break;
    }
  }

  void CheckEveryMapIsReached() {
    std::set<int> reached;
    for (std::vector<int> open{kFirstMap}; !open.empty();) {
      const auto map = maps_.find(open.back());
      open.pop_back();
      if (map == maps_.end() || !reached.insert(map->first).second) continue;
      open.insert(open.end(), map->second.leadsTo.begin(), map->second.leadsTo.end());
    }
    place_ = "tables/maps";
    for (const auto& [id, map] : maps_)
      Expect(reached.contains(id), "map {} cannot be reached from the first", id);
  }

  void CheckBells() {
    std::set<int> bells;
    bool door = false;
    for (const auto& [id, map] : maps_) {
      for (const auto& bell : All<C_铜钟>(*map.tree)) bells.insert(bell->_铜钟ID);
      door |= !All<C_旧观音禅院_门>(*map.tree).empty();
    }
    place_ = "the temple door";
    Expect(!door || bells == std::set{1, 2, 3}, "it needs the bells 1, 2 and 3, and no other");
  }

  // What is in the game: the members that a map, or a template that it reaches, writes into
  // fields; the dialogues that its bosses and clouds hold; and whatever the code of the
  // components in all of them names.
  void GatherNames(const Map& map) {
    GatherNames(*map.tree);
    GatherNamesOfTemplatesIn(map.path);
  }

  // Those that the file names, and those that they name, however deep.
  void GatherNamesOfTemplatesIn(const std::string& path) {
    std::set<std::string> texts;
    GatherTexts(*Resources::Document(path), texts);
    for (const std::string& text : texts) {
      if (text.starts_with("templates/")) GatherNamesOfTemplate(text);
    }
  }

  // In a tree of its own, because one that was loaded before has read its fields already.
  void GatherNamesOfTemplate(const std::string& path) {
    if (!gathered_.insert(path).second) return;
    const MemberLog written;
    const auto tree = BuildTree(*Resources::Document(path));
    Learn(written);
    GatherNames(*tree);
  }

  void GatherNames(const Object& tree) {
    for (const auto& boss : All<EnemyAI_Boss>(tree))
      namedDialogues_.insert({boss->_对话类型_见面(), boss->_对话类型_死亡()});
    for (const auto& cloud : All<C_传送区域_筋斗云_Boss>(tree)) {
      if (cloud->_需要弹出对话) namedDialogues_.insert(cloud->_Enum_对话);
    }
    for (const auto& component : All<Component>(tree)) {
      const Component& kind = *component;
      for (const Enum_Enemy enemy : Registry::MentionsOf<Enum_Enemy>(typeid(kind)))
        namedEnemies_.insert(enemy);
      for (const Enum_对话 dialogue : Registry::MentionsOf<Enum_对话>(typeid(kind)))
        namedDialogues_.insert(dialogue);
    }
  }

  void Learn(const MemberLog& written) {
    for (const Enum_Enemy enemy : written.Of<Enum_Enemy>()) namedEnemies_.insert(enemy);
    for (const Enum_对话 dialogue : written.Of<Enum_对话>()) namedDialogues_.insert(dialogue);
  }

  void CheckDialogues() {
    place_ = "tables/dialogue";
    const auto table = Asset<SOData_对话>::Load(place_);
    const auto expectSpeaker = [&](int id) {
      const auto& speakers = table->_List_对话框;
      const auto speaker = std::ranges::find(speakers, id, &DataInfo_对话框::_说话人ID);
      Expect(speaker != speakers.end() && speaker->_说话人头像,
             "there is no speaker {} with a portrait", id);
    };
    expectSpeaker(0);

    std::set<int> chapters, unlocks;
    for (const DataInfo_一条对话& row : table->_List_对话内容) {
      ExpectUnique("dialogue", row._对话ID);
      Expect(namedDialogues_.contains(Enum_对话{row._对话ID}), "nothing starts dialogue {}",
             Numbered(Enum_对话{row._对话ID}));
      for (const auto& line : row._对话内容) expectSpeaker(line._说话人ID);
      chapters.insert(row._对话ID / 1000);
      unlocks.insert(row._回调事件ID);
    }
    for (const Enum_对话 dialogue : MembersOf<Enum_对话>()) {
      if (dialogue == Enum_对话::None) continue;
      // One with a row is told of above if nothing starts it.
      if (!Expect(HasRow(table->_List_对话内容, &DataInfo_一条对话::_对话ID,
                         static_cast<int>(dialogue)),
                  "there is no dialogue {}", dialogue))
        Expect(namedDialogues_.contains(dialogue), "nothing starts dialogue {}",
               Numbered(dialogue));
    }
    for (const auto& [chapter, unlock] : kUnlocks) {
      Expect(!chapters.contains(chapter) || unlocks.contains(static_cast<int>(unlock)),
             "no dialogue ends in {}", unlock);
    }
  }

  // Every enemy that there is has its row, and something in a map brings it in.
  void CheckEnemies() {
    place_ = "tables/enemies";
    for (const Enum_Enemy enemy : MembersOf<Enum_Enemy>()) {
      if (enemy == Enum_Enemy::None) continue;
      Expect(HasRow(enemies_->_List_Enemy基础数值, &DataInfo_Enemy基础数值::_EnemyID,
                    static_cast<int>(enemy)),
             "there is no enemy {}", enemy);
      Expect(namedEnemies_.contains(enemy), "nothing brings in enemy {}", Numbered(enemy));
    }
  }

  const Asset<SOData_Player> hero_ = Asset<SOData_Player>::Load("tables/player");
  const Asset<SOData_Enemy> enemies_ = Asset<SOData_Enemy>::Load("tables/enemies");
  const Asset<SOData_Prop> items_ = Asset<SOData_Prop>::Load("tables/items");

  std::string place_;  // what is being checked, for messages
  bool sound_ = true;
  std::map<int, Map> maps_;
  std::map<std::pair<std::string, int>, std::string> owners_;  // of ids, by their kind
  // Whatever is in the game, by what the maps hold and name.
  std::set<Enum_Enemy> namedEnemies_;
  std::set<Enum_对话> namedDialogues_;
  std::set<std::string> gathered_;  // templates
  // A state that a component plays, and the clips of the animator that lacks it.
  using Missing = std::tuple<std::type_index, std::string, std::string>;
  std::set<Missing> missingInTemplates_;
};

// The effects that some field names, as against those that are built into a figure.
std::vector<std::string> SpawnedEffects() {
  std::set<std::string> texts;
  for (const char* folder : {"templates", "maps"}) {
    for (const std::string& path : Resources::List(folder, ".json"))
      GatherTexts(*Resources::Document(path), texts);
  }
  std::erase_if(texts, [](const auto& text) { return !text.starts_with("templates/effects/"); });
  return {texts.begin(), texts.end()};
}

void CheckEffects(Session& session) {
  constexpr Vec2 kOutOfTheWay{0, 100};
  for (const std::string& path : SpawnedEffects()) {
    const auto effect = Template<>::Load(path);
    // These last as long as whoever launches them says, and their classes see to the map switch.
    if (effect->Get<Hazard>() || effect->Get<C_弹道>()) continue;

    Ref<Object> instance = effect.InstantiateAt(kOutOfTheWay);
    if (const auto spark = instance->Get<C_特效_火花>()) spark->F_Init({});
    if (!session.RunUntil([&] { return !instance; }, kLongestEffect))
      ReportFault(path + ": it does not end by itself");

    instance = effect.InstantiateAt(kOutOfTheWay);
    session.Run(1);
    EventArgs_切换地图_开始::Trigger();
    session.Run(1);
    if (instance) ReportFault(path + ": it outlives a map switch");
  }
}

}  // namespace

void CheckGame(Engine& engine) {
  if (!GameCheck().Run()) return;

  // The rows, clips and sounds that only code names show by being asked for: whatever a map and
  // its inhabitants lack as they come to life is a fault.
  Session session(engine);
  GameManager::_免疫伤害 = true;
  CheckEffects(session);
  for (const DataInfo_Map& map : MapManager::_Data_Map()._List_Map_Infp) {
    session.GoTo(map._MapID);
    session.Run(180);
  }
}

}  // namespace piying::dev
