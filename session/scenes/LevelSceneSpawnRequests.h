#pragma once

#include "platform/async/Routine.h"
#include "session/players/Player.h"

namespace Vantrel::Engine
{

struct UserData;

// The level scenes' requests for runners: this peer's own, with the profile of the local account or with
// the one the state authority already holds for the player, and, on the state authority, the bots'. None
// waits for an answer: the runner is seen to arrive when it registers. The wait for a valid local player
// ends after 60 s in the client build, back to the lobby with the join-failure popup.
class LevelSceneSpawnRequests
{
public:
    static constexpr float kLocalPlayerWaitSeconds = 60.0f;
    static constexpr std::size_t kSentHeroes = 6;

    struct Profile
    {
        SpawnPlayerArgs Args;
        Player::DeckArray DeckItems;
        Player::HeroArray PlayerHeroes;
    };

    LevelSceneSpawnRequests() = delete;

    // The runner's profile from the account, for a player whose current runner is `currentHeroId`.
    static Profile LocalProfile(const UserData& account, std::int32_t equippedSkin,
                                std::int32_t currentHeroId, float mmr, bool ranked);

    static Platform::Routine SpawnLocalAgent();
    static Platform::Routine RequestSpawnAgent();
    static Platform::Routine SpawnBots();

private:
    // Waits for this peer's valid player; `player` stays null when no request is to be sent.
    static Platform::Routine WaitForLocalPlayer(Player*& player);
};

} // namespace Vantrel::Engine
