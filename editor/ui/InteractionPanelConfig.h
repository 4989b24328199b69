#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// The property panel's values of the game configuration table, read from the data manager when asked.
// Decimals take a full stop whatever the locale; a key that is missing or not a number gives nothing.
class InteractionPanelConfig
{
public:
    std::optional<std::int32_t> Integer(const std::string& key) const;
    std::optional<float> Decimal(const std::string& key) const;
    float DecimalOrZero(const std::string& key) const { return Decimal(key).value_or(0.0f); }
    std::int32_t IntegerOrZero(const std::string& key) const { return Integer(key).value_or(0); }

private:
    static std::optional<std::string> Text(const std::string& key);
};

} // namespace Vantrel::Engine::UserLevelEditor
