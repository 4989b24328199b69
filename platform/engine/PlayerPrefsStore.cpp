/*
 * Keeps typed preference values in an ordered map and moves them to and from a JSON document. The
 * getters, the setters, the deletes, HasKey and Save start with EnsureLoaded, which runs Load once
 * until Reset. A change touches the map and sets _dirty; the file stays as it was until Save
 * writes the complete map, and Flush calls Save when _dirty is set. Load builds its result aside
 * and installs it as a whole, so a bad entry leaves the map empty rather than partly filled.
 */
#include "platform/engine/PlayerPrefsStore.h"

#include "platform/engine/ApplicationState.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace Vantrel::Platform
{

namespace
{
constexpr int kFormatVersion = 1;

// Uses to_chars, which ignores the locale and gives the shortest text that reads back as the same
// float, so 0.1f becomes "0.1". Floats go into the file as text because JSON numbers cannot
// express infinity or NaN.
std::string FloatToText(float value)
{
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (ec != std::errc())
    {
        return "0";
    }
    return std::string(buffer, end);
}

// Accepts a text only when it is a number from start to end: "1.5" succeeds, while "1.5x", an
// empty text and the out-of-range "1e99" return false. The non-finite spellings are matched first,
// so they do not depend on how from_chars treats them.
bool TextToFloat(const std::string& text, float& value)
{
    if (text == "inf" || text == "-inf" || text == "nan" || text == "-nan")
    {
        value = text == "inf"    ? std::numeric_limits<float>::infinity()
                : text == "-inf" ? -std::numeric_limits<float>::infinity()
                                 : std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end;
}

} // namespace

// Keeps a reference to app, so the ApplicationState must outlive the store. Nothing is read from
// disk here.
PlayerPrefsStore::PlayerPrefsStore(const ApplicationState& app) : _app(app) {}

// Built afresh at each call, so it follows persistentDataPath as it stands at that moment.
std::string PlayerPrefsStore::FilePath() const
{
    return (std::filesystem::path(_app.persistentDataPath) / kFileName).string();
}

// Even a getter can change the store through this call, since the first use fills the map.
void PlayerPrefsStore::EnsureLoaded()
{
    if (!_loaded)
    {
        Load();
    }
}

// Drops unsaved changes without writing them; call Flush first when they must be kept.
void PlayerPrefsStore::Reset()
{
    _values.clear();
    _loaded = false;
    _dirty = false;
}

void PlayerPrefsStore::Load()
{
    // Set before reading, so a missing or broken file is handled once and not tried again at each
    // access. Reset clears it.
    _loaded = true;
    _values.clear();
    const std::string path = FilePath();
    std::error_code ec;
    // A missing file is the normal state before the first save, so it is not logged. An error from
    // exists also yields false and ends here.
    if (!std::filesystem::exists(path, ec))
    {
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        Debug::LogError("PlayerPrefs: cannot read '" + path + "'; starting with no saved preferences");
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // Closed before the rename further down, because some platforms refuse to move a file that is
    // still open.
    in.close();

    // Filled separately from _values, so an exception at the third entry does not leave the first
    // two in use.
    std::map<std::string, Value, std::less<>> values;
    std::string problem;
    try
    {
        const nlohmann::json document = nlohmann::json::parse(buffer.str());
        if (!document.is_object() || !document.contains("entries") || !document["entries"].is_object())
        {
            throw std::runtime_error("no \"entries\" object");
        }
        for (const auto& [key, entry] : document["entries"].items())
        {
            if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
                !entry["type"].is_string())
            {
                throw std::runtime_error("malformed entry \"" + key + "\"");
            }
            const std::string type = entry["type"].get<std::string>();
            const nlohmann::json& value = entry["value"];
            if (type == "int" && value.is_number_integer())
            {
                // Read as 64 bits first so the range can be tested before narrowing: 3000000000 is
                // above the int maximum 2147483647 and makes the file count as corrupt instead of
                // wrapping.
                const auto v = value.get<std::int64_t>();
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                {
                    throw std::runtime_error("integer out of range in \"" + key + "\"");
                }
                values[key] = static_cast<int>(v);
            }
            else if (type == "float" && value.is_string())
            {
                float f = 0.0f;
                if (!TextToFloat(value.get<std::string>(), f))
                {
                    throw std::runtime_error("bad float in \"" + key + "\"");
                }
                values[key] = f;
            }
            else if (type == "string" && value.is_string())
            {
                values[key] = value.get<std::string>();
            }
            else
            {
                throw std::runtime_error("bad value in \"" + key + "\"");
            }
        }
    }
    catch (const std::exception& e)
    {
        problem = e.what();
    }

    if (problem.empty())
    {
        _values = std::move(values);
        return;
    }
    const std::string aside = path + ".corrupt";
    // Moving the file away keeps its contents from being replaced by the next Save. An earlier
    // file with the ".corrupt" name is overwritten by the rename.
    std::filesystem::rename(path, aside, ec);
    if (ec)
    {
        Debug::LogError("PlayerPrefs: '" + path + "' is corrupt (" + problem +
                        ") and could not be moved aside (" + ec.message() +
                        "); starting with no saved preferences");
    }
    else
    {
        Debug::LogError("PlayerPrefs: '" + path + "' is corrupt (" + problem + "); kept as '" + aside +
                        "' and starting with no saved preferences");
    }
}

int PlayerPrefsStore::GetInt(std::string_view key, int defaultValue)
{
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end())
    {
        return defaultValue;
    }
    // get_if gives null when the variant holds another type; nothing is converted, so a value
    // stored by SetFloat is not readable as an int.
    const int* v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

float PlayerPrefsStore::GetFloat(std::string_view key, float defaultValue)
{
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end())
    {
        return defaultValue;
    }
    const float* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

std::string PlayerPrefsStore::GetString(std::string_view key, std::string_view defaultValue)
{
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end())
    {
        return std::string(defaultValue);
    }
    const std::string* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : std::string(defaultValue);
}

void PlayerPrefsStore::SetInt(std::string_view key, int value)
{
    // Loading must come before the change: a Load that ran afterwards would clear the map and lose
    // the new value.
    EnsureLoaded();
    // Replaces the old value together with its type, so a key that held a string becomes an int.
    _values.insert_or_assign(std::string(key), value);
    _dirty = true;
}

void PlayerPrefsStore::SetFloat(std::string_view key, float value)
{
    EnsureLoaded();
    _values.insert_or_assign(std::string(key), value);
    _dirty = true;
}

void PlayerPrefsStore::SetString(std::string_view key, std::string_view value)
{
    EnsureLoaded();
    _values.insert_or_assign(std::string(key), std::string(value));
    _dirty = true;
}

bool PlayerPrefsStore::HasKey(std::string_view key)
{
    EnsureLoaded();
    return _values.find(key) != _values.end();
}

void PlayerPrefsStore::DeleteKey(std::string_view key)
{
    EnsureLoaded();
    auto it = _values.find(key);
    // Deleting a key that is not there leaves _dirty alone and so causes no write on Flush.
    if (it != _values.end())
    {
        _values.erase(it);
        _dirty = true;
    }
}

void PlayerPrefsStore::DeleteAll()
{
    EnsureLoaded();
    if (!_values.empty())
    {
        _values.clear();
    }
    // Set even when the map was already empty, so the next Flush still writes a file.
    _dirty = true;
}

bool PlayerPrefsStore::Save()
{
    // Without this, a Save before first use or after Reset would replace the stored preferences
    // with an empty set.
    EnsureLoaded();
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : _values)
    {
        nlohmann::json entry;
        if (const int* i = std::get_if<int>(&value))
        {
            // A braced list whose elements are pairs starting with a string becomes a JSON object,
            // here for example {"type": "int", "value": 5}. Load expects exactly these two keys.
            entry = {{"type", "int"}, {"value", *i}};
        }
        else if (const float* f = std::get_if<float>(&value))
        {
            entry = {{"type", "float"}, {"value", FloatToText(*f)}};
        }
        else
        {
            entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
        entries[key] = std::move(entry);
    }
    const nlohmann::json document = {{"format", kFormatVersion}, {"entries", std::move(entries)}};
    // Invalid UTF-8 in a string value is replaced rather than failing the whole save.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    const std::filesystem::path path = FilePath();
    std::error_code ec;
    // Returns false without an error when the directory already exists, so ec is tested and not
    // the result.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
    {
        Debug::LogError("PlayerPrefs: cannot create '" + path.parent_path().string() + "': " + ec.message());
        return false;
    }
    try
    {
        AtomicFile::Write(path, text);
    }
    catch (const std::filesystem::filesystem_error& e)
    {
        Debug::LogError("PlayerPrefs: cannot write '" + path.string() + "': " + e.code().message());
        return false;
    }
    // Reached only after a successful write. The failure returns above leave _dirty as it was, so
    // a later Flush tries again.
    _dirty = false;
    return true;
}

void PlayerPrefsStore::Flush()
{
    if (_dirty)
    {
        Save();
    }
}

} // namespace Vantrel::Platform
