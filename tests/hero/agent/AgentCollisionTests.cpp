/*
 * Hands made-up collider contacts and wire commands to a runner carrying a recording fake wire,
 * and checks when the runner stops, lets go or refuses to shoot. Touch calls the runner's contact
 * handler directly, so no physics step has to produce the collision. Results are read from the
 * fake's records and from the velocity on NetworkCC. The fake does not hook itself when shot, so a
 * test that needs a hooked wire sets that state by hand.
 */
#include "AgentTestSupport.h"

#include "match/core/items/IWireAbility.h"
#include "match/core/levelobjects/model/Ability.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/LayerMask.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

// Stands in for the wire ability and records the calls it gets. Shooting leaves the state as it
// was; cancelling puts it back to Ready, so a test with several contacts must hook it again before
// each one.
class FakeWire final : public Platform::Cloneable<FakeWire, Ability>, public Item::IWireAbility
{
public:
    WireState state = WireState::Ready;
    // One entry per Cancel call, holding its releaseWire argument: {false} means a single cancel
    // without release, an empty list means no cancel at all.
    std::vector<bool> cancels;
    int shots = 0;
    void ShootWire() override { ++shots; }
    void Cancel(bool releaseWire) override
    {
        cancels.push_back(releaseWire);
        state = WireState::Ready;
    }
    WireState State() const override { return state; }
};

// A runner with a wire, touching level colliders while it moves, on its state authority.
class AgentCollisionTest : public AgentPeers
{
protected:
    void SetUp() override
    {
        AgentPeers::SetUp();
        NetworkObject& wired = MakeTemplate<TestAgent>("WiredRunner",
                                                       [](Platform::GameObject& root)
                                                       {
                                                           root.AddComponent<Platform::CharacterController>();
                                                           root.AddComponent<HeroMovementController>();
                                                           Platform::GameObject& model =
                                                               Platform::GameObject::Create("Model");
                                                           model.transform().SetParent(&root.transform());
                                                           model.AddComponent<VTObject>();
                                                           model.AddComponent<FakeWire>();
                                                       });
        _peer = &StartPeer(GameMode::Single);
        Step();
        NetworkObject* object = _peer->Spawn(wired, Platform::Vector3(), std::nullopt, _peer->LocalPlayer(),
                                             [](NetworkRunner&, NetworkObject& o)
                                             {
                                                 o.GetComponent<TestAgent>()->DataID = 1;
                                                 o.GetComponent<TestAgent>()->SetState(NetState::Active);
                                             });
        _runner = object->GetComponent<TestAgent>();
        // Taken from the spawned runner's model; the template carries a FakeWire of its own that
        // this runner never calls.
        _wire = _runner->Object3D()->GetComponent<FakeWire>();
        Step();
    }

    // A contact with a collider on the layer, tagged as given, with the surface normal.
    void Touch(const char* layer, const char* tag, const Platform::Vector3& normal)
    {
        Platform::GameObject& wall = Platform::GameObject::Create("Touched");
        wall.SetLayer(Platform::LayerMask::NameToLayer(layer));
        wall.SetTag(tag);
        // Far from the runner, which spawns at the origin, so the collider cannot cause a contact
        // of its own beside the one built here.
        wall.transform().SetPosition(Platform::Vector3(50.0f, 50.0f, 0.0f));
        Platform::ControllerColliderHit hit;
        hit.collider = &wall.AddComponent<Platform::BoxCollider>();
        hit.normal = normal;
        _runner->OnControllerColliderHit(hit);
    }

    NetworkRunner* _peer = nullptr;
    TestAgent* _runner = nullptr;
    FakeWire* _wire = nullptr;
};

TEST_F(AgentCollisionTest, AHookedRunnerHittingGroundHeadOnStopsAndLetsGoOfTheWire)
{
    ASSERT_NE(_wire, nullptr);
    _runner->transform().SetForward(Platform::Vector3(1.0f, 0.0f, 0.0f));
    _runner->NetworkCC()->Velocity = Platform::Vector3(8.0f, 2.0f, 0.0f);
    struct Case
    {
        const char* layer;
        const char* tag;
        bool reacts;
    };
    // The reacting case has to come last. The velocity is set once before the loop and that case
    // zeroes it, so a non-reacting case after it would find zero and fail.
    for (const Case& c : {Case{"Default", "Untagged", false}, Case{"Ground", "WallArea", false},
                          Case{"Ground", "Untagged", true}})
    {
        SCOPED_TRACE(std::string(c.layer) + " " + c.tag);
        _wire->state = Item::IWireAbility::WireState::HookedWire;
        _wire->cancels.clear();
        // The runner faces +x and the normal is -x, so their dot product is -1: a fully head-on
        // hit.
        Touch(c.layer, c.tag, Platform::Vector3(-1.0f, 0.0f, 0.0f));
        EXPECT_EQ(_wire->cancels, c.reacts ? std::vector<bool>{false} : std::vector<bool>{});
        // Velocity must be zero exactly when the case reacts; otherwise (8, 2, 0) has to survive.
        EXPECT_EQ(_runner->NetworkCC()->Velocity.Get() == Platform::Vector3(), c.reacts);
    }
}

TEST_F(AgentCollisionTest, AHookedRunnerGrazingASurfaceKeepsItsWire)
{
    _runner->transform().SetForward(Platform::Vector3(1.0f, 0.0f, 0.0f));
    _runner->NetworkCC()->IsGrounded = false;
    _runner->NetworkCC()->Velocity = Platform::Vector3(8.0f, 2.0f, 0.0f);
    _wire->state = Item::IWireAbility::WireState::HookedWire;
    // Forward (1, 0, 0) and this normal have a dot product of 0, so the surface is passed
    // sideways. Layer and tag are those of the reacting case above, which leaves the angle of the
    // contact as the difference.
    Touch("Ground", "Untagged", Platform::Vector3(0.0f, -0.8f, 0.6f)); // a ceiling above the swing
    EXPECT_TRUE(_wire->cancels.empty());
    EXPECT_EQ(_runner->NetworkCC()->Velocity.Get(), Platform::Vector3(8.0f, 2.0f, 0.0f));
}

TEST_F(AgentCollisionTest, AShotWireIsFiredUnlessOnAWall)
{
    _runner->ShootWire();
    _runner->SetMovementState(ObjectStates::MovementStates::WallSliding);
    // The fake still reports Ready after the first shot, so this refusal comes from the
    // WallSliding state and not from a busy wire.
    _runner->ShootWire();
    EXPECT_EQ(_wire->shots, 1);
    _runner->SetMovementState(ObjectStates::MovementStates::HookingWire);
    _runner->NetworkCC()->IsGrounded = true;
    _runner->UseJump();
    // The jump cancels with releaseWire true, where a head-on hit cancels with false.
    EXPECT_EQ(_wire->cancels, std::vector<bool>{true}) << "a jump on the wire releases it";
}

} // namespace
} // namespace Vantrel::Engine::Testing
