#pragma once

namespace Vantrel::UI::Lobby::BattlePass
{

// The pages of the battle-pass window.
enum class BattlePassPage
{
    Track = 0,
    Mission = 1,
};

} // namespace Vantrel::UI::Lobby::BattlePass
