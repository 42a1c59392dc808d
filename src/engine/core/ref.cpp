#include "engine/core/ref.h"

#include <stdexcept>

namespace piying {

void Life::Forget(Note* note) { delete note; }

Tracked::Tracked() { life_.note_ = new Life::Note; }

Tracked::~Tracked() { life_.note_->alive = false; }

void ThrowEmptyHandle() {
  throw std::runtime_error("used an empty handle: its target is destroyed or was never set");
}

}  // namespace piying
