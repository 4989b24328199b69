/*
 * Copies the leaver's values once through the IPlayer getters, after which the record no longer
 * needs the leaver. The play data is the exception to plain copying: both sides share the same
 * object.
 */
#include "match/core/session/players/InactivePlayer.h"

#include "platform/net/NetworkString.h"

#include <stdexcept>

namespace Vantrel::Engine
{

InactivePlayer::InactivePlayer(const IPlayer& leaver)
{
    // Mastery experience, last position and readiness are not read here and keep their defaults.
    _playerRef = leaver.PlayerRef();
    _heroId = leaver.HeroID();
    _heroLevel = leaver.HeroLevel();
    _skinId = leaver.SkinID();
    _masteryLevel = leaver.MasteryLevel();
    // The class is final, so this virtual call in the constructor reaches the version below and
    // the name gets the same treatment as a later change.
    SetPlayerName(leaver.PlayerName());
    _mmr = leaver.Mmr();
    _ranked = leaver.Ranked();
    _winCount = leaver.WinCount();
    _lastRank = leaver.LastRank();
    _life = leaver.Life();
    _score = leaver.Score();
    _roundWin = leaver.RoundWin();
    _deathTime = leaver.DeathTime();
    _aliveTime = leaver.AliveTime();
    _playData = leaver.PlayData();
}

void InactivePlayer::SetPlayerName(const std::string& value)
{
    _playerName = Platform::Net::NetworkString<MaxNameLength>(value).ToString();
}

void InactivePlayer::ResetReady()
{
    throw std::logic_error("InactivePlayer.ResetReady is not implemented");
}

void InactivePlayer::SpawnAgent(const SpawnPlayerArgs&, std::span<const DeckItemNetworkStruct>,
                                std::span<const PlayerHero>)
{
    throw std::logic_error("InactivePlayer.SpawnAgent is not implemented");
}

} // namespace Vantrel::Engine
