/*
 * Loads the runner's animator controller from the content directory, puts it on an agent's model
 * and checks how agent state reaches the animator. The fixture builds a template in SetUp; each
 * test starts its peers first, then spawns from that template, then steps the simulation before
 * reading replicated or animated results. The two trigger tests use a host and a client: the agent
 * spawned on the host is the state authority, and CopyOn gives the client's copy of the same
 * object.
 */
#include "AgentTestSupport.h"

#include "hero/anim/HeroAnimatorControllerLoader.h"
#include "platform/anim/Animator.h"
#include "platform/net/NetworkAnimator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

// An environment variable wins over the path compiled in as VANTREL_SOURCE_ROOT, so a built test
// can read another source tree's content. Only an unset variable falls back.
std::filesystem::path ContentRoot()
{
    const char* root = std::getenv("VANTREL_SOURCE_DIR");
    return std::filesystem::path(root != nullptr ? root : VANTREL_SOURCE_ROOT) / "content";
}

// A runner whose model carries the content set's runner animator, synchronised by the networked animator.
class AgentAnimatorTest : public AgentPeers
{
protected:
    void SetUp() override
    {
        AgentPeers::SetUp();
        auto controller = HeroAnimatorControllerLoader::Load(ContentRoot() /
                                                             HeroAnimatorControllerLoader::kRunnerController);
        // The builder captures the controller by value, so it stays valid even if the builder runs
        // after SetUp has returned.
        _animated =
            &MakeTemplate<TestAgent>("AnimatedRunner",
                                     [controller](Platform::GameObject& root)
                                     {
                                         root.AddComponent<Platform::CharacterController>();
                                         root.AddComponent<HeroMovementController>();
                                         Platform::GameObject& model = Platform::GameObject::Create("Model");
                                         model.transform().SetParent(&root.transform());
                                         model.AddComponent<VTObject>();
                                         // The controller is set before the NetworkAnimator is
                                         // added, so that component never joins an animator that
                                         // still lacks its parameters.
                                         model.AddComponent<Platform::Animator>().SetController(controller);
                                         model.AddComponent<Platform::Net::NetworkAnimator>();
                                     });
    }

    // Spawns on the given authority and returns that peer's own agent; other peers' copies have to
    // be looked up separately. The callback sets the data row and the Active state as part of the
    // spawn, so no test has to activate the agent itself.
    TestAgent& SpawnAnimated(NetworkRunner& authority, PlayerRef owner)
    {
        NetworkObject* object = authority.Spawn(*_animated, Platform::Vector3(), std::nullopt, owner,
                                                [](NetworkRunner&, NetworkObject& o)
                                                {
                                                    auto& agent = *o.GetComponent<TestAgent>();
                                                    agent.DataID = 1;
                                                    agent.SetState(NetState::Active);
                                                });
        return *object->GetComponent<TestAgent>();
    }

    // The template to spawn from, not a spawned runner; null until SetUp has run.
    NetworkObject* _animated = nullptr;
};

TEST_F(AgentAnimatorTest, TheNineteenParametersAreRegisteredAndAnUnknownNameHasNoHash)
{
    NetworkRunner& peer = StartPeer(GameMode::Single);
    Step();
    TestAgent& runner = SpawnAnimated(peer, peer.LocalPlayer());
    for (std::string_view name : VTNetworkObjectController::AnimationParameterNames())
    {
        EXPECT_EQ(runner.GetAnimationHash(name), Platform::Animator::StringToHash(name)) << name;
    }
    // A hash of 0 means "not registered". The lookup answers from the agent's own list and does
    // not hash whatever text it is given, so a valid name outside that list gives 0 just like a
    // nonsense one.
    EXPECT_EQ(runner.GetAnimationHash("RunSpeedMultiplier"), 0) << "written elsewhere, not registered here";
    EXPECT_EQ(runner.GetAnimationHash("Nope"), 0);
    ASSERT_NE(runner.Animator(), nullptr);
    EXPECT_EQ(runner.NmaTm(), &runner.Animator()->transform());
}

TEST_F(AgentAnimatorTest, TheMovementStateSetsTheAnimatorsBoolsAndTheSwitchTurnsItOnAndOff)
{
    NetworkRunner& peer = StartPeer(GameMode::Single);
    Step();
    TestAgent& runner = SpawnAnimated(peer, peer.LocalPlayer());
    Platform::Animator& animator = *runner.Animator();
    struct Case
    {
        ObjectStates::MovementStates state;
        const char* trueBool;
    };
    // The cases run on one runner without a reset, so each one also proves that the previous
    // state's bool was cleared. After WallSliding, for example, "WallDown" must be true and
    // "Running", set one case earlier, false again.
    for (const Case& c : {Case{ObjectStates::MovementStates::Running, "Running"},
                          Case{ObjectStates::MovementStates::WallSliding, "WallDown"},
                          Case{ObjectStates::MovementStates::HookingWire, "HookedWire"},
                          Case{ObjectStates::MovementStates::Parrying, "Parry"},
                          Case{ObjectStates::MovementStates::Idle, "Idle"}})
    {
        SCOPED_TRACE(c.trueBool);
        runner.SetMovementState(c.state);
        Step(2);
        for (const char* name : {"Running", "WallDown", "HookedWire", "Parry", "Idle"})
        {
            // Comparing through a string_view compares the text; two plain char pointers would
            // compare addresses.
            EXPECT_EQ(animator.GetBool(name), std::string_view(name) == c.trueBool) << name;
        }
        EXPECT_TRUE(animator.GetBool("Alive"));
    }
    // The switch is turned on first, so the later false reading is a change and not merely the
    // starting value.
    runner.ActiveAnimator = true;
    Step(2);
    EXPECT_TRUE(animator.Enabled());
    runner.ActiveAnimator = false;
    Step(2);
    EXPECT_FALSE(animator.Enabled());
}

TEST_F(AgentAnimatorTest, AStateAuthorityTriggerPlaysOnceOnEveryOtherPeer)
{
    NetworkRunner& host = StartPeer(GameMode::Host);
    NetworkRunner& client = JoinClient();
    // Player 7 is neither the host nor the joined client, so the client's copy has no authority of
    // its own over this runner.
    TestAgent& runner = SpawnAnimated(host, PlayerRef::FromRaw(7));
    TestAgent& copy = CopyOn(client, runner);
    Step(5);
    // Spawning may already have played triggers, so the test counts from a baseline taken after
    // five steps instead of from zero.
    const std::uint32_t before = copy.NetworkAnimator()->TriggersPlayed();
    runner.SetMovementState(ObjectStates::MovementStates::Groggy); // trigger "Groggy"
    ASSERT_GE(StepUntil([&] { return copy.NetworkAnimator()->TriggersPlayed() > before; }), 0)
        << "the runner's ninth trigger travels too";
    // The wait above ends at the first trigger. Ten more steps give a repeated delivery time to
    // show up, which would push the count past before + 1.
    Step(10);
    EXPECT_EQ(copy.NetworkAnimator()->TriggersPlayed(), before + 1);
    copy.SetTrigger("Jump"); // neither state nor input authority: nothing
    Step(10);
    EXPECT_EQ(copy.NetworkAnimator()->TriggersPlayed(), before + 1);
}

TEST_F(AgentAnimatorTest, ATriggerTheAnimatorLacksIsSkippedWithOneWarningPerName)
{
    NetworkRunner& host = StartPeer(GameMode::Host);
    NetworkRunner& client = JoinClient();
    TestAgent& runner = SpawnAnimated(host, client.LocalPlayer());
    TestAgent& own = CopyOn(client, runner);
    Step(5);
    // Counts over the whole log, which is never cleared here, so results add up across both
    // agents. The closing quote in the pattern keeps a longer name with the same beginning from
    // matching.
    const auto warningsAbout = [&](const std::string& name)
    {
        return std::count_if(_logs->begin(), _logs->end(),
                             [&](const std::string& line)
                             { return line.find("no trigger \"" + name + "\"") != std::string::npos; });
    };
    const auto networkedTriggerWarnings = [&]
    {
        return std::count_if(_logs->begin(), _logs->end(),
                             [](const std::string& line)
                             { return line.find("no such networked trigger") != std::string::npos; });
    };
    // "Idle" is a bool of the runner's animator: on the state authority and on the own runner's peer.
    for (TestAgent* agent : {&runner, &own})
    {
        SCOPED_TRACE(agent == &runner ? "state authority" : "input authority");
        const std::size_t before = _logs->size();
        const bool idle = agent->Animator()->GetBool("Idle");
        // Two calls per step over five steps cover repeats within one tick and across ticks: ten
        // calls must still leave a single warning.
        for (int i = 0; i < 5; ++i)
        {
            agent->SetTrigger("Idle");
            agent->SetTrigger("Idle");
            Step();
        }
        // The log is shared by both peers: the host's agent brings the count to 1, and the
        // client's own warning for the same name brings it to 2.
        EXPECT_EQ(warningsAbout("Idle"), agent == &runner ? 1 : 2) << "one warning per runner and name";
        EXPECT_EQ(agent->Animator()->GetBool("Idle"), idle) << "the bool is left alone";
        EXPECT_GT(_logs->size(), before);
    }
    EXPECT_EQ(networkedTriggerWarnings(), 0);

    // A trigger the animator has is still set.
    runner.SetTrigger("Jump");
    // GetBool also reads a pending trigger. No step lies between setting and reading, so no
    // animator update can use the trigger up first.
    EXPECT_TRUE(runner.Animator()->GetBool("Jump"));
    own.SetTrigger("Jump");
    EXPECT_TRUE(own.Animator()->GetBool("Jump"));
    EXPECT_EQ(warningsAbout("Jump"), 0);
}

} // namespace
} // namespace Vantrel::Engine::Testing
