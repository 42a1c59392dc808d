// A component that writes down every hook it hears, and the fixture of the engine's own tests.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/registry.h"
#include "support/engine_fixture.h"

namespace piying {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

MATCHER_P2(IsNear, point, tolerance, "") { return Distance(arg, point) <= tolerance; }
inline auto IsAt(float x, float y, float tolerance = 1e-3f) {
  return IsNear(Vec2{x, y}, tolerance);
}
inline void PrintTo(Vec2 v, std::ostream* out) { *out << Format("({}, {})", v.x, v.y); }

// The message of what `call` throws.
inline std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "(no error)";
}

// Writes lines such as "wall: enter hero". Per-frame hooks are only written if `ticks` is set.
class Witness : public Component {
 public:
  void Describe(Fields& f) override {
    f("ticks", ticks);
    f("hitbox", hitbox);
    f("number", number);
    f("target", target);
    f("colliders", colliders);
  }
  void Expose(Operations& operations) override { operations("Mark", this, &Witness::Mark); }
  void Mark(float mark) { Note("mark", Format("{}", mark)); }
  void Ping() { Note("ping"); }

  void Note(const std::string& hook, const std::string& detail = "") {
    journal->push_back(object().name + ": " + hook + (detail.empty() ? "" : " " + detail));
    if (const auto reaction = on[hook]) reaction();
  }

  static inline Global<std::vector<std::string>> journal;
  // What to do after writing down a hook.
  std::map<std::string, std::function<void()>> on;
  bool ticks = false, hitbox = false;
  float number = 0;
  Ref<Object> target;
  std::vector<Named<Ref<Collider>>> colliders;
  Vec2 normal;

 private:
  void Tick(const char* hook) {
    if (ticks) Note(hook);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnStep() override { Tick("step"); }
  void OnFrame() override { Tick("frame"); }
  void AfterFrame() override { Tick("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnTriggerEnter(Collider& other) override { Note("enter", other.object().name); }
  void OnTriggerExit(Collider& other) override { Note("exit", other.object().name); }
  void OnCollisionEnter(const Collision& hit) override { Note("touch", hit.other.object().name); }
  void OnCollisionStay(const Collision& hit) override { normal = hit.normal; }
  void OnCollisionExit(const Collision& hit) override { Note("part", hit.other.object().name); }
  bool HearsChildColliders() const override { return hitbox; }
};

// Boots with `files` laid over the game's content.
class WitnessTest : public EngineTest {
 protected:
  WitnessTest() {
    options.content.insert(options.content.begin(), files.path());
    options.registerTypes = Registry::Add<Witness>;
    Reboot();
  }

  // An object with a witness, whose waking is already forgotten.
  static Ref<Witness> Watch(const std::string& name, std::string_view members = "") {
    const auto object = Make(Format(R"({{"name": "{}", "Witness": {{}}{}{}}})", name,
                                    members.empty() ? "" : ",", members));
    Heard();
    return object->Get<Witness>();
  }

  // The journal's lines since the last call; if hooks are named, only theirs.
  static std::vector<std::string> Heard(std::vector<std::string> hooks = {}) {
    auto lines = std::exchange(*Witness::journal, {});
    std::erase_if(lines, [&](const std::string& line) {
      return !hooks.empty() && std::ranges::count(hooks, Split(line, ' ').at(1)) == 0;
    });
    return lines;
  }

  TemporaryFolder files;
};

}  // namespace piying
