// The flying item effects on a host, two clients and a bot with the shipped runners meet what they fly into:
// their volumes hang below a body that carries them, so the effect hears its contacts, and that body lets
// the level's static ground be met too. A thrown ball and a homing missile end at a runner in their way; the
// ground stops each of them, the fire ball too.

#include "tests/items/kinds/ItemKindSpawns.h"

#include "data/tables/BuffType.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using FlyingItems = ItemKindSpawns;

struct ContactCase
{
    const char* name;
    std::int32_t item;
    bool intoGround; // else into a runner
};

TEST_F(FlyingItems, AFlyingItemEndsAtARunnerInItsWayAndAtTheGround)
{
    const ContactCase cases[] = {
        {"a thrown ball at a runner", 20001, false},    {"a thrown ball in the ground", 20001, true},
        {"a homing missile at a runner", 20002, false}, {"a homing missile in the ground", 20002, true},
        {"a fire ball in the ground", 20003, true},
    };
    Start();
    const PlayerRef user = FirstClient();
    VTNetworkObjectController& victim = RunnerOnHost(OtherThan(user).PlayerRef());
    // Ground of the test's own, far from the level: a floor for the victim, a block to fly into.
    const Platform::Vector3 floor(3000.0f, 300.0f, 0.0f);
    const Platform::Vector3 block(3100.0f, 300.0f, 0.0f);
    for (const auto& [at, size] : {std::pair{floor, Platform::Vector3(30.0f, 1.0f, 4.0f)},
                                   std::pair{block, Platform::Vector3(6.0f, 6.0f, 6.0f)}})
    {
        Platform::GameObject& ground = Platform::GameObject::Create("TestGround");
        ground.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
        ground.transform().SetPosition(at);
        ground.AddComponent<Platform::BoxCollider>().SetSize(size);
    }
    Platform::Physics::SyncTransforms();
    for (const ContactCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        victim.NetworkCC()->Teleport(floor + Platform::Vector3(0.0f, 0.6f, 0.0f));
        Step(2);
        const float hp = victim.CurrentHp();
        const Data::DataManager& data = Data::DataManager::Instance();
        const Platform::Vector3 offset =
            (*data.EffectData().Find((*data.Items().Find(c.item))->EffectIds.front()))->Position;
        // Level with the runner's middle, a few units before it; or inside the block.
        const Platform::Vector3 at =
            c.intoGround ? block - offset : floor + Platform::Vector3(-4.0f, 1.5f, 0.0f) - offset;
        const Platform::Net::NetworkId effect = SpawnAt(c.item, user, at, 1);
        ASSERT_GE(StepUntil([&] { return On<NetworkObject>(*_server, effect) == nullptr; }, 45), 0)
            << "it ended at what it met";
        if (!c.intoGround)
        {
            EXPECT_LT(victim.CurrentHp(), hp) << "the runner was hit";
        }
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(effect); }), 0);
        // The runner free of what hit it, for the next case.
        ASSERT_GE(StepUntil(
                      [&] {
                          return !victim.HasNetworkBuff(Data::BuffType::Stun) &&
                                 !victim.HasNetworkBuff(Data::BuffType::Airborne);
                      },
                      60 * 4),
                  0);
        victim.SetCurrentHp(hp);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
