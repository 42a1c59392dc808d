// The preference store: one file of texts and numbers that outlives the game. Whenever the game
// is killed, and however full the disk, the file holds what some complete Flush wrote.
#pragma once

#include <string>

namespace piying::Preferences {

bool Has(const std::string& key);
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

// Also done at shutdown. A failure is reported, and the next flush tries again.
void Flush();

}  // namespace piying::Preferences
