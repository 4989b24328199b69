/*
 * Looks its key up in the game configuration table on each call and logs whatever is missing or
 * malformed, so a caller cannot tell a failed read from a real empty text or 0 except by the log.
 */
#include "ui/rewards/BattlePassConfig.h"

#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"

#include <charconv>

namespace Vantrel::UI::Lobby::BattlePass
{

std::string BattlePassConfig::Value(const char* key, const char* tag)
{
    const std::string* value = Engine::Data::DataManager::Instance().GameConfigData().Find(key);
    if (value == nullptr)
    {
        Core::DebugPrint::LogError(tag, std::string("The game configuration lacks the key : ") + key);
        return {};
    }
    return *value;
}

std::int32_t BattlePassConfig::Integer(const char* key, const char* tag)
{
    const std::string* value = Engine::Data::DataManager::Instance().GameConfigData().Find(key);
    if (value == nullptr)
    {
        Core::DebugPrint::LogError(tag, std::string("The game configuration lacks the key : ") + key);
        return 0;
    }
    const char* begin = value->data();
    const char* end = begin + value->size();
    // std::from_chars skips no whitespace, so leading spaces are stepped over here.
    while (begin != end && *begin == ' ')
    {
        ++begin;
    }
    std::int32_t number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // Trailing text fails through stop != end: "12a" parses 12, stops at the a and reads as 0. A
    // number beyond 32 bits fails through the error code.
    if (error != std::errc() || stop == begin || stop != end)
    {
        Core::DebugPrint::LogError(tag, std::string(key) + " is not a whole number: " + *value);
        return 0;
    }
    return number;
}

} // namespace Vantrel::UI::Lobby::BattlePass
