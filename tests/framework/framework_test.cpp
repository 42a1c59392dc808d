// Singletons, the state machine, the bus, the dictionary and the helpers.
#include <set>

#include "engine/scene/loading.h"
#include "engine/witness.h"
#include "framework/dictionary.h"
#include "framework/events.h"
#include "framework/extensions.h"
#include "framework/state_machine.h"

namespace piying {
namespace {

using Framework = WitnessTest;

// The three kinds of singleton under test differ in whether they outlive a scene and whether
// asking for one creates it; the log lines tell which path was taken.
class Keeper final : public Vix_MonoSingleton<Keeper> {};
class Usher final : public Vix_MonoSingleton_Low<Usher> {};
class Stagehand final : public Vix_MonoSingleton_Common<Stagehand> {
  void OnAwake() override { Log::Info("awake"); }
};

// The next scene brings a second Keeper. The one made first stays the instance and the only one in
// the world, and the double does not even write its line to the log.
TEST_F(Framework, AManagerIsMadeOnceSurvivesScenesAndOustsItsDouble) {
  Registry::Add<Keeper>();
  files.Write("scenes/next.json", R"({"children": [{"name": "double", "Keeper": {}}]})");
  const auto keeper = Keeper::Instance();
  engine->OpenScene("next");
  EXPECT_EQ(Keeper::Instance(), keeper);
  EXPECT_THAT(WorldRoot().GetAllInChildren<Keeper>(), ElementsAre(keeper));
  EXPECT_THAT(log, ElementsAre("全局单例：Keeper"));
}

TEST_F(Framework, AManagerThatIsAskedForBeforeItWakesIsNotMadeTwice) {
  Registry::Add<Keeper>();
  // The objects start inactive, so that the witness on the parent can be given its reaction before
  // anything wakes.
  const auto scene =
      Make(R"({"active": false, "Witness": {}, "children": [{"name": "placed", "Keeper": {}}]})");
  // The parent wakes before its child, so the manager is asked for while it is placed but not yet
  // awake. The instance must be the placed one, not a new object.
  scene->Get<Witness>()->on["create"] = [] { Keeper::Instance()->Init(); };
  scene->SetActive(true);
  Step();
  EXPECT_EQ(&Keeper::Instance()->object(), scene->Find("placed").Get());
  EXPECT_THAT(log, ElementsAre("全局单例：placed"));
}

TEST_F(Framework, SceneSingletonsGoWithTheirScene) {
  files.Write("scenes/next.json", "{}");
  Stagehand::Instance();
  // Both ushers announce themselves, but the first stays the instance. After the scene change it
  // is empty, since this kind is not made on demand, whereas a Stagehand is made anew.
  const auto usher = Object::Create("first")->Add<Usher>();
  Object::Create("second")->Add<Usher>();
  EXPECT_EQ(Usher::Instance(), usher);
  engine->OpenScene("next");
  EXPECT_FALSE(Usher::Instance());
  Stagehand::Instance();
  EXPECT_THAT(log,
              ElementsAre("单场景单例（可自动创建）：Stagehand", "awake",
                          "单场单例（不可自动创建：first", "单场单例（不可自动创建：second",
                          "改单例为空<<Usher>>", "单场景单例（可自动创建）：Stagehand", "awake"));
}

PIYING_ENUM(Mood, Calm, Angry, Dead);

struct Mind : IStateData {};

struct MoodState : Vix_State<MoodState, Mind> {
  explicit MoodState(std::string name) : name(std::move(name)) {}
  void OnEnter() override { Log::Info("enter " + name); }
  void OnUpdate() override { Log::Info("update " + name); }
  void OnExit() override { Log::Info("exit " + name); }
  std::string name;
};

// Changing to the current state still exits and enters it again. A change to a state that was
// never added is refused and logged, and leaves the current one running, as the last update shows.
TEST_F(Framework, AStateChangeExitsNotifiesAndEntersEvenToTheSameState) {
  Mind mind;
  Vix_FSM<Mood, MoodState> machine;
  machine.Add<MoodState>(Mood::Angry, mind, "angry");
  EXPECT_FALSE(machine.Add<MoodState>(Mood::Angry, mind, "double"));
  machine.OnStateChange.Add(&mind, [&](Mood from, Mood to) {
    Log::Info("{} to {}", from, to);
    // Listeners are told after the old state's exit and before the new one's entry, while the
    // machine still names the old state.
    EXPECT_EQ(machine.currStateName, from);
  });
  // No state has been entered yet, so this update logs nothing. Calm is merely the first value of
  // the enum, and no state was added for it.
  machine.OnUpdate();
  EXPECT_TRUE(machine.ChangeState(Mood::Angry));
  EXPECT_TRUE(machine.ChangeState(Mood::Angry));
  EXPECT_FALSE(machine.ChangeState(Mood::Dead));
  machine.OnUpdate();
  EXPECT_THAT(log, ElementsAre("Calm to Angry", "enter angry", "exit angry", "Angry to Angry",
                               "enter angry", "不存在状态--Dead--无法切换。", "update angry"));
}

TEST_F(Framework, TheBusDispatchesASnapshotInOrderAndNests) {
  const auto a = Watch("a"), b = Watch("b");
  // The first listener is subscribed twice on purpose, so that one of its two entries can be taken
  // out in the middle of a dispatch.
  for (const auto& listener : {a, b, a}) EventArgs_回到主页::Subscribe(listener, &Witness::Ping);
  EventArgs_章节提示::Subscribe(b,
                                [&](const EventArgs_章节提示& record) { b->Mark(record._章节ID); });
  // The removal does not touch the dispatch under way, so the last "a: ping" is still heard. The
  // nested event runs to its end in between, which puts "mark 4" before that ping.
  b->on["ping"] = [&] {
    EventArgs_回到主页::UnSubscribe(a, &Witness::Ping);
    EventArgs_章节提示::Trigger(4);
  };
  EventArgs_开始游戏::Trigger();
  EventArgs_回到主页::Trigger();
  EXPECT_THAT(Heard(), ElementsAre("a: ping", "b: ping", "b: mark 4", "a: ping"));

  b->object().Destroy();
  Step();
  EventArgs_回到主页::Trigger();
  // One of the two entries went with the UnSubscribe and the destroyed listener is no longer
  // called, so a single ping is left.
  EXPECT_THAT(Heard({"ping"}), ElementsAre("a: ping"));
}

// An exception from a listener is not caught by the bus: those after it are not called, and the
// code that raised the event receives it.
TEST_F(Framework, AFailingListenerEndsTheDispatchAndReachesTheRaiser) {
  const auto a = Watch("a"), b = Watch("b");
  for (const auto& listener : {a, b}) EventArgs_回到主页::Subscribe(listener, &Witness::Ping);
  a->on["ping"] = [] { throw std::runtime_error("broken"); };
  EXPECT_THROW(EventArgs_回到主页::Trigger(), std::runtime_error);
  EXPECT_THAT(Heard(), ElementsAre("a: ping"));
}

TEST_F(Framework, TheBusComplainsOfWhatIsEmptyButStillDispatches) {
  const auto a = Watch("a");
  const auto bus = Vix_EventManager::Instance();
  log.clear();
  bus->Subscribe(1, nullptr);
  bus->UnSubscribe(1, nullptr);
  // Removing a listener that was never there is silent. The three complaints come from the two
  // empty handlers and the empty record, and even the empty record is delivered.
  bus->UnSubscribe(2, {a, &Witness::Ping});
  bus->Subscribe(1, {a, &Witness::Ping});
  bus->Trigger(1, nullptr);
  EXPECT_THAT(log, ElementsAre("事件内容是空的", "事件内容是空的", "参数内容是空的"));
  EXPECT_THAT(Heard(), ElementsAre("a: ping"));
}

TEST_F(Framework, ARecordThatAListenerKeepsIsNeverReused) {
  using Health = EventArgs_Player_生命_Change;
  std::vector<std::shared_ptr<const Vix_EventArgs>> kept;
  // The listener takes shared ownership, which must keep the record out of later events' hands:
  // after two more triggers the first still holds 30, 1 and 100.
  Health::Subscribe(Watch("a"),
                    [&](const Health& record) { kept.push_back(record.shared_from_this()); });
  Health::Trigger(30, 1, 100);
  Health::Trigger(20, 2, 200);
  EventArgs_Player_化形_生命_Change::Trigger(0, 0, 0);
  ASSERT_EQ(kept.size(), 2);
  const auto& first = dynamic_cast<const Health&>(*kept[0]);
  EXPECT_THAT((std::array{first._当前Val, first._变动Val, first._最大Val}),
              ElementsAre(30, 1, 100));
}

// The ids are worked out from the types, so they are the same in every boot and never meet.
template <class... Records>
std::vector<int> IdsOf() {
  return {Records::_EventID...};
}
// A new record type has to be added here and to the count of 27 in the test below, or a clash of
// its id would go unseen.
std::vector<int> AllRecordIds() {
  return IdsOf<EventArgs_Player_修行点_Change, EventArgs_Player_化形_生命_Change,
               EventArgs_Player_化形_神力_Change, EventArgs_Player_化形_蓄力_Change,
               EventArgs_Player_死亡, EventArgs_Player_气力_Change, EventArgs_Player_法力_Change,
               EventArgs_Player_生命_Change, EventArgs_Player_等级_Change,
               EventArgs_Player_经验_Change, EventArgs_Player_蓄力_Change,
               EventArgs_Player_豆子_Change, EventArgs_Player_酒_Change, EventArgs_Player状态提示,
               EventArgs_Player状态提示_生命过低, EventArgs_Player重生, EventArgs_Tips_获得精魄,
               EventArgs_上香, EventArgs_切换地图_开始, EventArgs_切换地图_结束, EventArgs_回到主页,
               EventArgs_开始游戏, EventArgs_沙二郎死亡, EventArgs_特殊场景,
               EventArgs_玩家释放身外身法, EventArgs_章节提示, EventArgs_道具提示>();
}

// A set drops equal ids, so 27 distinct values mean no two records share one. An event without
// values must still hand over a record, as the bus would complain of a null one.
TEST_F(Framework, EveryRecordHasAnIdOfItsOwnAndASignalStillCarriesARecord) {
  const std::vector<int> ids = AllRecordIds();
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 27);
  Reboot();
  EXPECT_EQ(AllRecordIds(), ids);

  const auto bus = Vix_EventManager::Instance();
  log.clear();
  std::vector<const Vix_EventArgs*> heard;
  bus->Subscribe(EventArgs_回到主页::_EventID,
                 {&*bus, [&](const Vix_EventArgs* record) { heard.push_back(record); }});
  EventArgs_回到主页::Trigger();
  ASSERT_EQ(heard.size(), 1);
  EXPECT_NE(heard[0], nullptr);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Framework, ADictionaryIsStoredAsPairsInInsertionOrder) {
  using Places = MyDictionary<int, Vec2>;
  Places places;
  EXPECT_EQ(ToJson(places), R"({"pairs":[]})");
  for (const int key : {5, 1, 3}) places[key] = {0.1f, 2};
  places.Remove(1);
  const std::string text = ToJson(places);
  EXPECT_EQ(text,
            R"({"pairs":[{"key":5,"value":{"x":0.1,"y":2}},{"key":3,"value":{"x":0.1,"y":2}}]})");

  // An extra entry that the text does not have: reading must replace the contents and not merge
  // into them.
  places[9] = {};
  Codec<Places>::Read(Value::Parse(text, "save"), places, {});
  EXPECT_EQ(ToJson(places), text);
  EXPECT_THAT(ErrorOf([] { FromJson<Places>(R"({"pairs": [{"key": 1}, {"key": 1}]})", "save"); }),
              HasSubstr("the key 1 is given twice"));
}

TEST_F(Framework, ListHelpers) {
  std::vector<int> list{1};
  TryAdd(list, 1);
  TryAdd(list, 2);
  // A list is added to itself. The range is appended without the check for duplicates that TryAdd
  // makes, and exactly the two elements present at the start are taken.
  TryAddRange(list, list);
  EXPECT_THAT(list, ElementsAre(1, 2, 1, 2));

  std::set<int> picked;
  std::set<std::vector<int>> orders;
  // Two ones and two twos have 4! / (2! * 2!) = 6 orders. With 200 rounds, missing one of them or
  // one of the three picks by chance is very unlikely.
  for (int i = 0; i < 200; ++i) {
    picked.insert(GetRandom(std::vector{1, 2, 3}));
    RandOrder(list);
    orders.insert(list);
  }
  EXPECT_EQ(picked.size(), 3);
  EXPECT_EQ(orders.size(), 6);
  EXPECT_THROW(GetRandom(std::vector<int>{}), std::out_of_range);
}

TEST_F(Framework, SearchesAreDepthFirstAndBlindToWhatIsInactive) {
  const auto root = Make(R"({"name": "arm", "children": [{"name": "arm", "active": false},
    {"name": "forearm", "children": [{"name": "arm"}]}, {"name": "Arm"}]})");
  // The single search wants the whole name and passes over the root itself and the inactive child.
  // The plural one takes any name containing the text, counts the root too, and minds upper and
  // lower case.
  EXPECT_EQ(FindChildren(*root, "arm"), root->Find("forearm/arm"));
  EXPECT_FALSE(FindChildren(*root, "fore"));
  EXPECT_THAT(FindChildrens(*root, "arm"),
              ElementsAre(root, root->Find("forearm"), root->Find("forearm/arm")));
}

TEST_F(Framework, Geometry) {
  EXPECT_THAT(Rotate({2, 1}, 90, {1, 1}), IsAt(1, 2));
  // The second point only pulls the curve and is not passed through: halfway gives 0.25 * start +
  // 0.5 * (2, 4, 0) + 0.25 * (4, 0, 8) = (2, 2, 2).
  EXPECT_THAT(F_抛物线路径({0, 0, 0}, {2, 4, 0}, {4, 0, 8}, 3),
              ElementsAre(Vec3{0, 0, 0}, Vec3{2, 2, 2}, Vec3{4, 0, 8}));
  EXPECT_THAT(F_抛物线路径({}, {}, {}, 0), IsEmpty());
  // One point has no step between points to divide by: it is the throw point, not NaN.
  EXPECT_THAT(F_抛物线路径({1, 2, 3}, {}, {9, 9, 9}, 1), ElementsAre(Vec3{1, 2, 3}));

  const auto thing = Make(R"({"position": [1, 9], "z": 2})");
  // The target is given on the ground as x and z, so the height of 9 plays no part: from (1, 2) to
  // (4, 2) is a yaw of 90. The second target is the object's own place, which gives no direction,
  // and the yaw stays.
  LookAt2D(*thing, {4, 2});
  LookAt2D(*thing, {1, 2});
  EXPECT_NEAR(thing->Yaw(), 90, 1e-3);
}

}  // namespace
}  // namespace piying
