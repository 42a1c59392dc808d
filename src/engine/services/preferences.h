// The preference store: one file of texts and numbers that outlives the game. Whenever the game
// is killed, and however full the disk, the file holds what some complete Flush wrote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/names.h"

namespace piying {

// What kept the store from being read or written, as the player would be told it.
PIYING_ENUM(StoreTrouble, None, NoPermission, NotAFile, TooLarge, NotJson, NoRoom, ReadOnly, Other);

namespace Preferences {

// Far above any store the game writes; anything larger is set aside unread.
inline constexpr long long kLargestStore = 8 << 20;

bool Has(const std::string& key);
std::vector<std::string> Keys();
// `otherwise` also stands in for a value of another kind.
std::string GetString(const std::string& key, const std::string& otherwise = "");
int GetInt(const std::string& key, int otherwise = 0);
float GetFloat(const std::string& key, float otherwise = 0);
// Whatever the key holds, as a text: a text as it stands, anything else as written in the file.
// Empty for a key that is not there.
std::string GetText(const std::string& key);

void SetString(const std::string& key, std::string value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void Delete(const std::string& key);

// Hands what has changed to be written in the background, so that the frame never waits for the
// disk. Also done at shutdown, which waits for it. A failure is reported once it is known, and the
// next flush tries again.
void Flush();
// Waits until what was flushed is written, or has failed.
void Settle();

// How the file was found when the game opened it: `why` is None when it was read, or was not there.
// Otherwise it was set aside, under `keptAs` beside it, or left where it was when `keptAs` is
// empty, and then nothing is saved.
struct Opening {
  StoreTrouble why = StoreTrouble::None;
  std::string detail;
  std::string keptAs;
};
const Opening& Opened();

// Whether the last write that has ended failed, and why; None once one has written.
StoreTrouble LastWrite();
// Counts the writes that have ended, well or not, so that a watcher can tell a new outcome.
int Writes();

// Keeps `text` for good in a file of its own beside the store, named `name`.unreadable-N under
// the first N that no earlier one has; the same text twice is kept once. Returns the file's name,
// or empty when it could not be written. A store in memory keeps it in memory.
std::string KeepAside(const std::string& name, std::string_view text);
// What KeepAside kept under that file name; empty if nothing.
std::string KeptAside(const std::string& fileName);

}  // namespace Preferences
}  // namespace piying
