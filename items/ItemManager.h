#pragma once

#include "match/core/items/ItemManagerEvent.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "match/core/skills/deck/DeckItem.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Random.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/EventListener.h"
#include "platform/toolkit/SceneSingleton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Vantrel::Platform
{
class Sprite;
}

namespace Vantrel::Engine::Data
{
struct ItemData;
}

namespace Vantrel::Engine::Item
{

// The match scene's item manager: draws a runner's next item out of its player's deck when it takes an item
// box, and turns a runner's use of its item into the request to spawn the item's effects. Two boxes in a row
// never give the same item while the deck holds another; that memory ends when a round's countdown begins.
class ItemManager final : public Platform::Cloneable<ItemManager, Platform::SceneSingleton<ItemManager>>,
                          public Platform::EventListener<ItemManagerEvent>,
                          public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    static constexpr const char* LogTag = "Item";

    ItemManager() = default;
    ItemManager(const ItemManager& other);

    // The item's icon from the atlases; null (logged) for an id the item table lacks.
    std::shared_ptr<Platform::Sprite> GetItemSprite(std::int32_t itemId) const;
    // The player's next item from its deck; none (logged) for a player without a deck.
    std::optional<DeckItem> GetDeckItem(Platform::Net::PlayerRef player);
    // The request to spawn the used item's effects at its user, and the use's records. A count below 1 is
    // ignored. Source: the peer whose runner used it.
    void Use(std::int32_t itemId, std::int32_t itemLevel, std::int32_t count, Platform::Net::PlayerRef owner,
             const Platform::Net::NetworkRunner* source = nullptr);
    // A draw from the rank table for the player's race position (the whole table in a race of one).
    const Data::ItemData* GetItemByRank(Platform::Net::PlayerRef player);
    // A draw from the row of (agentCount, agentRank) by its percentages; a uniform draw from the whole item
    // table without such a row; null (logged) when the row names an item the table lacks.
    static const Data::ItemData* GetItemByRank(std::int32_t agentCount, std::int32_t agentRank,
                                               Platform::Random& random);

    // The entry a draw r in [0, 1] picks from percentages (need not add up to 100): the first whose running
    // share exceeds sum x r, computed in single precision; the last when none does.
    static std::size_t RankBandIndex(const std::vector<std::int32_t>& percentages, float r);

    // Restarts the draws from the seed.
    void SetSeed(std::int32_t seed) { _random.InitState(seed); }
    // The item last drawn for the player, when one is remembered.
    std::optional<std::int32_t> PreviousItemId(Platform::Net::PlayerRef player) const;

    void OnEvent(const ItemManagerEvent& e) override;
    void OnEvent(const GamePhaseChangedEvent& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Acquire(const ItemManagerEvent& e);
    static const Data::ItemData* UniformDraw(Platform::Random& random);

    std::map<Platform::Net::PlayerRef, std::int32_t> _dictPreviousItemID;
    Platform::Random _random;
};

} // namespace Vantrel::Engine::Item
