// The stat storage: values read as base plus buff changes rounded to 3 decimals (half to even), limits on
// base values, and buffs from the content set's buff tables that act only on the peer owning the state.

#include "data/tables/BuffStatData.h"
#include "match/core/levelobjects/model/IStatsOwner.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/skills/BuffEvent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "tests/hero/model/ContentTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Data::StatType;
using Platform::Net::PlayerRef;

// Plays the networked runner for the storage. The authority flag decides whether buff events may
// act, and each push raises a counter, so a test can tell a change that was passed on from one
// that was silently dropped.
class CountingStatsOwner : public Platform::Behaviour, public IStatsOwner
{
public:
    bool IsStatsAuthority() const override { return authority; }
    void UpdateHeroStats() override { ++pushes; }

    bool authority = true;
    int pushes = 0;
};

class StatsStorageTest : public ::testing::Test
{
protected:
    // Builds the shape the storage expects: the stats owner sits on the parent and the VTObject on
    // a child, so pushes must find their way from the object up to the runner. The player
    // reference is set last; the storage compares it with the player named in each buff event.
    void SetUp() override
    {
        Testing::LoadContentTables();
        Platform::GameObject& runner = Platform::GameObject::Create("Runner");
        owner = &runner.AddComponent<CountingStatsOwner>();
        Platform::GameObject& model = Platform::GameObject::Create("Model");
        model.transform().SetParent(&runner.transform());
        object = &model.AddComponent<VTObject>();
        object->SetPlayerRef(kPlayer);
    }

    // Reads a stat change from the loaded tables, so the expected sums follow the content instead
    // of repeating its numbers. The id must have a row, because the result is dereferenced
    // directly.
    const Data::BuffStatData& BuffStat(int id) const
    {
        return *Data::DataManager::Instance().BuffStats().At(id);
    }

    static constexpr PlayerRef kPlayer = PlayerRef::FromPlayerId(1);
    Platform::Engine engine;
    CountingStatsOwner* owner = nullptr;
    VTObject* object = nullptr;
};

// Ties go to the even thousandth: 0.0625 is 62.5 thousandths and reads 0.062, while 0.1875 is
// 187.5 thousandths and reads 0.188. These fractions are exact in binary, so the tie is real and
// not an effect of representation.
TEST(StatsStorageValues, ReadAsBasePlusBuffRoundedToThreeDecimalsHalfToEven)
{
    struct Case
    {
        // An empty base means SetValue is never called, and only then does the default count. A
        // stored 0 with default 3 still reads 0, whereas no base with default 3 reads 3.
        std::optional<float> base;
        float defaultValue;
        float expected;
    };
    // Binary fractions whose thousandths end exactly in 5 show the tie rule; the others round normally.
    const Case cases[] = {
        {0.0625f, 0.0f, 0.062f},    {0.1875f, 0.0f, 0.188f},  {2.0625f, 0.0f, 2.062f},
        {-0.0625f, 0.0f, -0.062f},  {1.23456f, 0.0f, 1.235f}, {1.23449f, 0.0f, 1.234f},
        {7.0f, 3.0f, 7.0f},         {0.0f, 3.0f, 0.0f},       {std::nullopt, 3.0f, 3.0f},
        {std::nullopt, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        StatsStorage storage;
        if (c.base)
        {
            storage.SetValue(StatType::GroundAccel, *c.base);
        }
        EXPECT_FLOAT_EQ(storage.GetValue(StatType::GroundAccel, c.defaultValue), c.expected)
            << "base " << (c.base ? *c.base : NAN) << " default " << c.defaultValue;
    }
}

TEST(StatsStorageValues, LimitedValuesStayWithinTheirBounds)
{
    struct Case
    {
        float value, min, max, expected;
    };
    // Both bounds are inclusive, so 0 and 10 stay as they are. In the last row the bounds cross: 4
    // with minimum 6 and maximum 2 reads 6, because the minimum wins.
    const Case cases[] = {
        {5.0f, 0.0f, 10.0f, 5.0f}, {-1.0f, 0.0f, 10.0f, 0.0f},  {11.0f, 0.0f, 10.0f, 10.0f},
        {0.0f, 0.0f, 10.0f, 0.0f}, {10.0f, 0.0f, 10.0f, 10.0f}, {4.0f, 6.0f, 2.0f, 6.0f},
    };
    for (const Case& c : cases)
    {
        StatsStorage storage;
        storage.SetValue(StatType::SkillGauge, c.value, c.min, c.max);
        EXPECT_FLOAT_EQ(storage.GetValue(StatType::SkillGauge), c.expected)
            << c.value << " in [" << c.min << ", " << c.max << "]";
    }
}

TEST_F(StatsStorageTest, BuffsOfTheOwnPlayerAddAndRemoveTheirStatChangesAndPushEachChange)
{
    StatsStorage storage;
    // From this call on the storage listens for buff events; the base values set afterwards are
    // what the buffs add to.
    storage.InitializeStats(1, object, 1);
    storage.SetValue(StatType::GroundMaxSpeed, 20.0f);
    storage.SetValue(StatType::AirMaxSpeed, 18.0f);
    // Buff 1008 (slow) lowers both top speeds by stats 2 and 3; buff 1010 (wind boost) raises them by 4
    // and 5.
    const float slowGround = BuffStat(2).Value;
    const float slowAir = BuffStat(3).Value;
    const float windGround = BuffStat(4).Value;

    // One storage runs through all the steps, so the expected speeds and the push count are
    // running totals. Moving or inserting a row changes what the later rows must expect.
    struct Step
    {
        BuffEvent::E type;
        PlayerRef player;
        int buffId;
        float ground;
        float air;
        int pushes;
    };
    const PlayerRef other = PlayerRef::FromPlayerId(2);
    // A push does not always mean a changed value: adding 1010 again keeps the speeds but raises
    // the count from 2 to 3. Another player's event, removing 1008 a second time, RemoveAll with
    // id 0 and an id without a row all leave both the speeds and the count alone.
    const Step steps[] = {
        {BuffEvent::E::Add, kPlayer, 1008, 20.0f + slowGround, 18.0f + slowAir, 1},
        {BuffEvent::E::Add, other, 1010, 20.0f + slowGround, 18.0f + slowAir, 1},
        {BuffEvent::E::Add, kPlayer, 1010, 20.0f + slowGround + windGround,
         18.0f + slowAir + BuffStat(5).Value, 2},
        {BuffEvent::E::Add, kPlayer, 1010, 20.0f + slowGround + windGround,
         18.0f + slowAir + BuffStat(5).Value, 3},
        {BuffEvent::E::Remove, kPlayer, 1008, 20.0f + windGround, 18.0f + BuffStat(5).Value, 4},
        {BuffEvent::E::Remove, kPlayer, 1008, 20.0f + windGround, 18.0f + BuffStat(5).Value, 4},
        {BuffEvent::E::RemoveAll, kPlayer, 0, 20.0f + windGround, 18.0f + BuffStat(5).Value, 4},
        {BuffEvent::E::Add, kPlayer, 999999, 20.0f + windGround, 18.0f + BuffStat(5).Value, 4},
    };
    int index = 0;
    for (const Step& step : steps)
    {
        // The event is delivered before Trigger returns, so the values can be read at once without
        // stepping the engine.
        BuffEvent::Trigger(step.type, step.player, step.buffId);
        EXPECT_FLOAT_EQ(storage.GetValue(StatType::GroundMaxSpeed), step.ground) << "step " << index;
        EXPECT_FLOAT_EQ(storage.GetValue(StatType::AirMaxSpeed), step.air) << "step " << index;
        EXPECT_EQ(owner->pushes, step.pushes) << "step " << index;
        ++index;
    }
    EXPECT_FLOAT_EQ(storage.GetBaseValue(StatType::GroundMaxSpeed), 20.0f) << "buffs never touch the base";

    // Clearing also forgets which buffs were active, so HasBuff turns false, and it pushes once
    // for the whole clearing (4 becomes 5).
    storage.ClearBuffStats();
    EXPECT_FLOAT_EQ(storage.GetValue(StatType::GroundMaxSpeed), 20.0f);
    EXPECT_FALSE(storage.HasBuff(1010));
    EXPECT_EQ(owner->pushes, 5);
}

TEST_F(StatsStorageTest, BuffEventsChangeNothingOffTheStateAuthorityOrBeforeInitialisation)
{
    StatsStorage early;
    early.SetValue(StatType::GroundAccel, 10.0f);
    BuffEvent::Trigger(BuffEvent::E::Add, kPlayer, 1007);
    EXPECT_FLOAT_EQ(early.GetValue(StatType::GroundAccel), 10.0f) << "not listening before InitializeStats";

    // This storage does listen, unlike the one above, but its owner now denies authority. The
    // event therefore reaches it and is turned down, with no push either.
    owner->authority = false;
    StatsStorage storage;
    storage.InitializeStats(1, object, 1);
    storage.SetValue(StatType::GroundAccel, 10.0f);
    BuffEvent::Trigger(BuffEvent::E::Add, kPlayer, 1007);
    EXPECT_FLOAT_EQ(storage.GetValue(StatType::GroundAccel), 10.0f);
    EXPECT_EQ(owner->pushes, 0);

    // Called directly (as the state authority's own code does), a buff acts and the owner learns of it.
    EXPECT_TRUE(storage.AddBuff(1007));
    EXPECT_FLOAT_EQ(storage.GetValue(StatType::GroundAccel), 10.0f + BuffStat(1).Value);
    EXPECT_EQ(owner->pushes, 1);
    // Both refusals return false before any push, which is why the count below is still 1 from the
    // one buff that acted.
    EXPECT_FALSE(storage.AddBuff(424242)) << "a buff without a row";
    EXPECT_FALSE(storage.RemoveBuff(1008)) << "a buff that never acted";
    EXPECT_EQ(owner->pushes, 1);
}

TEST_F(StatsStorageTest, AStorageOutlivingItsObjectIgnoresEventsAndPushesNowhere)
{
    // Held by pointer so that the test can end the storage's life midway and then look at the
    // event bus.
    auto storage = std::make_unique<StatsStorage>();
    storage->InitializeStats(1, object, 1);
    storage->SetValue(StatType::GroundAccel, 10.0f);
    Platform::Object::Destroy(&object->gameObject());
    // The step lets the destruction take effect before the event is sent.
    engine.Step(0.016f);
    BuffEvent::Trigger(BuffEvent::E::Add, kPlayer, 1007);
    EXPECT_FLOAT_EQ(storage->GetValue(StatType::GroundAccel), 10.0f);
    EXPECT_EQ(storage->Object(), nullptr);
    // With its object gone the storage has nowhere to push. There is no value to check here; the
    // call only has to return.
    storage->UpdateStats();
    storage.reset();
    // The count covers all BuffEvent listeners in the process, so another storage still alive at
    // this point would make it fail.
    EXPECT_EQ(Platform::EventBus::ListenerCount<BuffEvent>(), 0u) << "a destroyed storage no longer listens";
}

} // namespace
} // namespace Vantrel::Engine
