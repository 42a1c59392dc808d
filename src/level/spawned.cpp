#include "level/spawned.h"

#include "engine/animation/tween.h"
#include "framework/events.h"

namespace piying {

void GoWithTheMap(Object& spawned) {
  // Destruction waits for the end of the frame, in which it must not spawn anything of its own.
  const auto go = [&spawned](const Vix_EventArgs&) {
    spawned.SetActive(false);
    KillTweens(&spawned);
    spawned.Destroy();
  };
  EventArgs_切换地图_开始::Subscribe(&spawned, go);
  EventArgs_回到主页::Subscribe(&spawned, go);
}

}  // namespace piying
