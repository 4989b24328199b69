#pragma once

namespace Vantrel::Platform::Net
{
class NetworkObject;
}

namespace Vantrel::Engine
{

// The networked object templates the state authority spawns a session's world from (not owned; each
// carries the component its name says). A template left unset is not spawned, and the spawn logs it.
struct WorldTemplates
{
    Platform::Net::NetworkObject* GameManager = nullptr;
    Platform::Net::NetworkObject* GamePhaseManager = nullptr;
    Platform::Net::NetworkObject* TeamManager = nullptr;
    Platform::Net::NetworkObject* ItemObjectSpawner = nullptr;
    Platform::Net::NetworkObject* HeroSpawner = nullptr;
    Platform::Net::NetworkObject* Player = nullptr;
    Platform::Net::NetworkObject* Bot = nullptr;
};

} // namespace Vantrel::Engine
