// The stat registry: one storage per player reference, created of the asked kind and initialised, replaced
// by a later one, and asked to push its stats.

#include "match/core/levelobjects/model/IStatsOwner.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/StatsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Vantrel::Engine
{
namespace
{

using Platform::Net::PlayerRef;

class CountingStatsOwner : public Platform::Behaviour, public IStatsOwner
{
public:
    bool IsStatsAuthority() const override { return true; }
    void UpdateHeroStats() override { ++pushes; }
    int pushes = 0;
};

// A kind of storage that records how it was initialised.
class RecordingStorage : public StatsStorage
{
public:
    void InitializeStats(int dataId, VTObject* obj, int level) override
    {
        StatsStorage::InitializeStats(dataId, obj, level);
        SetValue(StatType::MaxHp, static_cast<float>(dataId * 100 + level));
    }
};

TEST(StatsManagerTest, MakesOneStorageOfTheAskedKindPerPlayerAndReplacesAnEarlierOne)
{
    Platform::Engine engine;
    Platform::GameObject& runner = Platform::GameObject::Create("Runner");
    CountingStatsOwner& owner = runner.AddComponent<CountingStatsOwner>();
    VTObject& object = runner.AddComponent<VTObject>();

    StatsManager& manager = StatsManager::Instance();
    manager.Initialize();
    const PlayerRef first = PlayerRef::FromPlayerId(0);
    const PlayerRef second = PlayerRef::FromPlayerId(1);
    EXPECT_EQ(manager.Get(first), nullptr);
    EXPECT_THROW(manager.UpdateStats(first), std::out_of_range);

    RecordingStorage& made = manager.MakeStats<RecordingStorage>(first, 3, &object, 7);
    EXPECT_EQ(manager.Get(first), &made);
    EXPECT_EQ(manager.Get(second), nullptr);
    EXPECT_FLOAT_EQ(made.GetValue(Data::StatType::MaxHp), 307.0f);
    EXPECT_EQ(made.Object(), &object);
    manager.UpdateStats(first);
    EXPECT_EQ(owner.pushes, 1);

    // A holder of the first storage keeps it readable after a later one replaces it.
    const std::shared_ptr<StatsStorage> held = manager.Share(first);
    RecordingStorage& again = manager.MakeStats<RecordingStorage>(first, 4, &object, 1);
    EXPECT_EQ(manager.Get(first), &again);
    EXPECT_FLOAT_EQ(manager.Get(first)->GetValue(Data::StatType::MaxHp), 401.0f);
    EXPECT_FLOAT_EQ(held->GetValue(Data::StatType::MaxHp), 307.0f);

    manager.Initialize();
    EXPECT_EQ(manager.Get(first), nullptr) << "a new registry starts empty";
}

TEST(StatsManagerTest, ReadsAStatThroughThePlayersStorageAndKeepsAReusedReferencesStorageUntilReplaced)
{
    Platform::Engine engine;
    Platform::GameObject& runner = Platform::GameObject::Create("Runner");
    runner.AddComponent<CountingStatsOwner>();
    VTObject& object = runner.AddComponent<VTObject>();
    StatsManager& manager = StatsManager::Instance();
    manager.Initialize();
    const PlayerRef player = PlayerRef::FromPlayerId(2);
    EXPECT_EQ(manager.GetStat(player, Data::StatType::MaxHp), 0.0f) << "no storage reads as 0";

    manager.MakeStats<RecordingStorage>(player, 2, &object, 5);
    EXPECT_FLOAT_EQ(manager.GetStat(player, Data::StatType::MaxHp), 205.0f);
    // The same reference in a later match reads the earlier match's storage until its runner makes one.
    EXPECT_FLOAT_EQ(manager.GetStat(PlayerRef::FromPlayerId(2), Data::StatType::MaxHp), 205.0f);
    auto added = std::make_shared<RecordingStorage>();
    added->InitializeStats(9, &object, 1);
    manager.Add(player, added);
    EXPECT_EQ(manager.Get(player), added.get());
    manager.Clear();
    EXPECT_EQ(manager.Get(player), nullptr);
    EXPECT_EQ(manager.GetStat(player, Data::StatType::MaxHp), 0.0f);
}

} // namespace
} // namespace Vantrel::Engine
