// Which enumeration members content names. While a log is open, every member that a field reads
// from content is noted in it: a tool opens one around loading something to learn what that
// content names, as against what code puts in the fields by default.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/core/names.h"

namespace piying {

class MemberLog {
 public:
  // Logs nest: a read is noted in the innermost one.
  MemberLog();
  ~MemberLog();
  MemberLog(const MemberLog&) = delete;
  MemberLog& operator=(const MemberLog&) = delete;

  // Called by the reader of enumeration fields.
  static void Note(const EnumTable& table, int value);

  template <NamedEnum E>
  std::vector<E> Of() const {
    std::vector<E> members;
    const EnumTable* table = &TableOf(E{});
    for (const auto& [from, value] : read_) {
      if (from == table) members.push_back(static_cast<E>(value));
    }
    return members;
  }

 private:
  std::set<std::pair<const EnumTable*, int>> read_;
  MemberLog* outer_;
};

}  // namespace piying
