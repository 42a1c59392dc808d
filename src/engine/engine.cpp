/*
 * Boots the engine, runs its frames and answers the Application and Host calls. What these share
 * lies in one global Boot record, filled at the end of the constructor and reset with the other
 * globals. Posted events wait in the engine until Step takes them; Step then runs input, clock,
 * hooks, physics and animation in a fixed order, and destroys objects and switches scenes last.
 * Draw changes nothing and can be called between steps.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/animation/puppet.h"
#include "engine/canvas/controls.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/settings.h"
#include "engine/drawing/backdrop.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/particles.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/trail.h"
#include "engine/phases.h"
#include "engine/physics/physics.h"
#include "engine/scene/registry.h"
#include "engine/scene/stage.h"
#include "engine/services/application.h"
#include "engine/services/host.h"
#include "engine/services/intermission.h"
#include "engine/services/preferences.h"

namespace piying {
namespace {

struct Boot {
  BootOptions options;
  Host headless;
  // Holds assets of whatever type, so that they stay loaded until the boot is reset.
  std::vector<std::shared_ptr<const void>> preloaded;
  bool running = false, focused = true, quitRequested = false;
  std::function<bool()> mayClose;
};
Global<Boot> boot;

void RegisterEngineTypes() {
  Registry::Add<Body, Collider, Animator, AudioSource>();
  Registry::Add<Camera, Sprite, Backdrop, Tint, Particles, Trail>();
  Registry::Add<Canvas, CanvasGroup, Image, Text, Layout, Button, Toggle, Slider, InputField,
                Stick>();
  Registry::Add<Intermission>();
  Registry::AddAsset<Puppet>("puppets/");
  Registry::AddAsset<AnimationSet>("animations/");
}

}  // namespace

Engine::Engine(BootOptions options) {
  // Comes before the reset, so that a refused second engine leaves the globals of the running one
  // alone.
  if (boot->running) throw std::logic_error("an engine is already running");
  GlobalBase::ResetAll();
  phases::OpenContent(options.content);
  for (const auto [a, b] : Settings::Get().layersApart) Physics::SetLayersCollide(a, b, false);
  Physics::SetWallLayers(Settings::Get().walls);
  phases::OpenPreferences(options.dataFolder);
  Random::Seed(options.seed);
  RegisterEngineTypes();
  if (options.registerTypes) options.registerTypes();
  // Moved in last, because the lines above still read the local copy. Until then Host::Get gives
  // the headless host and Application::Option finds nothing, also inside registerTypes. If
  // anything above throws, `running` stays false and another boot can be tried.
  boot->options = std::move(options);
  boot->running = true;
}

// No hook runs, so nothing can reach for a manager that is already gone.
Engine::~Engine() {
  Preferences::Flush();
  Preferences::Settle();
  GlobalBase::ResetAll();
}

void Engine::Preload() {
  for (const std::string& path : Settings::Get().preload)
    boot->preloaded.push_back(Registry::LoadAny(path));
}

void Engine::OpenScene(const std::string& name) {
  const auto& scenes = Settings::Get().scenes;
  if (name.empty() && scenes.empty())
    throw ContentError("the settings name no scene to start with");
  phases::OpenScene(name.empty() ? scenes.front() : name);
}

void Engine::Step() {
  Stage& stage = Stage::Get();
  // Comes before input, because a press is stamped with the frame number and PressedThisFrame
  // compares that stamp with the current one.
  phases::CountFrame();
  phases::FinishLoads();
  HandleInput();
  phases::AdvanceClock();

  stage.RunStartHooks();

  // While the clock stands still, step hooks and physics are left out, but frame hooks, routines
  // and tweens still get their turn.
  if (Clock::Delta() > 0) {
    stage.RunStepHooks();
    phases::StepPhysics();
  }

  stage.RunFrameHooks();
  phases::RunDueRoutines();
  phases::RunDelayedCalls();
  phases::RunTweens();
  phases::RunAnimators();

  stage.RunAfterFrameHooks();
  phases::RunEndOfFrameRoutines();

  // Left to the end, so that doomed objects and the old scene last through all the hooks above.
  stage.DestroyDoomed();
  phases::SwitchScene();
}

void Engine::HandleInput() {
  // Taken out first: an event posted by a handler below lands in the emptied list and waits for
  // the next frame.
  const std::vector<DeviceEvent> events = std::exchange(events_, {});
  phases::NoteSelection();
  if (std::exchange(closeRequested_, false)) {
    // Without a guard the request is granted at once; with one, its answer decides.
    Guarded([] { boot->quitRequested = !boot->mayClose || boot->mayClose(); });
  }
  for (const DeviceEvent& event : events) {
    phases::ApplyToActions(event);
    const auto* focus = std::get_if<FocusEvent>(&event);
    // The exchange yields the previous state, so a repeated event with the same focus runs no
    // hooks.
    if (focus && std::exchange(boot->focused, focus->focused) != focus->focused) {
      Stage::Get().RunFocusHooks(focus->focused);
    }
  }
  // A second pass, so canvas handlers see the controls as all of this frame's events leave them.
  // For a click that goes down and up within one frame, "mouse/left" is already released when the
  // canvas hears of the press.
  for (const DeviceEvent& event : events) Guarded([&] { phases::ApplyToCanvas(event); });
  Guarded(phases::NavigateCanvas);
}

DrawList Engine::Draw() const {
  DrawList list;
  if (const auto camera = Camera::Main()) {
    list.background = camera->background;
    DrawWorld(WorldRoot(), camera->view(), list);
  }
  phases::DrawCanvas(list);
  return list;
}

bool Engine::QuitRequested() const { return boot->quitRequested; }

Host& Host::Get() { return boot->options.host ? *boot->options.host : boot->headless; }

Bitmap Host::Render(const DrawList&) {
  throw std::logic_error("this run has nothing to draw with");
}

const char* Application::Version() { return PIYING_VERSION; }
void Application::Quit() { boot->quitRequested = true; }
void Application::SetCloseGuard(std::function<bool()> mayClose) {
  boot->mayClose = std::move(mayClose);
}
bool Application::HasFocus() { return boot->focused; }

std::optional<std::string> Application::Option(const std::string& name) {
  const auto found = boot->options.options.find(name);
  return found == boot->options.options.end() ? std::nullopt : std::optional(found->second);
}

void Application::OpenLink(const std::string& name) {
  const std::string* url = FindNamed(Settings::Get().links, name);
  // Three outcomes: a web link is opened, a link that is missing or of another kind is reported,
  // and one that is present but empty is passed over in silence.
  if (HasLink(name)) {
    Host::Get().OpenUrl(*url);
  } else if (!url || !url->empty()) {
    ReportFault(Format("the settings have no http or https link \"{}\"", name));
  }
}

bool Application::HasLink(const std::string& name) {
  const std::string* url = FindNamed(Settings::Get().links, name);
  return url && (url->starts_with("https://") || url->starts_with("http://"));
}

void Application::SetVerticalSync(bool on) { Host::Get().SetVerticalSync(on); }
float Application::DrawnFramesPerSecond() { return Host::Get().DrawnFramesPerSecond(); }
Host::Pictures Application::PicturesShown() { return Host::Get().Shown(); }

// Unless a host overrides it, every engine frame counts as a picture shown, at the fixed unscaled
// delta.
Host::Pictures Host::Shown() const { return {Clock::Frame(), Clock::kUnscaledDelta}; }
bool Application::IsTouchDevice() { return Host::Get().Device().touch; }
std::string Application::DeviceModel() { return Host::Get().Device().model; }
std::string Application::DeviceName() { return Host::Get().Device().name; }
std::string Application::DeviceType() { return Host::Get().Device().type; }

}  // namespace piying
