/*
 * Turns item events into deck draws, spawn requests and mission records. An Acquire event draws
 * from the player's deck, hands the item to the agent and records it; a Use event raises an
 * ItemObjectEvent at the agent's transform and records the use. The manager's own draws share one
 * random generator, and deck draws also consult a map of each player's last drawn item. Both event
 * handlers act only on the current singleton, while direct calls to the public methods skip that
 * check. The rank-based draw is a separate path that touches neither deck nor map.
 */
#include "items/ItemManager.h"

#include "data/tables/DataManager.h"
#include "data/tables/EnumTraits.h"
#include "data/tables/ItemData.h"
#include "data/tables/RankBasedItemsData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/metrics/VTMetricsManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "items/ItemObjectEvent.h"
#include "match/core/hero/IAgent.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/modes/IGamePlayDataManager.h"
#include "match/core/modes/MissionRecord.h"
#include "match/core/session/players/DeckManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vantrel::Engine::Item
{

namespace
{

// Adds one mission measurement for the player: a Count of 1 with the item id as its property.
// Without a game play data manager nothing is recorded and the caller simply carries on.
void Record(Platform::Net::PlayerRef player, Data::MissionType type, std::int32_t itemId)
{
    IGamePlayDataManager* records = IGamePlayDataManager::Instance();
    if (records == nullptr)
    {
        return;
    }
    MissionRecord record;
    record.MeasureType = Data::MissionMeasureType::Count;
    record.MeasureValue = 1.0f;
    record.Properties.emplace_back(Data::MissionPropertyType::Item, itemId);
    records->UpdateGamePlayData(player, type, record);
}

} // namespace

// Only the bases are copied. A clone starts with an empty item memory and its own default
// generator, not with the state of the manager it was made from.
ItemManager::ItemManager(const ItemManager& other)
    : Cloneable(other), Platform::EventListener<ItemManagerEvent>(other),
      Platform::EventListener<GamePhaseChangedEvent>(other)
{
}

void ItemManager::Awake()
{
    // Each manager draws its own sequence, started from the engine's source.
    if (Platform::Engine* engine = Platform::Engine::Current())
    {
        // A SetSeed call made before Awake is overwritten here. Without an engine the generator
        // keeps the state it was constructed with.
        _random.InitState(static_cast<std::int32_t>(Platform::Random::Of(*engine).NextUInt()));
    }
}

void ItemManager::OnEnable()
{
    Platform::EventBus::Register<ItemManagerEvent>(*this);
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
}

void ItemManager::OnDisable()
{
    Platform::EventBus::Unregister<ItemManagerEvent>(*this);
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

std::shared_ptr<Platform::Sprite> ItemManager::GetItemSprite(std::int32_t itemId) const
{
    const Data::ItemData* item = Data::DataManager::Instance().GetItem(itemId);
    if (item == nullptr)
    {
        Core::DebugPrint::LogError(LogTag, "ItemData is null. ItemId: " + std::to_string(itemId));
        return nullptr;
    }
    return Core::AtlasManager::Instance().GetSprite(item->IconPath);
}

std::optional<DeckItem> ItemManager::GetDeckItem(Platform::Net::PlayerRef player)
{
    const std::shared_ptr<DeckManager::DeckList> deck = DeckManager::Instance().GetPlayerDeckItems(player);
    if (deck == nullptr || deck->empty())
    {
        Core::DebugPrint::LogError(LogTag, "deckItems is null or empty.");
        return std::nullopt;
    }
    // The deck list is shared, so the draw works on a copy; the erase below must not take the item
    // out of the player's deck.
    std::vector<DeckItem> candidates = *deck;
    if (const auto previous = _dictPreviousItemID.find(player); previous != _dictPreviousItemID.end())
    {
        const auto first =
            std::find_if(candidates.begin(), candidates.end(),
                         [&](const DeckItem& item) { return item.ItemId == previous->second; });
        // A deck of that one item keeps it: excluding it would leave nothing to draw.
        if (first != candidates.end() && candidates.size() > 1)
        {
            candidates.erase(first);
        }
    }
    // There is at least one candidate here: the deck was not empty, and an entry is erased only
    // when another remains. With deck items 5, 7 and 9 and 7 drawn last, the index is drawn from 0
    // and 1 and picks 5 or 9.
    const DeckItem drawn =
        candidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(candidates.size())))];
    // Remembered at the draw itself, so the item counts as the previous one even if the caller
    // then finds no row for it in the item table.
    _dictPreviousItemID[player] = drawn.ItemId;
    return drawn;
}

std::optional<std::int32_t> ItemManager::PreviousItemId(Platform::Net::PlayerRef player) const
{
    const auto found = _dictPreviousItemID.find(player);
    if (found == _dictPreviousItemID.end())
    {
        return std::nullopt;
    }
    return found->second;
}

void ItemManager::Use(std::int32_t itemId, std::int32_t itemLevel, std::int32_t count,
                      Platform::Net::PlayerRef owner, const Platform::Net::NetworkRunner* source)
{
    if (count < 1)
    {
        return;
    }
    IAgent* agent = AgentManager::Get(owner);
    if (agent == nullptr)
    {
        // The effects start at their user: without its runner there is nowhere to put them.
        Core::DebugPrint::LogWarning(LogTag, "No runner for " + owner.ToString() + "; item " +
                                                 std::to_string(itemId) + " is not used");
        return;
    }
    // A level below 1 goes out as 1. The count is not part of the request: a count of 3 raises the
    // same single event as a count of 1.
    ItemObjectEvent::Trigger(itemId, std::max(itemLevel, 1), owner, &agent->AgentTransform(), 0, source);
    // The metric is written in headless mode only, with an empty mode name when there is no mode
    // manager; the mission record below is made in either case.
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        const IGameModeManager* modes = IGameModeManager::Instance();
        const std::string mode =
            modes != nullptr ? std::string(Data::EnumName(modes->Mode())) : std::string();
        Core::VTMetricsManager::Instance().WriteMetrics(
            owner, "item_use", std::to_string(itemId), Core::VTMetricUnit::ID,
            {Core::VTMetricDimension::New("agent_count", std::to_string(AgentManager::AllAgents().size())),
             Core::VTMetricDimension::New("mode", mode)});
    }
    Record(owner, Data::MissionType::TotalItemUse, itemId);
}

void ItemManager::OnEvent(const ItemManagerEvent& e)
{
    // One manager acts: a second scene's (several peers in one process) would draw twice.
    if (Current() != this)
    {
        return;
    }
    switch (e.EventType)
    {
    case ItemManagerEvent::E::Use:
        Use(e.ItemId, e.ItemLevel, e.ItemCount, e.PlayerRef, e.Source);
        break;
    case ItemManagerEvent::E::Acquire:
        Acquire(e);
        break;
    case ItemManagerEvent::E::Ready:
    case ItemManagerEvent::E::DebugAcquire:
        break;
    }
}

void ItemManager::Acquire(const ItemManagerEvent& e)
{
    // The agent is looked up before the draw, so a player without one neither uses up a random
    // number nor changes the remembered item.
    IAgent* agent = AgentManager::Get(e.PlayerRef);
    if (agent == nullptr)
    {
        return; // the runner left before its item was drawn
    }
    const std::optional<DeckItem> drawn = GetDeckItem(e.PlayerRef);
    if (!drawn)
    {
        return; // the runner keeps its placeholder slot
    }
    const Data::ItemData* item = Data::DataManager::Instance().GetItem(drawn->ItemId);
    if (item == nullptr)
    {
        Core::DebugPrint::LogError(LogTag, "ItemData is null. ItemId: " + std::to_string(drawn->ItemId));
        return;
    }
    agent->SetItem(*item, drawn->Level, false);
    // Reached only when the agent really got an item; the early returns above leave no acquire
    // record.
    Record(e.PlayerRef, Data::MissionType::AcquireItemBox, item->ID);
}

void ItemManager::OnEvent(const GamePhaseChangedEvent& e)
{
    if (Current() == this && e.Phase == GamePhase::Countdown)
    {
        // Forgets all players at once, so the first box of the new round may give the item a
        // player drew last in the round before.
        _dictPreviousItemID.clear();
    }
}

const Data::ItemData* ItemManager::GetItemByRank(Platform::Net::PlayerRef player)
{
    const std::int32_t agents = static_cast<std::int32_t>(AgentManager::AllAgents().size());
    if (agents == 1)
    {
        return UniformDraw(_random);
    }
    // A player without an agent is looked up with rank 0. The race ranking starts at 1 for the
    // leader, so this ends in the uniform draw unless the table has a row for rank 0.
    const IAgent* agent = AgentManager::Get(player);
    return GetItemByRank(agents, agent != nullptr ? agent->Rank() : 0, _random);
}

const Data::ItemData* ItemManager::GetItemByRank(std::int32_t agentCount, std::int32_t agentRank,
                                                 Platform::Random& random)
{
    // The table is nested, by agent count and then by rank. A miss at either level leaves the row
    // null, which leads to the uniform draw, as does a row without items.
    const Data::RankBasedItemsData* row = nullptr;
    if (const auto* byCount = Data::DataManager::Instance().RankBasedItems().Find(agentCount);
        byCount != nullptr && *byCount != nullptr)
    {
        if (const auto* byRank = (*byCount)->Find(agentRank); byRank != nullptr)
        {
            row = byRank->get();
        }
    }
    if (row == nullptr || row->ItemIDs.empty())
    {
        return UniformDraw(random);
    }
    // The band index comes from the percentages, whose list may be longer than the list of items.
    // With four percentages and three items, band 3 is cut to index 2. The subtraction cannot
    // wrap, because a row without items has already returned.
    const std::size_t chosen =
        std::min(RankBandIndex(row->ItemPercentages, random.Value()), row->ItemIDs.size() - 1);
    const Data::ItemData* item = Data::DataManager::Instance().GetItem(row->ItemIDs[chosen]);
    if (item == nullptr)
    {
        Core::DebugPrint::LogError(LogTag,
                                   "ItemData is null. ItemId: " + std::to_string(row->ItemIDs[chosen]));
    }
    return item;
}

std::size_t ItemManager::RankBandIndex(const std::vector<std::int32_t>& percentages, float r)
{
    float sum = 0.0f;
    for (const std::int32_t percentage : percentages)
    {
        sum += static_cast<float>(percentage);
    }
    // Scales the draw to the sum, then takes off one share after another. For 50, 30, 20 and r =
    // 0.6 it starts at 60; that is not below 50, so 10 remains, which is below 30 and picks index
    // 1.
    float a = sum * r;
    for (std::size_t i = 0; i < percentages.size(); ++i)
    {
        const float share = static_cast<float>(percentages[i]);
        // The comparison is strict, so an entry with a share of 0 is not picked here, even for r =
        // 0.
        if (a < share)
        {
            return i;
        }
        a -= share;
    }
    // Reached when no share exceeds the rest, as with r = 1: for 50, 30, 20 the rest is 20 at the
    // last entry, which is not below 20. Shares that are all 0 end here too. An empty list gives
    // 0, which is no valid index into it.
    return percentages.empty() ? 0 : percentages.size() - 1;
}

const Data::ItemData* ItemManager::UniformDraw(Platform::Random& random)
{
    const auto& items = Data::DataManager::Instance().Items();
    if (items.Empty())
    {
        return nullptr;
    }
    // Picks a row by its position, not by its id, so gaps between ids do not matter. The table
    // keeps ownership of the returned row.
    const auto entry = items.begin() + random.Range(0, items.Count());
    return entry->second.get();
}

} // namespace Vantrel::Engine::Item
