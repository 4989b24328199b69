#pragma once

namespace Vantrel::Platform::Net
{
class NetworkObject;
}

namespace Vantrel::Engine
{

// The networked object templates the state authority spawns a session's world from (not owned; each
// carries the component its name says). A template left unset is not spawned, and the spawn logs it (the
// optional emoji record without a log).
struct WorldTemplates
{
    Platform::Net::NetworkObject* GameManager = nullptr;
    Platform::Net::NetworkObject* GamePhaseManager = nullptr;
    Platform::Net::NetworkObject* TeamManager = nullptr;
    Platform::Net::NetworkObject* ItemObjectSpawner = nullptr;
    Platform::Net::NetworkObject* HeroSpawner = nullptr;
    Platform::Net::NetworkObject* Player = nullptr;
    Platform::Net::NetworkObject* Bot = nullptr;
    // The match's emoji record, which carries item emojis to every peer (optional: without one, none shows).
    Platform::Net::NetworkObject* EmojiSync = nullptr;
};

} // namespace Vantrel::Engine
