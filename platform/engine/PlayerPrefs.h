#pragma once

#include <string>
#include <string_view>

namespace Vantrel::Platform
{

// Saved player preferences of the current engine (see PlayerPrefsStore): one JSON file
// "<persistent data path>/PlayerPrefs.json", written atomically by Save and when the engine shuts down.
// A getter returns the default when the key is missing or holds a value of another type.
class PlayerPrefs
{
public:
    PlayerPrefs() = delete;

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False (with an error log) when the file cannot be written.
    static bool Save();
};

} // namespace Vantrel::Platform
