/*
 * Records what the item code does during a match so that tests can read it back. The pool answers
 * effect look-ups with a template, and filling an instance of it adds an entry to one static list,
 * tagged with the peer it ran on. Mission updates and item events are kept in order and counted on
 * demand, while the button press goes the other way, into the match through the runner's input
 * callback. The static list outlives its effects, so it has to be cleared between tests.
 */
#pragma once

// The stand-ins of the item road: a networked effect that remembers how the spawner filled it, the
// network-object pool holding its template for every effect address, the mission records, and a player whose
// input presses the item button on request.

#include "data/tables/SkillData.h"
#include "framework/core/INetworkObjectPoolManager.h"
#include "hero/movement/GameplayInput.h"
#include "match/core/items/ItemManagerEvent.h"
#include "match/core/modes/IGamePlayDataManager.h"
#include "match/core/modes/MissionRecord.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventListener.h"
#include "skills/effect/VTNetworkEffect.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// The arguments of one SetData call. The pointers own nothing and serve for comparison, as the
// peer or root may be gone by the time a test reads them.
struct FilledEffect
{
    const Platform::Net::NetworkRunner* peer = nullptr;
    const Platform::Transform* root = nullptr;
    int effectId = 0;
    int itemId = 0;
    int level = 0;
    int skillId = 0;
};

class ItemEffectDouble final : public Platform::Cloneable<ItemEffectDouble, VTNetworkEffect>
{
public:
    static inline std::vector<FilledEffect> filled;

    ItemEffectDouble() = default;
    ItemEffectDouble(const ItemEffectDouble& other) : Cloneable(other) {}
    bool IsActivated() const override { return true; }
    void SetData(const Platform::Transform* root, int effectDataId, int itemId, int skillLevel,
                 const Data::SkillData* skill, std::optional<Platform::Vector3> worldPosition) override
    {
        // Logged before the base runs, so the entry is there whatever the base does with the
        // arguments. A null skill is stored as id 0, and the world position is passed on but not
        // recorded.
        filled.push_back(
            {Runner(), root, effectDataId, itemId, skillLevel, skill != nullptr ? skill->ID : 0});
        VTNetworkEffect::SetData(root, effectDataId, itemId, skillLevel, skill, worldPosition);
    }
};

// Every "Effect/..." address holds the one template; others none.
class ItemEffectPool final : public Core::INetworkObjectPoolManager
{
public:
    // Not owned. While it is null, effect addresses are answered with null too.
    Platform::GameObject* effectTemplate = nullptr;
    std::vector<std::string> asked;
    // Called on every look-up, before the answer.
    std::function<void()> onGet;

    bool TryGetPool(const std::string&, std::vector<Platform::GameObject*>&) override { return false; }
    Platform::GameObject* Get(const std::string& effectPath) override
    {
        asked.push_back(effectPath);
        if (onGet)
        {
            // The template is read only after this call, so a hook that swaps it changes the
            // answer to this same look-up.
            onGet();
        }
        // Searching backwards from position 0 makes this a prefix test: "Effect/Ball" matches,
        // "UI/Effect/Ball" does not.
        return effectPath.rfind("Effect/", 0) == 0 ? effectTemplate : nullptr;
    }
};

class RecordingMissions final : public IGamePlayDataManager
{
public:
    struct Entry
    {
        Platform::Net::PlayerRef player;
        Data::MissionType type;
        std::int32_t item;
    };
    std::vector<Entry> entries;

    void UpdateGamePlayData(Platform::Net::PlayerRef player, Data::MissionType missionType,
                            const MissionRecord& record) override
    {
        // Stays -1 when the record carries no item property; if several do, the last one wins.
        std::int32_t item = -1;
        for (const auto& [property, value] : record.Properties)
        {
            item = property == Data::MissionPropertyType::Item ? value : item;
        }
        entries.push_back({player, missionType, item});
    }
    int Count(Data::MissionType type, std::int32_t item) const
    {
        int n = 0;
        for (const Entry& e : entries)
        {
            n += e.type == type && e.item == item ? 1 : 0;
        }
        return n;
    }
};

class ItemEventLog final : public Platform::EventListener<Item::ItemManagerEvent>
{
public:
    std::vector<Item::ItemManagerEvent> events;
    void OnEvent(const Item::ItemManagerEvent& e) override { events.push_back(e); }
    int Count(Item::ItemManagerEvent::E type) const
    {
        int n = 0;
        for (const auto& e : events)
        {
            n += e.EventType == type ? 1 : 0;
        }
        return n;
    }
};

// The client's player: stands still and presses the item button once each time it is asked to.
class ItemPresser final : public Platform::Net::INetworkRunnerCallbacks
{
public:
    // A running total, not a number still to come: after one press it must be raised to 2 to get
    // another.
    int pressesWanted = 0;
    int pressesMade = 0;

    void OnInput(Platform::Net::NetworkRunner& runner, Platform::Net::NetworkInput& input) override
    {
        // At most one press goes into each input, so three wanted presses are spread over three
        // calls.
        if (pressesMade < pressesWanted)
        {
            ++pressesMade;
            _input.Press(GameplayAction::UseItem, runner.Tick().Raw);
        }
        input.Set(_input);
    }

private:
    GameplayInput _input;
};

} // namespace Vantrel::Engine::Testing
