// The game's managers as an enemy, its states and its data reach them: each by one short word, so
// that the code says what it uses rather than the way there.
#pragma once

#include "engine/core/ref.h"

namespace piying {

class AudioManager;
class CameraController;
class GameManager;
class MyDataManager;
class UIManager;
inline namespace Vix {
class Vix_TimerManager;
}

class EnemyServices {
 protected:
  static Ref<AudioManager> Sound();
  // The save record, and the tables read with it.
  static Ref<MyDataManager> Save();
  // The hero, and the experience he earns.
  static Ref<GameManager> Game();
  // Dialogues, banners and health bars.
  static Ref<UIManager> Ui();
  static Ref<CameraController> Camera();
  static Ref<Vix_TimerManager> Timers();
};

}  // namespace piying
