/*
 * Looks up keys in the game configuration table and parses their text into numbers. Both parsers
 * share one lookup, and a failure at either step ends as an empty optional. Nothing is cached, so
 * each call reads the table again.
 */
#include "editor/ui/InteractionPanelConfig.h"

#include "data/tables/DataManager.h"

#include <charconv>

namespace Vantrel::Engine::UserLevelEditor
{

std::optional<std::string> InteractionPanelConfig::Text(const std::string& key)
{
    if (!Data::DataManager::HasInstance())
    {
        return std::nullopt;
    }
    const std::string* value = Data::DataManager::Instance().GameConfigData().Find(key);
    if (value == nullptr)
    {
        return std::nullopt;
    }
    return *value;
}

std::optional<std::int32_t> InteractionPanelConfig::Integer(const std::string& key) const
{
    const std::optional<std::string> text = Text(key);
    if (!text)
    {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const char* end = text->data() + text->size();
    const auto result = std::from_chars(text->data(), end, value);
    // The number must fill the whole text: "12px" stops at the p and 3000000000 does not fit 32
    // bits, so both give nothing.
    if (result.ec != std::errc() || result.ptr != end)
    {
        return std::nullopt;
    }
    return value;
}

std::optional<float> InteractionPanelConfig::Decimal(const std::string& key) const
{
    const std::optional<std::string> text = Text(key);
    if (!text)
    {
        return std::nullopt;
    }
    float value = 0.0f;
    const char* end = text->data() + text->size();
    // The fixed form takes no exponent: "1.5e3" stops at the e and fails the check below.
    const auto result = std::from_chars(text->data(), end, value, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != end)
    {
        return std::nullopt;
    }
    return value;
}

} // namespace Vantrel::Engine::UserLevelEditor
