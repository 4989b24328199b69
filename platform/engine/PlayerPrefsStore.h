#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Vantrel::Platform
{

class ApplicationState;

// The player preferences of an engine: typed values by key, kept in one JSON file under the persistent data
// path. Read on first use; Save replaces it through AtomicFile, so the file is either the old or the new
// version, never half written. A file that cannot be parsed is reported through the
// engine's error log, moved aside as "<name>.corrupt" and treated as empty.
class PlayerPrefsStore
{
public:
    static constexpr const char* kFileName = "PlayerPrefs.json";

    explicit PlayerPrefsStore(const ApplicationState& app);

    // The default when the key is missing or holds another type.
    int GetInt(std::string_view key, int defaultValue);
    float GetFloat(std::string_view key, float defaultValue);
    std::string GetString(std::string_view key, std::string_view defaultValue);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now; false (with an error log) when it cannot be written.
    bool Save();
    // Saves when there are unsaved changes.
    void Flush();
    // Forgets the values read so far (the next use reads the file again).
    void Reset();
    bool HasUnsavedChanges() const { return _dirty; }
    std::string FilePath() const;

private:
    using Value = std::variant<int, float, std::string>;

    void EnsureLoaded();
    void Load();

    const ApplicationState& _app;
    std::map<std::string, Value, std::less<>> _values;
    bool _loaded = false;
    bool _dirty = false;
};

} // namespace Vantrel::Platform
