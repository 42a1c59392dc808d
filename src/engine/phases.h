// The parts of a boot and of a frame. Each lives with its system; engine.cpp puts them in order.
#pragma once

#include <string>
#include <vector>

#include "engine/input/device_event.h"

namespace piying {

struct DrawList;

namespace phases {

void OpenContent(std::vector<std::string> roots);
void OpenPreferences(const std::string& folder);
void OpenScene(const std::string& name);

void CountFrame();
void FinishLoads();
void NoteSelection();
void ApplyToActions(const DeviceEvent& event);
void ApplyToCanvas(const DeviceEvent& event);
void NavigateCanvas();
void AdvanceClock();
void StepPhysics();
void RunDueRoutines();
void RunDelayedCalls();
void RunTweens();
void RunAnimators();
void RunEndOfFrameRoutines();
void SwitchScene();
void DrawCanvas(DrawList& list);

}  // namespace phases

}  // namespace piying
