/*
 * Turns an operation's name into a call on an object, and runs lists of such bindings. Reading a
 * list checks that the names resolve but stores them as text; the call is looked up again whenever
 * the list runs.
 */
#include "engine/scene/operations.h"

#include "engine/core/text.h"

namespace piying {
namespace {

Operations::Call FindBound(Object& target, std::string_view name) {
  // The two built-in names are taken first, so a component that exposes one of them is not asked.
  if (name != "Activate" && name != "Deactivate") return Operations::Find(target, name);
  return {&target,
          [&target, active = name == "Activate"](const Argument&) { target.SetActive(active); }};
}

}  // namespace

Operations::Call Operations::Find(const Object& object, std::string_view name) {
  Operations operations;
  operations.wanted_ = name;
  for (const auto& component : object.components()) component->Expose(operations);
  return operations.found_;
}

void EventList::operator()(Vec2 position) const {
  // Walks a copy, since a called operation may change this list or destroy what holds it.
  for (const auto& [target, operation] : std::vector(bindings)) {
    if (target) FindBound(*target, operation)({.position = position});
  }
}

void Codec<EventList>::Read(const Value& value, EventList& list, const Reading& reading) {
  list.bindings.clear();
  for (const Value& entry : value.List()) {
    const auto& words = entry.List(2, 2);
    Object& target = ResolveObject(words[0], reading);
    const std::string& operation = words[1].String();
    if (!FindBound(target, operation)) {
      entry.Fail(Format("nothing on {} has the operation \"{}\"", target.Path(), operation));
    }
    list.bindings.push_back({&target, operation});
  }
}

void Codec<EventList>::Copy(const EventList& from, EventList& to, const Twins& twins) {
  to = from;
  // Without this, a copied list would still act on the objects of the original tree.
  for (auto& binding : to.bindings) binding.target = twins.Of(binding.target);
}

}  // namespace piying
