/*
 * Does the type-free work of handlers and events: a handler couples an owner with a shared closure
 * and the bytes of a member pointer, and an event keeps a list of handlers. Calling checks the
 * owner first, so a handler that outlives its owner does nothing.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <cstring>

namespace piying {

AnyHandler::AnyHandler() = default;
AnyHandler::AnyHandler(const AnyHandler&) = default;
AnyHandler& AnyHandler::operator=(const AnyHandler&) = default;
AnyHandler::~AnyHandler() = default;

AnyHandler::AnyHandler(const Owner& owner, Closure* closure, const void* operation)
    : owner_(owner), closure_(closure) {
  if (operation) std::memcpy(operation_, operation, kOperationSize);
}

// A handler made without a member pointer has only zero bytes here and does not equal even itself,
// so Remove cannot find it.
bool AnyHandler::operator==(const AnyHandler& other) const {
  const bool named = std::ranges::any_of(operation_, [](char byte) { return byte != 0; });
  return named && owner_ == other.owner_ && std::ranges::equal(operation_, other.operation_);
}

void AnyHandler::Call(Arguments arguments) const {
  // Through a copy, since the call may overwrite this very handler.
  if (*this) std::shared_ptr(closure_)->Call(arguments);
}

void AnyHandler::PassFor(const AnyHandler& original) {
  std::ranges::copy(original.operation_, operation_);
}

AnyEvent::AnyEvent() = default;
AnyEvent::AnyEvent(const AnyEvent&) = default;
AnyEvent& AnyEvent::operator=(const AnyEvent&) = default;
AnyEvent::~AnyEvent() = default;

void AnyEvent::Clear() { handlers_.clear(); }

void AnyEvent::Add(const AnyHandler& handler) {
  // Handlers whose owner is gone are cleared out here; until then raising skips over them.
  std::erase_if(handlers_, [](const AnyHandler& old) { return !old; });
  if (handler) handlers_.push_back(handler);
}

void AnyEvent::Remove(const AnyHandler& handler) {
  const auto last = std::find(handlers_.rbegin(), handlers_.rend(), handler);
  // A reverse iterator's base() lies one past its element, hence the step before erasing.
  if (last != handlers_.rend()) handlers_.erase(std::next(last).base());
}

void AnyEvent::Raise(AnyHandler::Arguments arguments) const {
  for (const AnyHandler& handler : std::vector(handlers_)) handler.Call(arguments);
}

}  // namespace piying
