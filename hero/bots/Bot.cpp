/*
 * Enters the bot and its deck in the player registries when it spawns, redraws its shown
 * round-trip time each tick on the state authority, and takes it out of the player registry when
 * it despawns. A plain copy of the player reference outlives the networked state, so the bot can
 * still be identified while it is being removed.
 */
#include "hero/bots/Bot.h"

#include "framework/core/VT.h"
#include "framework/tools/NetworkExtensions.h"
#include "match/core/session/players/DeckManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/spawn/VTHeroSpawnEvent.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/net/NetworkObject.h"

#include <memory>
#include <string>

namespace Vantrel::Engine
{

// The play data and the random source are shared with the original, so a source already present
// serves both from one sequence. The networked properties are left out of the list, so their own
// initialisers bind them to the new object.
Bot::Bot(const Bot& other)
    : Cloneable(other), Accuracy(other.Accuracy), Difficulty(other.Difficulty),
      ButtonSkipChance(other.ButtonSkipChance), _random(other._random), _playData(other._playData),
      _playerRef(other._playerRef)
{
}

bool Bot::IsValid() const
{
    return Tools::NetworkExtensions::IsValid(Object());
}

void Bot::SpawnAgent()
{
    VTHeroSpawnEvent::Trigger(VTHeroSpawnEvent::E::Spawn, HeroID(), SkinID(), PlayerRef(), nullptr);
}

void Bot::Spawned()
{
    // Taken before registering and while the state exists, because PlayerRef() falls back on this
    // copy when Despawned runs without state.
    _playerRef = PlayerRefProperty.Get();
    if (Core::IPlayerManager* players = Core::VT::PlayerManager())
    {
        players->RegisterPlayer(this);
    }
    const std::vector<DeckItemNetworkStruct> deck = DeckItems();
    DeckManager::Instance().AddPlayerDeckItems(PlayerRef().PlayerId(), deck);
    if (HasStateAuthority())
    {
        Standing.Life = 2;
    }
    Platform::Debug::Log("Bot Spawned " + PlayerRef().ToString() + " " + PlayerName() + " " +
                         std::to_string(HeroID()) + " " + std::to_string(HeroLevel()) +
                         " has input authority " + (HasInputAuthority() ? "True" : "False"));
    UI::TobBarUIEvent::Trigger(UI::TobBarUIEvent::E::UpdatePlayer, nullptr);
}

void Bot::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    NetworkBehaviour::Despawned(runner, hasState);
    if (Core::IPlayerManager* players = Core::VT::PlayerManager())
    {
        players->DeregisterPlayer(this);
        players->SetLocal(nullptr);
    }
    // The results can be written only while the networked state is still there.
    if (hasState)
    {
        Standing.LastRank = 0;
        Standing.DeathTime = 0;
        Standing.WinCount = 0;
        Standing.Score = 0.0f;
    }
}

void Bot::FixedUpdateNetwork()
{
    if (!HasStateAuthority())
    {
        return;
    }
    Standing.Rtt = static_cast<double>(kMinRtt + RandomSource().Range(0, kRttSpread));
}

Platform::Random& Bot::RandomSource()
{
    if (_random == nullptr)
    {
        // Created at the first draw rather than at construction, since the seed needs the player
        // id, which is set later.
        _random = std::make_shared<Platform::Random>(PlayerRef().PlayerId());
    }
    return *_random;
}

void Bot::OnDestroy()
{
    PlayerManager::ForgetDestroyed(this);
}

} // namespace Vantrel::Engine
