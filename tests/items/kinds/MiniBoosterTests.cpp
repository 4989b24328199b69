// The mini booster on a host, two clients and a bot: its user is pushed along his facing by "boost_speed",
// towards negative x when he faces that way.

#include "tests/items/kinds/ItemKindPeers.h"

#include "hero/movement/HeroMovementController.h"
#include "items/kinds/MiniBooster.h"

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr std::int32_t kMiniBoosterItem = 20022;
constexpr float kBoostSpeed = 12.0f;

using MiniBoosterPeers = ItemKindPeers;

struct BoosterFacingCase
{
    const char* name;
    float facing;
};

TEST_F(MiniBoosterPeers, TheUserIsPushedAlongHisFacingByTheLevelsSpeed)
{
    const BoosterFacingCase cases[] = {{"facing +x", 1.0f}, {"facing -x", -1.0f}};
    Start();
    VTNetworkObjectController& user = RunnerOnHost(FirstClient());
    HeroMovementController& movement = *user.NetworkCC();
    for (const BoosterFacingCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        movement.transform().SetRotation(
            Platform::Quaternion::LookRotation(Platform::Vector3(c.facing, 0.0f, 0.0f)));
        movement.Velocity = Platform::Vector3();
        const Platform::Net::NetworkId id = SpawnItemEffect(kMiniBoosterItem, FirstClient());
        EXPECT_NEAR(movement.Velocity.Get().x, c.facing * kBoostSpeed, 1e-3f);
        EXPECT_NEAR(movement.Velocity.Get().y, 0.0f, 1e-3f);
        ASSERT_GE(StepUntil([&] { return OnEveryPeer<MiniBooster>(id); }), 0);
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(id); }, 120), 0) << "it ends with its lifetime";
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
