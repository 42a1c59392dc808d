// Templates: extending, copying, and what a wrong file is told.
#include "engine/drawing/sprite.h"
#include "engine/witness.h"

namespace piying {
namespace {

// Two files that the tests load or rewrite: an abstract wolf, and a chief that extends it by
// changing, clearing, removing and adding parts.
class Templates : public WitnessTest {
 protected:
  Templates() {
    files.Write("wolf.json", R"({
      "abstract": true, "tag": "Enemy", "Body": {"mass": 3, "drag": 5},
      "Witness": {"number": 1, "target": "Model/Hand", "colliders": {"foot": ".#foot"}},
      "Collider#head": {}, "Collider#foot": {"size": [2, 1]},
      "children": [{"name": "Model", "scale": 2, "children": [{"name": "Hand"}]}, {"name": "Tail"}]})");
    files.Write("chief.json", R"({
      "extends": "wolf", "Body": {"mass": 9, "drag": null}, "Collider#head": null,
      "children": [{"name": "Model", "position": [0, 1]}, {"name": "Tail", "removed": true},
                   {"name": "Flag", "copies": [[1, 0], [2, 0, -0.5]]}]})");
  }
};

// A null member falls back to the component's default, so drag is 0 and not the wolf's 5. With
// "Collider#head" taken out by null, the first collider found is the foot. Model keeps its scale
// of 2 though the chief gives it only a position.
TEST_F(Templates, ExtendingChangesOnlyWhatDiffers) {
  const auto chief = Template<>::Load("chief").Instantiate();
  EXPECT_EQ(chief->tag, "Enemy");
  EXPECT_EQ(chief->Get<Body>()->mass, 9);
  EXPECT_EQ(chief->Get<Body>()->drag, 0);
  EXPECT_THAT(chief->Get<Collider>()->size, IsAt(2, 1));
  EXPECT_THAT(chief->Find("Model/Hand")->WorldScale(), IsAt(2, 2));
  EXPECT_THAT(chief->Find("Model/Hand")->Position(), IsAt(0, 1));
  // Model, and Flag twice through its copies; Tail is removed. The third number of a copy is its
  // scale, and a negative one mirrors only x: -0.5 becomes (-0.5, 0.5).
  ASSERT_EQ(chief->Children().size(), 3);
  EXPECT_THAT(chief->Children()[2]->LocalScale(), IsAt(-0.5f, 0.5f));
}

// Loading wakes nothing; hooks are heard only from an instance. References to objects inside the
// template lead to their counterparts in the copy, while one to an outside object is kept as it
// is.
TEST_F(Templates, ACopyPointsIntoItselfAndTakesWhatWasWrittenToTheTemplate) {
  const auto original = Template<Witness>::Load("chief");
  EXPECT_THAT(Heard(), IsEmpty());
  const auto outsider = Make(R"({"position": [5, 5]})");
  // The position is meant in the world: under a parent at (5, 5) the copy still stands at (1, 2).
  const auto first = original.Instantiate({.parent = outsider, .position = Vec2{1, 2}});
  EXPECT_THAT(Heard(), ElementsAre("chief: create", "chief: enable"));
  EXPECT_THAT(first->object().Position(), IsAt(1, 2));
  EXPECT_EQ(first->target, first->object().Find("Model/Hand"));
  EXPECT_EQ(first->colliders.at(0).item, first->object().Get<Collider>());

  original->number = 7;
  original->target = outsider;
  // While `original` is held, loading the same name gives the same template, with the values
  // written to it. The first copy was made earlier and keeps its number.
  const auto second = Template<Witness>::Load("chief").Instantiate();
  EXPECT_EQ(second->number, 7);
  EXPECT_EQ(second->target, outsider);
  EXPECT_EQ(first->number, 1);
}

TEST_F(Templates, APictureGoesWithTheLastThingThatUsesIt) {
  files.Write("dot.svg", R"(<svg viewBox="0 0 1 1"/>)");
  files.Write("spark.json", R"({"Sprite": {"picture": "dot"}})");
  const auto spark = Template<Sprite>::Load("spark").Instantiate();
  // This reference does not keep the picture alive; it turns empty when the last user lets go,
  // which the step after Destroy brings about.
  const Ref<const Picture> picture = spark->picture.Get();
  spark->object().Destroy();
  Step();
  EXPECT_FALSE(picture);
}

// What a file was read into holds all that is wanted of it: the file itself is not kept once its
// load is done, and a later load reads it anew.
TEST_F(Templates, AFileIsKeptOnlyWhileItIsLoaded) {
  const std::weak_ptr<const Value> wolf = Resources::Document("wolf");
  EXPECT_TRUE(wolf.expired());
  EXPECT_EQ(Template<>::Load("chief").Instantiate()->Get<Body>()->mass, 9);
  // Both files change without a reboot. The earlier template was a temporary and is gone, so the
  // next load must go back to the files and find a mass of 4.
  files.Write("wolf.json", R"({"abstract": true, "Body": {"mass": 4}})");
  files.Write("chief.json", R"({"extends": "wolf", "tag": "Enemy"})");
  const auto chief = Template<>::Load("chief").Instantiate();
  EXPECT_EQ(chief->Get<Body>()->mass, 4);
  EXPECT_EQ(chief->tag, "Enemy");
}

TEST_F(Templates, AWrongFileIsToldItsLineAndWhatWasExpected) {
  files.Write("words.svg", "<svg viewBox='0 0 1 1'>\n<text/></svg>");
  files.Write("torn.svg", "<svg viewBox='0 0 1 1'>\n<g></svg>");
  files.Write("noise.ogg", "RIFF");
  // Wraps the members in an otherwise valid clip one second long, so that only they can be at
  // fault. An event at 2 therefore lies outside it.
  const auto clip = [](const std::string& members) {
    return R"("Animator": {"animations": {"default": "a", "clips": {"a": {"length": 1, )" +
           members + "}}}}";
  };
  // Members of an object paired with a part of the message they must cause. The file is itself
  // called "bad", so extending "bad" or having it as a child is a circle.
  const std::pair<std::string, const char*> cases[] = {
      {R"("name": )", "syntax error"},
      {R"("tag": "a", "tag": "b")", "\"tag\" is given twice"},
      {R"("Bdoy": {})", "Bdoy: unknown component"},
      {R"("postion": [1, 2])", "postion: unknown field"},
      {R"("Body": {"weight": 1})", "weight: unknown field; expected one of type, mass"},
      {R"("Body": {"mass": "9"})", "mass: expected a number"},
      {R"("Body": {"mass": 0})", "expected a mass above 0"},
      {R"("Body": {"type": "Heavy"})", "expected one of Dynamic, Kinematic, Static"},
      {R"("Collider": {"shape": "Polygon"})", "3 to 8 points"},
      {R"("layer": 32)", "expected 0 to 31"},
      {R"("Toggle": {})", "\"mark\" is required"},
      {R"("Witness": {"target": "Nobody"})", "no object \"Nobody\""},
      {R"("Slider": {"fill": "."})", "has no Image"},
      {R"("Button": {"onClick": [[".", "Explode"]]})", "operation \"Explode\""},
      {R"("Sprite": {"picture": "nothing"})", "nothing.svg"},
      {R"("extends": "nothing")", "nothing.json"},
      {R"("extends": "bad")", "needs itself"},
      {R"("children": [{"extends": "bad"}])", "needs itself"},
      {clip(R"("next": "b")"), "no state \"b\""},
      {clip(R"("events": [[2, "Mark"]])"), "a time from 0 to 1"},
      {clip(R"("events": [[0, "Mark"]])"), "calls \"Mark\""},
      {clip(R"("windows": [[0, 1, "Hitbox"]])"), "keys \"Hitbox\""}};
  const auto errorFor = [&](const std::string& members) {
    files.Write("bad.json", "{ // a comment\n" + members + "}");
    // A fresh boot for each case, so that nothing of the case before is left over.
    Reboot();
    return ErrorOf([] { Template<>::Load("bad"); });
  };
  for (const auto& [members, problem] : cases)
    EXPECT_THAT(errorFor(members), testing::AllOf(HasSubstr("bad.json:2:"), HasSubstr(problem)));
  // What is not JSON at all is told its column too.
  EXPECT_THAT(errorFor(R"("name": )"), HasSubstr("bad.json:2:9: syntax error"));

  // A fault inside a picture or a sound is told with that file's name, not with the name of the
  // template that uses it.
  EXPECT_THAT(errorFor(R"("Sprite": {"picture": "words"})"),
              HasSubstr("words.svg:2: <text> cannot"));
  EXPECT_THAT(errorFor(R"("Sprite": {"picture": "torn"})"), HasSubstr("torn.svg:2: expected </g>"));
  EXPECT_THAT(errorFor(R"("AudioSource": {"clip": "noise"})"),
              HasSubstr("noise.ogg: expected Ogg"));
  // A hundred thousand open brackets must end in an ordinary error; a reader that recursed without
  // a limit could run out of stack.
  EXPECT_THAT(errorFor("\"z\":" + std::string(100000, '[')), HasSubstr("nested too deeply"));
}

}  // namespace
}  // namespace piying
