// content/settings.json: what the engine must know about the game it runs.
#pragma once

#include "engine/data/fields.h"

namespace piying {

// How the offline stand-in for the publisher shows a rewarded video: an intermission of its own,
// which gives the reward only once it has run its whole length.
struct RewardedVideo {
  void Describe(Fields& f);

  // The screen it shows: a template with an Intermission.
  std::string intermission;
  float seconds = 30;
};

struct Settings {
  static const Settings& Get();
  void Describe(Fields& f);

  // Scene names; the first one opens the game.
  std::vector<std::string> scenes;
  // Resources without which the game cannot start, loaded before the window opens.
  std::vector<std::string> preload;
  std::vector<Named<std::string>> aliases;
  std::vector<Named<std::string>> links;
  RewardedVideo rewardedVideo;
  // Physics layers by name, and the pairs of them that start out not meeting.
  std::vector<Named<int>> layers;
  std::vector<Vec2i> layersApart;
  // The layers of walls, which hold a body even while its own colliders are off: nothing is ever
  // carried through one.
  std::vector<int> walls;
  // Back to front, and the one for whatever names none.
  std::vector<std::string> drawLayers;
  std::string actorLayer;
};

}  // namespace piying
