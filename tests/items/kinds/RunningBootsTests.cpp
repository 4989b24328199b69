// Running boots on a host, two clients and a bot: the user's ground top speed rises at "increase_speed" per
// second up to "ground_max_speed" more and stays there; damage or a status of a listed type ends the boots
// early, an unlisted status does not; however they end, exactly the bonus given is taken back.

#include "tests/items/kinds/ItemKindPeers.h"
#include "tests/support/match/BuffIds.h"

#include "hero/movement/HeroMovementController.h"
#include "items/kinds/RunningBoots.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/StatsManager.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

constexpr std::int32_t kBootsItem = 20012;
constexpr float kCap = 4.0f;
constexpr float kPerSecond = 2.0f;

using RunningBootsPeers = ItemKindPeers;

enum class End
{
    Lifetime,
    Damage,
    ListedStatus
};

struct BootsCase
{
    const char* name;
    End end;
    // Ticks after the spawn at which the end is caused (the lifetime's end for Lifetime).
    int ticks;
};

TEST_F(RunningBootsPeers, TheGroundTopSpeedRisesToTheCapAndTheBonusGoesWithTheBoots)
{
    const BootsCase cases[] = {
        {"its lifetime", End::Lifetime, 300},
        {"damage after a second", End::Damage, 60},
        {"a stun after a second", End::ListedStatus, 60},
    };
    Start();
    VTNetworkObjectController& user = RunnerOnHost(FirstClient());
    HeroMovementController& movement = *user.NetworkCC();
    ASSERT_TRUE(StatsManager::HasInstance());
    StatsStorage* stats = StatsManager::Instance().Get(FirstClient());
    ASSERT_NE(stats, nullptr);
    const float base = stats->GetValue(Data::StatType::GroundMaxSpeed);
    const float dt = _server->DeltaTime();
    for (const BootsCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Platform::Net::NetworkId id = SpawnItemEffect(kBootsItem, FirstClient());
        auto* boots = On<Item::RunningBoots>(*_server, id);
        ASSERT_NE(boots, nullptr);
        EXPECT_EQ(boots->CancellationBuffTypes().size(), 4u);
        const std::int32_t start = _server->Tick().Raw;
        auto elapsed = [&] { return static_cast<float>(_server->Tick().Raw - start); };
        if (c.end == End::Lifetime)
        {
            ASSERT_GE(StepUntil([&] { return elapsed() >= 60.0f; }), 0);
            EXPECT_NEAR(boots->IncreasedGroundMaxSpeed(), elapsed() * dt * kPerSecond, 1e-3f);
            EXPECT_NEAR(movement.GroundMaxSpeed, base + boots->IncreasedGroundMaxSpeed(), 2e-3f);
            ASSERT_GE(StepUntil([&] { return elapsed() >= 180.0f; }), 0);
            EXPECT_FLOAT_EQ(boots->IncreasedGroundMaxSpeed(), kCap) << "it stops exactly at the cap";
            EXPECT_NEAR(movement.GroundMaxSpeed, base + kCap, 2e-3f);
            // An unlisted status leaves the boots on.
            user.ApplyEffects({Buff(user, kSlow, 0.5f)});
            Step(1);
            EXPECT_NE(On<Item::RunningBoots>(*_server, id), nullptr);
        }
        else
        {
            ASSERT_GE(StepUntil([&] { return elapsed() >= static_cast<float>(c.ticks); }), 0);
            const float given = boots->IncreasedGroundMaxSpeed();
            EXPECT_NEAR(given, elapsed() * dt * kPerSecond, 1e-3f);
            EXPECT_LT(given, kCap);
            if (c.end == End::Damage)
            {
                user.ApplyEffects({}, Platform::Net::PlayerRef::FromRaw(0), 5.0f);
            }
            else
            {
                user.ApplyEffects({Buff(user, kStun, 0.5f)});
            }
            ASSERT_GE(StepUntil([&] { return On<Item::RunningBoots>(*_server, id) == nullptr; }, 5), 0)
                << "the boots end at once";
        }
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(id); }, 400), 0);
        EXPECT_NEAR(stats->GetValue(Data::StatType::GroundMaxSpeed), base, 2e-3f)
            << "exactly the bonus given is taken back";
        EXPECT_NEAR(movement.GroundMaxSpeed, base, 2e-3f);
        user.RemoveStatusEffect(kStun);
        user.RemoveStatusEffect(kSlow);
        Step(5);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
