#include "game/types.h"

#include "engine/scene/registry.h"
#include "player/hitbox.h"
#include "player/player_controller.h"
#include "player/player_effects.h"
#include "player/player_parts.h"

namespace piying {

void RegisterPlayerTypes() {
  Registry::Add<C_攻击判断, PlayerController, PlayerMono组件, Player_蓄力特效,
                Player_完美闪避残影>();
}

}  // namespace piying
