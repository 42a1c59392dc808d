// piying-showcase: the engine on its own in a real window. WASD walk, J strikes, Z held zooms in.
#include <iostream>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/canvas/canvas.h"
#include "engine/core/text.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/particles.h"
#include "engine/input/actions.h"
#include "engine/physics/physics.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "engine/services/application.h"
#include "engine/services/audio.h"
#include "platform/desktop.h"

namespace piying {
namespace {

// Walks the hero's figure and swings his staff.
class Performer final : public Component {
 public:
  // Sounds and sparks are handed in by the scene; the required ones have no fallback in the code
  // below.
  void Describe(Fields& f) override {
    f("whoosh", whoosh_, kRequired);
    f("clang", clang_, kRequired);
    f("sparks", sparks_, kRequired);
  }
  // Both names lead to the same whoosh, whichever of them is called.
  void Expose(Operations& operations) override {
    operations("F_Ani_Paly_AudioC_轻击", this, &Performer::Whoosh);
    operations("F_Ani_Paly_AudioC_重击", this, &Performer::Whoosh);
  }

 private:
  void OnFrame() override {
    // While a blow runs, keys are ignored; otherwise the walk would overwrite the halt and the
    // clip that Strike sets.
    if (blow_.Running()) return;
    const auto key = [](const char* name) { return Controls::Held(name) ? 1.f : 0.f; };
    // Opposite keys cancel out: A and D together give 0.
    const Vec2 way{key("keyboard/d") - key("keyboard/a"), key("keyboard/w") - key("keyboard/s")};
    // Normalized first, so a diagonal is no faster than its parts allow: D and W give about (7.1,
    // 3.5), not (10, 5).
    object().Get<Body>()->velocity = way.Normalized() * Vec2{10, 5};
    // Skipped when he does not move sideways, so that he keeps facing the way he last went and his
    // width is never scaled to 0.
    if (way.x != 0) object().SetLocalScale({way.x, 1});
    object().Get<Animator>()->Play(way == Vec2{} ? "站立" : "跑步");
    if (Controls::PressedThisFrame("keyboard/j")) blow_ = Start(Strike());
  }

  // Holds blow_ running for 0.32 seconds, and with it the lock on walking and on a further strike.
  Routine Strike() {
    object().Get<Body>()->velocity = {};
    object().Get<Animator>()->Play("轻攻击1");
    co_await Seconds(0.32f);
  }

  void Whoosh() { object().Get<AudioSource>()->PlayOneShot(whoosh_); }

  void OnTriggerEnter(Collider& other) override {
    // Moved before playing, so that the burst starts 1.5 above the origin of what was struck.
    sparks_->object().SetPosition(other.object().Position() + Vec2{0, 1.5f});
    sparks_->Play();
    object().Get<AudioSource>()->PlayOneShot(clang_);
  }

  Asset<Sound> whoosh_, clang_;
  Ref<Particles> sparks_;
  RoutineHandle blow_;
};

// Keeps up with a share of its leader's way: all of it for the camera, most for distant scenery.
class Follower final : public Component {
 public:
  void Describe(Fields& f) override {
    f("leader", leader_, kRequired);
    f("share", share_);
  }

 private:
  void AfterFrame() override {
    // Takes only the sideways part and keeps its own height: with a share of 0.8, a leader at 10
    // puts it at 8.
    object().SetPosition({leader_->Position().x * share_, object().Position().y});
  }

  Ref<Object> leader_;
  float share_ = 1;
};

class Lens final : public Component {
  void OnFrame() override {
    const bool close = Controls::Held("keyboard/z");
    // Stores the new key state and compares it with the old, so a zoom starts on the frame of a
    // change and is not started again while the key is held. Pressed goes to 6, released back to
    // 9.
    if (std::exchange(close_, close) != close) ZoomTo(object().Get<Camera>(), close ? 6 : 9, 0.5f);
  }

  bool close_ = false;
};

class FrameCounter final : public Component {
  void OnFrame() override {
    object().Get<Text>()->text = Format("{:.0f} 帧", Application::DrawnFramesPerSecond());
  }
};

}  // namespace
}  // namespace piying

// Arguments are folders of content, laid over the showcase's and the game's.
int main(int argc, char** argv) {
  using namespace piying;
  // Skips the program's own name; without arguments the range is empty.
  BootOptions boot{.content = {argv + 1, argv + argc},
                   .registerTypes = Registry::Add<Performer, Follower, Lens, FrameCounter>};
  // Added at the end, because folders earlier in the list lie over later ones.
  boot.content.insert(boot.content.end(), {PIYING_TEST_CONTENT, platform::ContentFolder()});
  try {
    platform::Play(std::move(boot), {.title = "皮影西游", .scene = "Showcase"});
  } catch (const std::exception& error) {
    std::cerr << "piying-showcase: " << error.what() << '\n';
    return 1;
  }
}
