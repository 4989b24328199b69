// The items whose effect hangs from the runner's "Root" (the hammer and the lightning), on a host, two
// clients and a bot with the shipped runners: the row's offset reads in the runner's facing, so the effect
// stands the row's x ahead of the root and its y above it, level with the runner in depth, facing either
// way.

#include "tests/items/kinds/ItemKindSpawns.h"

#include "hero/movement/HeroMovementController.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using RootAttachedItems = ItemKindSpawns;

struct AttachCase
{
    const char* name;
    std::int32_t item;
    float facing;
};

TEST_F(RootAttachedItems, TheRowsOffsetPlacesTheEffectAheadOfTheRunnerInItsFacingAndLevelInDepth)
{
    const AttachCase cases[] = {
        {"a hammer facing +x", 20008, 1.0f},
        {"a hammer facing -x", 20008, -1.0f},
        {"a lightning facing +x", 20007, 1.0f},
        {"a lightning facing -x", 20007, -1.0f},
    };
    Start();
    VTNetworkObjectController& user = RunnerOnHost(FirstClient());
    for (const AttachCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        user.NetworkCC()->transform().SetRotation(
            Platform::Quaternion::LookRotation(Platform::Vector3(c.facing, 0.0f, 0.0f)));
        // The runner's ticks mirror its model to the facing.
        Step(3);
        const Data::DataManager& data = Data::DataManager::Instance();
        const Data::EffectData& row =
            **data.EffectData().Find((*data.Items().Find(c.item))->EffectIds.front());
        ASSERT_EQ(row.ParentName, "Root");
        const Platform::Net::NetworkId id = SpawnItemEffect(c.item, FirstClient());
        const auto* effect = On<VTNetworkEffect>(*_server, id);
        ASSERT_NE(effect, nullptr);
        const Platform::Transform* anchor = user.transform().Find("InterpolationRoot/Model/Root");
        ASSERT_NE(anchor, nullptr);
        ASSERT_EQ(effect->transform().Parent(), anchor);
        const Platform::Vector3 offset = effect->transform().Position() - anchor->Position();
        EXPECT_NEAR(offset.x, c.facing * row.Position.x, 0.01f) << "ahead of the runner";
        EXPECT_NEAR(offset.y, row.Position.y, 0.01f);
        EXPECT_NEAR(offset.z, row.Position.z, 0.01f) << "level with the runner in depth";
        EXPECT_NEAR(effect->transform().Position().z, user.transform().Position().z, 0.01f);
        _server->Despawn(*On<NetworkObject>(*_server, id));
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(id); }), 0);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
