// The effect kinds whose volume hangs on a child of the effect's object, on a host, two clients and a bot
// with the shipped runners: a runner standing in the volume reaches the effect's own object through the
// physics step of the match (the effect's contact rules live there), whether the effect stands alone or rides
// on a runner. A volume needs a body above it on the effect's object for that: without one its contacts go to
// the volume's object alone, or to the runner that carries it.

#include "tests/items/kinds/ItemKindSpawns.h"

#include "data/tables/ItemData.h"
#include "data/tables/SkillData.h"
#include "platform/engine/Behaviour.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ITriggerHandler.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

// Counts the runners' colliders the physics step reports to the object it sits on.
class RunnerContacts final : public Platform::Behaviour, public Platform::ITriggerHandler
{
public:
    // Shared, so that the count outlives an effect that ends by itself.
    std::shared_ptr<int> count = std::make_shared<int>(0);
    void OnTriggerEnter(Platform::Collider& other) override { Count(other); }
    void OnTriggerStay(Platform::Collider& other) override { Count(other); }

private:
    void Count(Platform::Collider& other)
    {
        *count += other.GetComponentInParent<IAgent>() != nullptr ? 1 : 0;
    }
};

using EffectVolumes = ItemKindSpawns;

// The effect row drawn by the prefab and the skill (and item, for an item's effect) whose level it reads;
// an effect that another one spawns in code may have none (its contacts reach it all the same).
struct KindRows
{
    const Data::EffectData* row = nullptr;
    const Data::SkillData* skill = nullptr;
    std::int32_t item = 0;
};

// The item or skill that names the row among its effects, or else names the row that ends in it.
void UserOf(std::int32_t rowId, KindRows& found, bool viaEndEffect = true)
{
    const Data::DataManager& data = Data::DataManager::Instance();
    const auto names = [&](const std::vector<std::int32_t>& ids)
    { return std::find(ids.begin(), ids.end(), rowId) != ids.end(); };
    for (const auto& [id, item] : data.Items())
    {
        if (names(item->EffectIds))
        {
            found.item = item->ID;
            const auto* skill = data.Skills().Find(item->SkillID);
            found.skill = skill != nullptr ? skill->get() : nullptr;
            return;
        }
    }
    for (const auto& [id, skill] : data.Skills())
    {
        if (names(skill->EffectIds))
        {
            found.skill = skill.get();
            return;
        }
    }
    for (const auto& [id, row] : data.EffectData())
    {
        if (viaEndEffect && row->EndEffectId == rowId)
        {
            UserOf(row->ID, found, false);
            return;
        }
    }
}

KindRows RowsOf(const std::string& path)
{
    KindRows found;
    for (const auto& [id, row] : Data::DataManager::Instance().EffectData())
    {
        if (row->EffectPath == path)
        {
            found.row = row.get();
            UserOf(row->ID, found);
            break;
        }
    }
    return found;
}

TEST_F(EffectVolumes, ARunnerInTheVolumeReachesTheEffectsOwnObjectInAMatch)
{
    const char* kinds[] = {
        "Effect/BombFish",
        "Effect/BombFishLaunch",
        "Effect/Shield",
        "Effect/Stealth",
        "Effect/SuperArmor",
        "Effect/DazodiSlidingEffect",
        "Effect/PullingEffect",
        "Effect/RivudActiveSkillA",
        "Effect/RivudActiveSkillB",
        "Effect/RoduraActiveSkill",
        "Effect/RoduraFireEffect",
        "Effect/RuzaviActiveSkillEffect",
        "Effect/RuzaviGhostEffect",
        "Effect/RuzaviSkillRootEffect",
        "Effect/VovoActiveSkillEffect",
        "Effect/VuvaActiveSkillA",
        "Effect/VuvaActiveSkillB",
        "Effect/ZozuActiveSkill",
    };
    Start();
    const PlayerRef user = FirstClient();
    VTNetworkObjectController& owner = RunnerOnHost(user);
    VTNetworkObjectController& other = RunnerOnHost(OtherThan(user).PlayerRef());
    // A floor of the test's own, far from the level, with both runners standing side by side on it.
    const Platform::Vector3 floor(3000.0f, 300.0f, 0.0f);
    Platform::GameObject& ground = Platform::GameObject::Create("TestGround");
    ground.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
    ground.transform().SetPosition(floor);
    ground.AddComponent<Platform::BoxCollider>().SetSize(Platform::Vector3(30.0f, 1.0f, 4.0f));
    Platform::Physics::SyncTransforms();
    for (const char* path : kinds)
    {
        SCOPED_TRACE(path);
        const KindRows rows = RowsOf(path);
        ASSERT_NE(rows.row, nullptr) << "an effect row draws the kind";
        Platform::Net::NetworkPrefabId id;
        ASSERT_TRUE(_templates.TryGetId(path, id) && _templates.TryGetTemplate(id) != nullptr);
        owner.NetworkCC()->Teleport(floor + Platform::Vector3(0.0f, 0.6f, 0.0f));
        other.NetworkCC()->Teleport(floor + Platform::Vector3(0.1f, 0.6f, 0.0f));
        Step(2);
        Platform::Transform& root = owner.transform();
        NetworkObject* spawned = _server->Spawn(
            *_templates.TryGetTemplate(id), root.Position(), Platform::Quaternion::Identity(), user,
            [&](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& o) {
                o.GetComponent<VTNetworkEffect>()->SetData(&root, rows.row->ID, rows.item, 1, rows.skill,
                                                           std::nullopt);
            });
        ASSERT_NE(spawned, nullptr);
        const Platform::Net::NetworkId effect = spawned->Id();
        // The effect's volume was placed from its row: the runners come to it.
        const std::shared_ptr<int> contacts = spawned->gameObject().AddComponent<RunnerContacts>().count;
        // Until a contact reached it, or for a second (or until it ended by itself).
        (void)StepUntil(
            [&]
            {
                NetworkObject* live = nullptr;
                if (!_server->TryFindObject(effect, live))
                {
                    return true;
                }
                other.NetworkCC()->Teleport(live->transform().Position());
                return *contacts > 0;
            },
            60);
        EXPECT_GT(*contacts, 0) << "the physics step reported a runner to the effect's object";
        NetworkObject* live = nullptr;
        if (_server->TryFindObject(effect, live))
        {
            _server->Despawn(*live);
        }
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(effect); }, 60 * 3), 0);
        Step(5);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
