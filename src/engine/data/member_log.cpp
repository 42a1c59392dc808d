/*
 * Chains the open logs through outer_, innermost first, so they must close in the reverse order of
 * opening.
 */
#include "engine/data/member_log.h"

#include "engine/core/global.h"

namespace piying {
namespace {

Global<MemberLog*> open;

}  // namespace

MemberLog::MemberLog() : outer_(open) { open = this; }

MemberLog::~MemberLog() { open = outer_; }

void MemberLog::Note(const EnumTable& table, int value) {
  if (MemberLog* log = open) log->read_.emplace(&table, value);
}

}  // namespace piying
