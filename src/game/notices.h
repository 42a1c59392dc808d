// What the player must be told about their progress: a save set aside or mended, a save that
// failed, a map that would not load. Whoever finds out posts a line; the interface shows it.
#pragma once

#include <string>
#include <vector>

#include "engine/services/preferences.h"

namespace piying::Notices {

void Post(std::string line);
// The lines posted since the last call, oldest first.
std::vector<std::string> Take();

// The lines for what befell the store, in the player's words.
std::string WhyUnread(StoreTrouble why);
std::string WhyUnsaved(StoreTrouble why);
// What the title says when the store had to be set aside; empty when it was read.
std::string OfOpening(const Preferences::Opening& opened);
// What play says when a save failed.
std::string OfFailedSave(StoreTrouble why);

}  // namespace piying::Notices
