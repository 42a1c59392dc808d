#include "game/types.h"

#include "engine/scene/registry.h"
#include "framework/extensions.h"

namespace piying {

void RegisterTypes() { Registry::Add<Vix_SceneManager>(); }

}  // namespace piying
