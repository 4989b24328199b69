#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// The game configuration values the editor reads ("level_editor_block_limit", "level_editor_theme_id", ...),
// as texts; each is parsed when it is asked for.
class EditorConfig
{
public:
    EditorConfig() = default;
    explicit EditorConfig(std::map<std::string, std::string> values) : _values(std::move(values)) {}

    void Set(const std::string& key, std::string value) { _values[key] = std::move(value); }
    // The value as a whole decimal number, or nothing when it is missing or does not parse entirely.
    std::optional<std::int32_t> Integer(const std::string& key) const;
    // The value as a whole number, 0 when it is missing or does not parse.
    std::int32_t IntegerOrZero(const std::string& key) const { return Integer(key).value_or(0); }

private:
    std::map<std::string, std::string> _values;
};

} // namespace Vantrel::Engine::UserLevelEditor
