#pragma once

#include "platform/anim/PlayableDirector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <cstdint>

namespace Vantrel::UI
{

// One place on the start stage: the hero standing there (0: none), where its models stand, and the lobby
// model (with its first director) and in-race model once loaded.
struct GameStartCharacterData
{
    std::int32_t HeroID = 0;
    Platform::Ref<Platform::GameObject> Point;
    Platform::Ref<Platform::GameObject> LobbyCharacter;
    Platform::Ref<Platform::PlayableDirector> LobbyDirector;
    Platform::Ref<Platform::GameObject> SDCharacter;
    bool LoadingLobby = false;
    bool LoadingSD = false;
};

} // namespace Vantrel::UI
