#pragma once

#include "framework/core/PlainSingleton.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "platform/net/PlayerRef.h"

#include <concepts>
#include <map>
#include <memory>
#include <optional>

namespace Vantrel::Engine
{

class VTObject;

// The process-wide registry of every player's stat storage, keyed by player reference. Initialize creates
// the (empty) registry; MakeStats creates and registers a player's storage, replacing an earlier one. The
// registry shares its storages: whoever must keep a storage past its replacement holds it through Share.
class StatsManager : public Core::PlainSingleton<StatsManager>
{
public:
    using PlayerRef = Platform::Net::PlayerRef;
    using StatType = Data::StatType;

    // A fresh, empty registry (every storage of an earlier one is dropped).
    void Initialize();
    bool IsInitialized() const { return _storages.has_value(); }

    // The player's storage, or null (also before Initialize).
    StatsStorage* Get(PlayerRef playerRef) const;
    // The same, kept alive for the holder even once a later storage replaces it.
    std::shared_ptr<StatsStorage> Share(PlayerRef playerRef) const;

    // Creates a storage of kind T, initialises it with (dataId, obj, level) and registers it for the player;
    // the registry is created first when Initialize has not run.
    template <std::derived_from<StatsStorage> T>
    T& MakeStats(PlayerRef playerRef, int dataId, VTObject* obj, int level)
    {
        auto storage = std::make_shared<T>();
        T& made = *storage;
        made.InitializeStats(dataId, obj, level);
        Register(playerRef, std::move(storage));
        return made;
    }

    // Registers a storage for the player, replacing an earlier one (null removes the player's).
    void Add(PlayerRef playerRef, std::shared_ptr<StatsStorage> storage);
    // The player's stat value (base plus buff), 0 without a storage.
    float GetStat(PlayerRef playerRef, StatType statType) const;
    // Removes every storage.
    void Clear();

    // Has the player's storage push its stats into the agent; std::out_of_range when the player has none.
    void UpdateStats(PlayerRef playerRef) const;

private:
    void Register(PlayerRef playerRef, std::shared_ptr<StatsStorage> storage);

    std::optional<std::map<PlayerRef, std::shared_ptr<StatsStorage>>> _storages;
};

} // namespace Vantrel::Engine
