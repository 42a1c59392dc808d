// The running program, and the device under it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/services/host.h"

namespace piying::Application {

const char* Version();
// The frame runs to its end first.
void Quit();
// Closing the window quits unless this says no, as it may while it asks the player first.
void SetCloseGuard(std::function<bool()> mayClose);
// A run without a window always has the focus.
bool HasFocus();
// A setting that the command line overrides.
std::optional<std::string> Option(const std::string& name);
// Opens the settings' link of that name in the browser, if it is an http or https address.
void OpenLink(const std::string& name);
// Whether the settings give that link an http or https address, which OpenLink would open.
bool HasLink(const std::string& name);
void SetVerticalSync(bool on);
float DrawnFramesPerSecond();
// The pictures shown so far, and the real seconds between the last two.
Host::Pictures PicturesShown();

bool IsTouchDevice();
std::string DeviceModel();
std::string DeviceName();
std::string DeviceType();

}  // namespace piying::Application
