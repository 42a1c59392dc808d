// Triggers, solid bodies and queries, on the real Box2D.
#include "engine/core/clock.h"
#include "engine/witness.h"

namespace piying {
namespace {

class PhysicsTest : public WitnessTest {
 protected:
  std::vector<std::string> Contacts(int frames = 1) {
    Step(frames);
    return Heard({"enter", "exit", "touch", "part"});
  }

  // A footprint like the hero's.
  static Ref<Body> Walker(Vec2 position, Vec2 velocity = {}) {
    Object& object = Watch("walker", R"("layer": 20, "Body": {"mass": 5},
        "Collider": {"shape": "Capsule", "size": [0.85, 0.375]})")
                         ->object();
    object.SetPosition(position);
    object.Get<Body>()->velocity = velocity;
    return object.Get<Body>();
  }

  static Ref<Collider> Wall() {
    return Make(R"({"name": "wall", "layer": 21, "Collider": {"size": [0.2, 20]}})")
        ->Get<Collider>();
  }

  static constexpr auto kSensor = R"("Collider": {"trigger": true})";
};

using Triggers = PhysicsTest;
using Bodies = PhysicsTest;
using Queries = PhysicsTest;

TEST_F(Triggers, MeetEveryKindOfColliderOnceHoweverLongItRests) {
  const std::string bodies[] = {"", R"("Body": {},)", R"("Body": {"type": "Kinematic"},)",
                                R"("Body": {"type": "Static"},)"};
  for (const std::string& own : bodies) {
    for (const std::string& others : bodies) {
      for (const char* shape : {kSensor, R"("Collider": {})"}) {
        SCOPED_TRACE(own + " against " + others + shape);
        const auto a = Watch("a", own + kSensor), b = Watch("b", others + shape);
        EXPECT_THAT(Contacts(60), ElementsAre("a: enter b", "b: enter a"));
        b->object().SetPosition({5, 0});
        EXPECT_THAT(Contacts(), ElementsAre("a: exit b", "b: exit a"));
        a->object().Destroy();
        b->object().Destroy();
        Step();
      }
    }
  }
}

TEST_F(Triggers, SwitchingOffRaisesExitAndOnAgainEnterButReshapingAndDestroyingNothing) {
  const auto a = Watch("a", kSensor), b = Watch("b", R"("Body": {}, "Collider": {})");
  Contacts();

  b->object().SetActive(false);
  EXPECT_THAT(Contacts(), ElementsAre("a: exit b", "b: exit a"));
  b->object().SetActive(true);
  EXPECT_THAT(Contacts(), ElementsAre("a: enter b", "b: enter a"));

  Clock::SetTimeScale(0);
  b->object().Get<Collider>()->SetEnabled(false);
  EXPECT_THAT(Contacts(), IsEmpty());
  b->object().Get<Collider>()->SetEnabled(true);
  Clock::SetTimeScale(1);
  EXPECT_THAT(Contacts(), ElementsAre("a: exit b", "b: exit a", "a: enter b", "b: enter a"));

  b->object().SetLocalScale({-1, 1});
  a->object().Get<Collider>()->size = {2, 2};
  EXPECT_THAT(Contacts(), IsEmpty());
  b->object().Destroy();
  EXPECT_THAT(Contacts(3), IsEmpty());
}

TEST_F(Triggers, AShapeIsHeardByItsHitboxAndItsBodyAndIsMirroredWithThem) {
  const auto actor = Watch("actor", R"("Body": {}, "Collider": {}, "children": [
    {"name": "arm", "Witness": {}, "children": [
      {"name": "hitbox", "Witness": {"hitbox": true}, "children": [
        {"name": "shape", "Collider": {"trigger": true, "offset": [1.5, 0], "size": [3, 1]}}]}]}])");
  Make(R"({"name": "jar", "position": [-3, 0], "Collider": {}})");
  EXPECT_THAT(Contacts(), IsEmpty());
  actor->object().SetLocalScale({-1, 1});
  EXPECT_THAT(Contacts(), ElementsAre("hitbox: enter jar", "actor: enter jar"));
}

// Triggers are met where bodies are once the step has moved them, with all that they carry.
TEST_F(Triggers, AHitboxMeetsWhereItsBodyIsAfterTheStep) {
  const auto rider = Watch("rider", R"("Body": {"type": "Kinematic"}, "children": [
    {"name": "hitbox", "Witness": {"hitbox": true}, "children": [
      {"name": "shape", "Collider": {"trigger": true, "offset": [0.5, 0]}}]}])");
  rider->object().SetPosition({0.05f, 0});
  rider->object().Get<Body>()->velocity = {6, 0};
  Make(R"({"name": "post", "position": [3.5, 0], "Collider": {}})");
  for (int step = 1; step <= 30; ++step) {
    const std::vector<std::string> heard = Contacts();
    // The hitbox spans a unit from the rider's place on, and meets the post once past 2.5.
    const bool meets = rider->object().Position().x > 2.0f;
    if (!heard.empty() || meets) {
      EXPECT_TRUE(meets) << step;
      EXPECT_THAT(heard, ElementsAre("hitbox: enter post", "rider: enter post")) << step;
      break;
    }
  }
}

TEST_F(Triggers, AHandlerMayDestroySwitchAndCreate) {
  const auto arrow = Watch("arrow", kSensor);
  const auto first = Make(R"({"name": "first", "layer": 9, "Body": {}, "Collider": {}})");
  Make(R"({"name": "second", "layer": 9, "Body": {}, "Collider": {}})");
  arrow->on["enter"] = [&] {
    first->Destroy();
    arrow->object().SetActive(false);
    Make(R"({"position": [9, 9], "Body": {}, "Collider": {}})");
  };
  EXPECT_THAT(Contacts(3), ElementsAre("arrow: enter first"));
}

TEST_F(Triggers, FollowTheLayerSwitchesAndTheirOwnList) {
  Watch("a", R"("layer": 20, "Collider": {"trigger": true, "meets": [21]})");
  const auto b = Make(R"({"name": "b", "layer": 22, "Collider": {}})");
  EXPECT_THAT(Contacts(), IsEmpty());
  b->layer = 21;
  EXPECT_THAT(Contacts(), ElementsAre("a: enter b"));
  Physics::SetLayersCollide(21, 20, false);
  Physics::SetLayersCollide(20, 21, false);
  EXPECT_THAT(Contacts(), ElementsAre("a: exit b"));
  Physics::SetLayersCollide(20, 21, true);
  EXPECT_THAT(Contacts(), ElementsAre("a: enter b"));
}

TEST_F(Bodies, APushTravelsItsSpeedOverTheDragAtAnyTimeScale) {
  for (const float scale : {1.f, 0.3f}) {
    Clock::SetTimeScale(scale);
    const auto body = Walker({0, scale * 10});
    body->drag = 5;
    body->AddImpulse({50, 0});
    RunFor(10);
    EXPECT_NEAR(body->object().Position().x, 2, 0.01);
  }
}

TEST_F(Bodies, ADashNeverTunnelsThroughAThinWall) {
  Wall();
  for (float start = -3; start < -1.7f; start += 0.1f) {
    const auto body = Walker({start, 0});
    for (int frame = 0; frame < 10; ++frame) {
      body->velocity = {75, 0};
      body->object().SetLocalScale({frame % 2 ? 1.f : -1.f, 1});
      Step();
    }
    EXPECT_THAT(body->object().Position(), IsAt(-0.53f, 0, 0.03f));
    EXPECT_THAT(body->object().Get<Witness>()->normal, IsAt(-1, 0));
    EXPECT_THAT(Contacts(0), ElementsAre("walker: touch wall"));
    body->object().Destroy();
    Step();
  }
}

// Only the fast are swept for walls, so the sweep must hold every shape at any speed, from any
// side, and must not catch on the floor that a dash runs along.
TEST_F(Bodies, NothingPassesThroughAWallAtAnySpeedAndADashRunsOnAlongTheFloor) {
  Wall();
  Make(
      R"({"name": "edge", "layer": 21, "Collider": {"shape": "Chain", "points": [[0, 8], [0, 14]]}})");
  const char* shapes[] = {R"({"shape": "Capsule", "size": [0.85, 0.375]})",
                          R"({"shape": "Circle", "size": [0.15, 0.15]})", R"({"size": [2, 0.3]})"};
  for (const char* shape : shapes) {
    for (const float speed : {12.f, 40.f, 150.f, 600.f}) {
      for (const float y : {0.f, 11.f}) {
        SCOPED_TRACE(Format("{} at {} u/s at height {}", shape, speed, y));
        for (const float way : {1.f, -1.f}) {
          Object& body =
              *Make(Format(R"({{"layer": 20, "Body": {{"mass": 1}}, "Collider": {}}})", shape));
          body.SetPosition({-way * 4, y});
          for (int frame = 0; frame < 30; ++frame) {
            body.Get<Body>()->velocity = {way * speed, 0};
            Step();
          }
          const bool passes = y > 10 && way < 0;
          EXPECT_EQ(way * body.Position().x > 0, passes);
          body.Destroy();
          Step();
        }
      }
    }
  }

  // A crowd walking into a wall, all at once: the slowest are left to the step itself, and those
  // in front must hold against all those behind, the solid wall as the one-way one.
  for (const float y : {0.f, 11.f}) {
    SCOPED_TRACE(Format("a crowd at height {}", y));
    std::vector<Ref<Body>> crowd;
    for (int i = 0; i < 60; ++i)
      crowd.push_back(Walker({-0.6f - 0.5f * static_cast<float>(i % 10), y - 1 + 0.4f * (i / 10)}));
    for (int frame = 0; frame < 120; ++frame) {
      for (const auto& walker : crowd) walker->velocity = {3, 0};
      Step();
    }
    for (const auto& walker : crowd) {
      EXPECT_LT(walker->object().Position().x, 0);
      walker->object().Destroy();
    }
    Step();
  }

  // A floor of two blocks side by side, and a body dashing along it at the speed of a roll.
  Make(R"({"layer": 21, "position": [10, -1], "Collider": {"size": [10, 1]}})");
  Make(R"({"layer": 21, "position": [20, -1], "Collider": {"size": [10, 1]}})");
  const auto dasher = Walker({6, -0.1f});
  dasher->gravityScale = 1;
  RunFor(0.5f);
  const Vec2 from = dasher->object().Position();
  for (int frame = 0; frame < 30; ++frame) {
    dasher->velocity = {40, dasher->velocity.y};
    Step();
  }
  EXPECT_THAT(dasher->object().Position(), IsAt(from.x + 20, from.y, 0.05f));

  // Touching the floor as it runs, it is still held by a wall ahead, however fast it goes.
  Make(R"({"layer": 21, "position": [15, 0.5], "Collider": {"size": [0.2, 2]}})");
  for (const float speed : {12.f, 40.f, 150.f, 600.f}) {
    SCOPED_TRACE(Format("running at {} u/s", speed));
    dasher->object().SetPosition(from);
    dasher->velocity = {};
    RunFor(0.2f);
    for (int frame = 0; frame < 60; ++frame) {
      dasher->velocity = {speed, dasher->velocity.y};
      Step();
    }
    EXPECT_LT(dasher->object().Position().x, 15);
  }

  // Standing still on the floor, it is swept along by a fast wall that comes at it.
  const auto pusher =
      Make(R"({"layer": 21, "Body": {"type": "Kinematic"}, "Collider": {"size": [0.2, 2]}})")
          ->Get<Body>();
  pusher->object().SetPosition({from.x + 0.7f, 0.5f});
  dasher->object().SetPosition(from);
  dasher->velocity = {};
  RunFor(0.2f);
  for (int frame = 0; frame < 4; ++frame) {
    pusher->velocity = {-150, 0};
    Step();
  }
  EXPECT_LT(dasher->object().Position().x, pusher->object().Position().x);
}

// A fall onto a slope turns, within the step, into a slide towards a wall that the fall came
// nowhere near before it: the sweep must find the wall in the rest of the step all the same.
TEST_F(Bodies, AWallHoldsWhatASlopeTurnsTowardsItWithinOneStep) {
  Make(R"({"layer": 21, "Collider": {"shape": "Polygon", "points": [[-8, -8], [8, 8], [8, -8]]}})");
  Make(R"({"layer": 21, "position": [0.5, 0], "Collider": {"size": [0.2, 20]}})");
  Object& ball = *Make(
      R"({"layer": 20, "Body": {"mass": 1}, "Collider": {"shape": "Circle", "size": [0.15, 0.15]}})");
  // Just above the slope, so that the fall meets it early in the step.
  ball.SetPosition({1, 1.16f});
  ball.Get<Body>()->velocity = {0, -600};
  Step();
  EXPECT_THAT(ball.Position(), IsAt(0.675f, 0.79f, 0.01f));
  RunFor(0.1f);
  EXPECT_GT(ball.Position().x, 0.6f);
}

// A dying enemy's leap, or the hero dropping through a floor: a body whose collider is off meets
// nothing, and no one hears of it, but walls still hold it, one-way walls as they do.
TEST_F(Bodies, AWallHoldsABodyWhoseColliderIsOffAndNothingElseDoes) {
  Physics::SetWallLayers({21});
  const auto wall = Wall();
  Make(R"({"name": "rock", "layer": 22, "position": [-1.5, 0], "Collider": {"size": [0.2, 20]}})");
  for (const float speed : {10.f, 30.f, 75.f}) {
    SCOPED_TRACE(speed);
    const auto body = Walker({-3, 0});
    Step();
    body->object().Get<Collider>()->SetEnabled(false);
    for (int frame = 0; frame < 20; ++frame) {
      body->velocity = {speed, 0};
      Step();
    }
    EXPECT_THAT(body->object().Position(), IsAt(-0.53f, 0, 0.03f));
    EXPECT_THAT(Contacts(0), IsEmpty());
    body->object().Destroy();
    Step();
  }
  // A one-way wall lets it in and holds it from coming back, as it would the body; but the one
  // that it stands on as its collider goes off is the floor it drops through.
  wall->passable = {1, 0};
  const auto body = Walker({-3, 0});
  Step();
  body->object().Get<Collider>()->SetEnabled(false);
  body->velocity = {30, 0};
  EXPECT_TRUE(RunUntil([&] { return body->object().Position().x > 1; }, 1));
  body->velocity = {-30, 0};
  RunFor(0.5f);
  EXPECT_GT(body->object().Position().x, 0.5);

  body->object().Get<Collider>()->SetEnabled(true);
  body->velocity = {-5, 0};
  RunFor(0.5f);
  ASSERT_NEAR(body->object().Position().x, 0.53f, 0.03f) << "standing against it";
  body->object().Get<Collider>()->SetEnabled(false);
  body->velocity = {-30, 0};
  EXPECT_TRUE(RunUntil([&] { return body->object().Position().x < -1; }, 1));
}

TEST_F(Bodies, SwitchesActAtOnceOnAContactAndOnAnOverlap) {
  const auto wall = Wall();
  const auto body = Walker({-1, 0}, {5, 0});
  const auto own = body->object().Get<Collider>();
  const std::function<void(bool)> ways[] = {
      [](bool meet) { Physics::SetLayersCollide(20, 21, meet); },
      [&](bool meet) { Physics::IgnorePair(*own, *wall, !meet); }};
  EXPECT_THAT(Contacts(20), ElementsAre("walker: touch wall"));
  for (const auto& setMeeting : ways) {
    setMeeting(false);
    body->velocity = {6, 0};
    EXPECT_THAT(Contacts(2), ElementsAre("walker: part wall"));
    EXPECT_NEAR(body->object().Position().x, -0.33, 0.03);

    setMeeting(true);
    body->velocity = {};
    EXPECT_THAT(Contacts(30), ElementsAre("walker: touch wall"));
    EXPECT_NEAR(body->object().Position().x, -0.53, 0.03);
  }
}

TEST_F(Bodies, AOneWayWallLetsInReportsThePartingAndLetsNothingBack) {
  const auto wall = Wall();
  wall->passable = {1, 0};
  for (const float speed : {3.f, 10.f, 75.f}) {
    const auto body = Walker({-2, 0}, {speed, 0});
    ASSERT_TRUE(RunUntil([&] { return body->object().Position().x > 3; }));
    EXPECT_THAT(Contacts(0), ElementsAre("walker: touch wall", "walker: part wall"));
    body->velocity = {-speed, 0};
    RunFor(2);
    EXPECT_GT(body->object().Position().x, 0.5);
    body->object().Destroy();
    Step();
  }
}

TEST_F(Bodies, FallOntoAChainAndSlideDownItWithoutFriction) {
  Make(R"({"Collider": {"shape": "Chain", "points": [[-5, 0], [0, -1], [5, -2], [50, -11]]}})");
  const auto body = Walker({-4, 2});
  body->gravityScale = 1;
  RunFor(4);
  const Vec2 at = body->object().Position();
  EXPECT_GT(at.x, 5);
  EXPECT_NEAR(at.y, -1 - at.x / 5 + 0.25f, 0.1);
}

TEST_F(Bodies, MoveToArrivesUnlessAWallIsInTheWay) {
  Wall();
  const auto body = Walker({-3, 0});
  body->drag = 5;
  body->MoveTo({-1.5f, 1});
  Step(3);
  EXPECT_THAT(body->object().Position(), IsAt(-1.5f, 1));
  body->MoveTo({0.4f, 1});
  Step(3);
  EXPECT_LT(body->object().Position().x, -0.5);
}

// A body switched on above a collider that stood alone, and a collider put below a moving body,
// are both held by a wall through that collider.
TEST_F(Bodies, AColliderHoldsTheBodyThatCarriesItNow) {
  Wall();
  for (const bool reparented : {false, true}) {
    const auto mover = Make(R"({"name": "mover", "layer": 20, "Body": {"mass": 5}, "children": [
      {"name": "feet", "layer": 20, "Collider": {}}]})");
    const auto feet = mover->Find("feet");
    mover->SetPosition({-3, 0});
    if (reparented) {
      feet->SetParent(nullptr);
    } else {
      mover->Get<Body>()->SetEnabled(false);
    }
    Step();
    if (reparented) {
      feet->SetParent(mover);
    } else {
      mover->Get<Body>()->SetEnabled(true);
    }
    mover->Get<Body>()->velocity = {5, 0};
    RunFor(2);
    EXPECT_THAT(mover->Position(), IsAt(-0.6f, 0, 0.03f)) << reparented;
    mover->Destroy();
    feet->Destroy();
    Step();
  }
}

TEST_F(Bodies, OneAtRestRidesOnItsParent) {
  const auto cloud = Make(R"({"Body": {"type": "Kinematic"}, "children": [
    {"name": "rider", "position": [0, 1], "Body": {"type": "Kinematic"}}]})");
  cloud->Get<Body>()->velocity = {6, 0};
  RunFor(1);
  EXPECT_THAT(cloud->Find("rider")->Position(), IsAt(6, 1));
}

TEST_F(Bodies, SurviveNonsenseAndShapesScaledToNothing) {
  const auto body = Walker({1, 1});
  Step();
  body->velocity = {NAN, 0};
  body->object().SetLocalScale({});
  Step(2);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("walker")));
  EXPECT_THAT(body->object().Position(), IsAt(1, 1));
}

TEST_F(Queries, SeeTheWorldAsItIsNowThroughMasksAndPastTriggers) {
  const auto wall = Wall();
  wall->object().SetPosition({500, 0});
  const auto sensor =
      Make(R"({"position": [5, 0], "Collider": {"shape": "Circle", "trigger": true}})")
          ->Get<Collider>();
  EXPECT_THAT(Physics::CastRay({}, {2, 0}, INFINITY).value().point, IsAt(4.5f, 0, 0.01f));
  EXPECT_EQ(Physics::CastRay({5, 0}, {1, 0}, INFINITY).value().collider, wall);
  EXPECT_FALSE(Physics::CastRay({}, {1, 0}, 499, MaskOf(21)));
  EXPECT_FALSE(Physics::CastRay({}, {}, 10));
  EXPECT_THAT(Physics::OverlapCircle({3, 0}, 1.6f), ElementsAre(sensor));
  EXPECT_THAT(Physics::OverlapBox({4, 1}, {1.2f, 1.2f}), IsEmpty());

  Physics::SetQueriesHitTriggers(false);
  EXPECT_THAT(Physics::OverlapCircle({3, 0}, 1.6f), IsEmpty());
  const auto hit = Physics::CastRay({}, {1, 0}, INFINITY).value();
  EXPECT_NEAR(hit.distance, 499.9, 0.01);
  EXPECT_THAT(hit.normal, IsAt(-1, 0));
}

}  // namespace
}  // namespace piying
