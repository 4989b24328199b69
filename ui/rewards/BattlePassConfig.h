#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::UI::Lobby::BattlePass
{

// The battle-pass screens' values of the game configuration table. The pass needs every key it reads: a
// missing key, or a number that does not parse, is logged as an error with the reader's tag and reads as
// the empty text or 0.
class BattlePassConfig
{
public:
    BattlePassConfig() = delete;

    static std::string Value(const char* key, const char* tag);
    // The value as a whole number (leading spaces allowed, nothing after the digits).
    static std::int32_t Integer(const char* key, const char* tag);
};

} // namespace Vantrel::UI::Lobby::BattlePass
