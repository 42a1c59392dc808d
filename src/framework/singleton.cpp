/*
 * Settles which component a slot holds, and destroys the whole object of a rival that registers
 * later.
 */
#include "framework/singleton.h"

namespace piying {
inline namespace Vix {

Component& SingletonSlot::FindOrCreate(const std::type_info& type, ComponentTest test,
                                       ComponentFactory make) {
  if (!_instance) _instance = WorldRoot().FirstBelow(test, Search::ActiveOnly);
  if (!_instance) _instance = &Object::Create(TypeName(type))->Add(make());
  return *_instance;
}

bool SingletonSlot::Register(Component& candidate) {
  // The search above may already have stored this candidate, so registering the same one again
  // must succeed.
  if (_instance && _instance != &candidate) {
    candidate.object().Destroy();
    return false;
  }
  _instance = &candidate;
  return true;
}

}  // namespace Vix
}  // namespace piying
