// The glide on a host, two clients and a bot: the user dashes forward by "boost_speed"; once the dash is
// over and he is on the ground or falling, he gets the glide buff, which ends its duration after the dash's
// end however late it is given (a glide used while rising waits until he falls). The glide then ends.

#include "tests/items/kinds/ItemKindPeers.h"

#include "hero/movement/HeroMovementController.h"
#include "items/kinds/Glide.h"
#include "match/core/skills/status/IStatusEffect.h"

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr std::int32_t kGlideItem = 20011;
constexpr float kBoostSpeed = 14.0f;
constexpr float kBuffSeconds = 2.5f;

using GlidePeers = ItemKindPeers;

struct GlideCase
{
    const char* name;
    // Upward speed given right after the dash, so that the runner is still rising when the dash ends.
    float rise;
};

TEST_F(GlidePeers, TheGlideBuffEndsItsDurationAfterTheDashHoweverLateItIsGiven)
{
    const GlideCase cases[] = {
        {"on flat ground", 0.0f},
        {"during a jump's rise", 30.0f},
    };
    Start();
    VTNetworkObjectController& user = RunnerOnHost(FirstClient());
    HeroMovementController& movement = *user.NetworkCC();
    const float dt = _server->DeltaTime();
    for (const GlideCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_GE(StepUntil([&] { return movement.IsGrounded.Get(); }), 0);
        movement.Velocity = Platform::Vector3();
        const float facing = movement.transform().Forward().x;
        const Platform::Net::NetworkId id = SpawnItemEffect(kGlideItem, FirstClient());
        EXPECT_NEAR(movement.Velocity.Get().x, kBoostSpeed * facing, 1e-3f) << "the dash";
        auto* glide = On<Item::Glide>(*_server, id);
        ASSERT_NE(glide, nullptr);
        const std::int32_t dashEnd = glide->ActivationDelayTimer.Get().TargetTick().Raw;
        EXPECT_NEAR(static_cast<float>(dashEnd - _server->Tick().Raw) * dt, movement.InstantBoostDuration,
                    dt);
        if (c.rise > 0.0f)
        {
            ASSERT_GE(StepUntil([&] { return _server->Tick().Raw >= dashEnd - 1; }), 0);
            movement.Velocity = Platform::Vector3(0.0f, c.rise, 0.0f);
        }
        ASSERT_GE(StepUntil([&] { return user.GetStatusEffect(Data::BuffType::Glide) != nullptr; }, 400), 0);
        const std::int32_t given = _server->Tick().Raw;
        EXPECT_GE(given, dashEnd) << "nothing before the dash is over";
        if (c.rise > 0.0f)
        {
            EXPECT_GT(given, dashEnd + 10) << "a rising runner waits until he falls";
        }
        else
        {
            EXPECT_LE(given, dashEnd + 2) << "at the first tick after the dash";
        }
        const ObjectActionLocalData& buff = user.GetStatusEffect(Data::BuffType::Glide)->Data();
        const float lasts = static_cast<float>(buff.EndTick.Raw - buff.StartTick.Raw) * dt;
        EXPECT_NEAR(lasts, kBuffSeconds - static_cast<float>(given - dashEnd) * dt, 2.0f * dt);
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(id); }), 0) << "the glide ends once it gave its buff";
        ASSERT_GE(StepUntil([&] { return BuffEverywhere(user, 1020, false); }, 400), 0);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
