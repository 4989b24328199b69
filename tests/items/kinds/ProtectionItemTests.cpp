// The protecting items on a host, two clients and a bot with the shipped runners: the shield, the super
// armour and stealth give their user the level's owner buffs, which every peer then holds; the shield goes
// with the status that blocks a stun and every peer shows its break; the armour plays its animation once over
// its life, and a row without a lifetime is a logged data error played at normal speed.

#include "tests/items/kinds/ItemKindPeers.h"
#include "tests/support/match/BuffIds.h"

#include "items/kinds/Shield.h"
#include "items/kinds/Stealth.h"
#include "items/kinds/SuperArmor.h"
#include "platform/anim/Animator.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

constexpr std::int32_t kShieldItem = 20017;
constexpr std::int32_t kArmourItem = 20020;
constexpr std::int32_t kStealthItem = 20021;

using ProtectionItems = ItemKindPeers;

// The same buff is named twice because the calls want different keys: `buff` goes to
// BuffEverywhere and RemoveStatusEffect, `type` to GetStatusEffect.
struct OwnerBuffCase
{
    const char* name;
    std::int32_t item;
    std::int32_t buff;
    Data::BuffType type;
};

TEST_F(ProtectionItems, EachItemGivesItsUserTheLevelsOwnerBuffOnEveryPeer)
{
    const OwnerBuffCase cases[] = {
        {"shield", kShieldItem, kShield, Data::BuffType::Shield},
        {"super armour", kArmourItem, kSuperArmor, Data::BuffType::SuperArmor},
        {"stealth", kStealthItem, kStealth, Data::BuffType::Stealth},
    };
    Start();
    VTNetworkObjectController& user = RunnerOnHost(FirstClient());
    for (const OwnerBuffCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Platform::Net::NetworkId effect = SpawnItemEffect(c.item, FirstClient());
        // Both conditions must hold at the same step. The loop below also relies on the first one,
        // since it uses each peer's effect copy without a null check.
        ASSERT_GE(
            StepUntil([&]
                      { return OnEveryPeer<VTNetworkEffect>(effect) && BuffEverywhere(user, c.buff, true); }),
            0);
        EXPECT_NE(user.GetStatusEffect(c.type), nullptr) << "the status lives on the host";
        // The item effect sits under its user's runner on every peer.
        for (NetworkRunner* peer : Peers())
        {
            const VTNetworkEffect* copy = On<VTNetworkEffect>(*peer, effect);
            // `user` is the host's object, so each peer's own copy of that runner is looked up by
            // network id. Comparing a client's effect with the host's transform would test the
            // wrong hierarchy.
            const VTNetworkObjectController* runner = On<VTNetworkObjectController>(*peer, user.NetworkId());
            ASSERT_NE(runner, nullptr);
            EXPECT_TRUE(copy->transform().IsChildOf(runner->transform())) << c.name;
        }
        // The cases share one runner, so the buff is taken off and seen gone on every peer before
        // the next item is spawned.
        user.RemoveStatusEffect(c.buff);
        ASSERT_GE(StepUntil([&] { return BuffEverywhere(user, c.buff, false); }), 0);
    }
}

TEST_F(ProtectionItems, TheOtherRunnersGetNoOwnerBuff)
{
    Start();
    SpawnItemEffect(kStealthItem, FirstClient());
    VTNetworkObjectController& user = RunnerOnHost(FirstClient());
    // The wait for the user's own buff comes first: without it, the checks below could pass merely
    // because the item had not acted yet.
    ASSERT_GE(StepUntil([&] { return BuffEverywhere(user, kStealth, true); }), 0);
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent->PlayerRef() != FirstClient())
        {
            EXPECT_EQ(agent->GetStatusEffect(Data::BuffType::Stealth), nullptr);
        }
    }
}

TEST_F(ProtectionItems, AShieldThatBlocksAStunGoesAndEveryPeerShowsItsBreak)
{
    CountVisual("VP_vfx_shield_break");
    Start();
    VTNetworkObjectController& user = RunnerOnHost(FirstClient());
    const Platform::Net::NetworkId shield = SpawnItemEffect(kShieldItem, FirstClient());
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<Shield>(shield) && BuffEverywhere(user, kShield, true); }),
              0);
    for (NetworkRunner* peer : Peers())
    {
        EXPECT_TRUE(On<Shield>(*peer, shield)->ModelShown());
    }
    // A zero here, with the shield up on every peer, ties the later count to the break and not to
    // the spawn.
    EXPECT_EQ(ShownVisuals("VP_vfx_shield_break"), 0);

    // The stun is applied on the host's runner while the shield status is active. The shield's
    // disappearance is then the signal to check that no stun remains and that the break was shown
    // as many times as there are peers.
    user.ApplyEffects({Buff(user, kStun, 2.0f)});
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(shield); }), 0);
    EXPECT_EQ(user.GetStatusEffect(Data::BuffType::Stun), nullptr) << "the shield blocked the stun";
    EXPECT_EQ(ShownVisuals("VP_vfx_shield_break"), static_cast<int>(Peers().size()));
    ASSERT_GE(StepUntil([&] { return BuffEverywhere(user, kShield, false); }), 0);
}

TEST_F(ProtectionItems, AShieldWithoutASkillRowGivesNoBuffAndStaysALook)
{
    Start();
    VTNetworkObjectController& user = RunnerOnHost(FirstClient());
    Platform::Transform& root = user.transform();
    const Data::EffectData& row = **Data::DataManager::Instance().EffectData().Find(kShieldItem);
    Platform::Net::NetworkPrefabId id;
    // The row's path leads to the template id, and the id to the template dereferenced in the
    // spawn below, so a failed lookup has to stop the test here.
    ASSERT_TRUE(_templates.TryGetId(row.EffectPath, id));
    // The object is spawned directly on the server so that the test itself chooses what SetData
    // receives. The data is set inside the spawn callback, not after Spawn has returned.
    NetworkObject* spawned = _server->Spawn(
        *_templates.TryGetTemplate(id), root.Position(), Platform::Quaternion::Identity(), FirstClient(),
        [&](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& o) {
            o.GetComponent<VTNetworkEffect>()->SetData(&root, kShieldItem, kShieldItem, 1, nullptr,
                                                       std::nullopt);
        });
    ASSERT_NE(spawned, nullptr);
    const Platform::Net::NetworkId shield = spawned->Id();
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<Shield>(shield); }), 0);
    // Absence can only be judged after some time: these ticks give a buff the chance to appear
    // before the test asserts that there is none.
    Step(10);
    EXPECT_EQ(user.GetStatusEffect(Data::BuffType::Shield), nullptr);
    EXPECT_TRUE(On<Shield>(*_server, shield)->ModelShown());
}

// `lifeTime` also selects the row: 0 uses the shipped one, a positive value adds a row with that
// life, and a negative value adds a row whose life is 0. `hostSpeed` is the animator speed
// expected on the host, and `logged` says whether the missing lifetime must be reported.
struct ArmourSpeedCase
{
    const char* name;
    float lifeTime;
    float hostSpeed;
    bool logged;
};

TEST_F(ProtectionItems, TheArmourPlaysItsAnimationOnceOverItsLife)
{
    // The speed falls as the life grows: 8 s at 0.125 gives 8 × 0.125 = 1, one second of animation
    // stretched over the whole life. The case that logs stands last, so the two before it are
    // checked while no such message has been caused.
    const ArmourSpeedCase cases[] = {
        {"the content set's row", 0.0f, 0.2f, false},
        {"an armour living 8 s", 8.0f, 0.125f, false},
        {"a row without a lifetime", -1.0f, 1.0f, true},
    };
    int nextRow = 92020;
    for (const ArmourSpeedCase& c : cases)
    {
        if (c.lifeTime > 0.0f)
        {
            AddEffectRow(kArmourItem, nextRow, [&](Data::EffectData& row) { row.LifeTime = c.lifeTime; });
        }
        else if (c.lifeTime < 0.0f)
        {
            AddEffectRow(kArmourItem, nextRow, [](Data::EffectData& row) { row.LifeTime = 0.0f; });
        }
        // The id advances for the shipped row too, although nothing is added for it. The rows are
        // thus 92021 for the 8 s armour and 92022 for the one without a lifetime, and the second
        // loop must count in the same way to find them.
        ++nextRow;
    }
    Start();
    nextRow = 92020;
    for (const ArmourSpeedCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Row 0 asks for the item's own row; the other cases pass the id under which the first
        // loop added theirs.
        const int rowId = c.lifeTime == 0.0f ? 0 : nextRow;
        ++nextRow;
        const Platform::Net::NetworkId armour = SpawnItemEffect(kArmourItem, FirstClient(), 1, rowId);
        // An armour without a lifetime ends at its first tick, so a client may never see it: its host copy is
        // read at once.
        if (!c.logged)
        {
            ASSERT_GE(StepUntil([&] { return OnEveryPeer<SuperArmor>(armour); }), 0);
        }
        ASSERT_NE(On<SuperArmor>(*_server, armour), nullptr);
        const auto* hostAnimator =
            On<SuperArmor>(*_server, armour)->GetComponentInChildren<Platform::Animator>(true);
        ASSERT_NE(hostAnimator, nullptr);
        EXPECT_FLOAT_EQ(hostAnimator->Speed(), c.hostSpeed);
        for (NetworkRunner* client : _clients)
        {
            const SuperArmor* seen = On<SuperArmor>(*client, armour);
            // Only the case without a lifetime may lack a client copy. For the others a null here
            // is a failure, caught by the assertion that follows.
            if (seen == nullptr && c.logged)
            {
                continue;
            }
            ASSERT_NE(seen, nullptr);
            // A client sees the spawn later and plays what is left of the life a little faster.
            const float speed = seen->GetComponentInChildren<Platform::Animator>(true)->Speed();
            // The host's speed is the lower bound, with a small allowance for rounding. The upper
            // bound leaves room for a late spawn: at 0.125 on the host a client may play at up to
            // 0.1875. Without a lifetime there is nothing left to scale by, so the speed must stay
            // at 1.
            EXPECT_GE(speed, c.hostSpeed - 1e-5f);
            EXPECT_LT(speed, c.logged ? 1.0f + 1e-5f : c.hostSpeed * 1.5f);
        }
        EXPECT_EQ(Logged("has no lifetime"), c.logged);
        // The end of the armour status takes the armour with it.
        RunnerOnHost(FirstClient()).RemoveStatusEffect(kSuperArmor);
        // The armour has to be gone on every peer before the next case spawns another on the same
        // runner.
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(armour); }), 0);
    }
}

TEST_F(ProtectionItems, ShieldsAndTheArmourAnswerTheStatusesOfTheirBuffType)
{
    Start();
    const Platform::Net::NetworkId shield = SpawnItemEffect(kShieldItem, FirstClient());
    const Platform::Net::NetworkId armour = SpawnItemEffect(kArmourItem, FirstClient());
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<Shield>(shield) && OnEveryPeer<SuperArmor>(armour); }), 0);
    VTNetworkObjectController& user = RunnerOnHost(FirstClient());
    std::vector<Data::BuffType> types;
    // The search starts at the user's runner and goes through the shared interface, so it finds
    // both effects only if they hang below that runner.
    for (Item::IShieldObject* object : user.gameObject().GetComponentsInChildren<Item::IShieldObject>(true))
    {
        types.push_back(object->ShieldType());
    }
    // The order of the components is left open. Two entries with both types among them mean
    // exactly one of each.
    EXPECT_EQ(types.size(), 2u);
    EXPECT_NE(std::find(types.begin(), types.end(), Data::BuffType::Shield), types.end());
    EXPECT_NE(std::find(types.begin(), types.end(), Data::BuffType::SuperArmor), types.end());
}

} // namespace
} // namespace Vantrel::Engine::Testing
