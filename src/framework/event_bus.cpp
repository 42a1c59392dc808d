/*
 * Keeps the handlers under integer event ids and calls them synchronously. A typed record arrives
 * through Dispatch, which owns it while Trigger runs whatever is subscribed to its id.
 */
#include "framework/event_bus.h"

#include <cstdint>

namespace piying {
inline namespace Vix {
namespace {

bool Present(const Vix_EventManager::Action& action) {
  if (!action) Log::Error("事件内容是空的");
  return static_cast<bool>(action);
}

}  // namespace

void Vix_EventManager::Subscribe(int eventID, Action action) {
  if (Present(action)) Dict_Events[eventID].Add(std::move(action));
}

void Vix_EventManager::UnSubscribe(int eventID, const Action& action) {
  // The contains test keeps operator[] from adding an empty event for an id that nobody subscribed
  // to.
  if (Present(action) && Dict_Events.contains(eventID)) Dict_Events[eventID].Remove(action);
}

void Vix_EventManager::Trigger(int eventID, const Vix_EventArgs* args) {
  if (!args) Log::Error("参数内容是空的");
  if (const auto found = Dict_Events.find(eventID); found != Dict_Events.end()) found->second(args);
}

void Dispatch(int eventID, std::unique_ptr<Vix_EventArgs> record) {
  // Shared ownership must exist before a handler runs, or shared_from_this() would throw.
  const std::shared_ptr<Vix_EventArgs> shared = std::move(record);
  Vix_EventManager::Instance()->Trigger(eventID, shared.get());
}

// FNV-1a of the type's name.
int EventIdOf(const std::type_info& record) {
  std::uint32_t hash = 2166136261;
  // Unsigned, so that the bytes of a Chinese name, all above 127, are not sign-extended into the
  // hash's upper bits.
  for (const unsigned char byte : TypeName(record)) hash = (hash ^ byte) * 16777619;
  return static_cast<int>(hash);
}

}  // namespace Vix
}  // namespace piying
