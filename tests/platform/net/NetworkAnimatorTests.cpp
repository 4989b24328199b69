/*
 * Checks that triggers, parameters and state switches made on the server's animator reach two
 * clients, and that following them does not count as a misprediction. The fixture builds a
 * controller with an Idle and a Jump state, whose entries are counted per animator in one shared
 * map. Tests act on one peer, step the session and compare the peers' counts and animator values.
 * A second fixture builds its own controller to cover twelve triggers.
 */
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/net/NetworkAnimator.h"
#include "tests/platform/net/NetTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

using EntryCounts = std::map<const Animator*, int>;

// Counts every entry into its state, per animator.
class EntryCounter : public StateMachineBehaviour
{
public:
    explicit EntryCounter(std::shared_ptr<EntryCounts> counts) : _counts(std::move(counts)) {}
    // All peers share one process and one map, so the animator's address is what separates their
    // counts.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override { ++(*_counts)[&animator]; }

private:
    std::shared_ptr<EntryCounts> _counts;
};

// A server and two clients over a lossy link; one animated object whose input authority is the first
// client's player, so that client predicts it (and re-runs its ticks) while the second only follows.
class NetworkAnimatorTest : public LoopbackSession
{
protected:
    void SetUp() override
    {
        // Must come first: it creates the engine, the log list and the template table used below.
        LoopbackSession::SetUp();
        auto controller = std::make_shared<AnimatorController>("Runner");
        controller->AddParameter("Speed", AnimatorControllerParameterType::Float);
        controller->AddParameter("Grounded", AnimatorControllerParameterType::Bool);
        controller->AddParameter("Lane", AnimatorControllerParameterType::Int);
        controller->AddParameter("Jump", AnimatorControllerParameterType::Trigger);
        controller->AddLayer("Base Layer");
        controller->AddState(0, "Idle", controller->AddClip("idle", 1.0f, true));
        // At 0.25 seconds the clip lasts 15 frames, so a jump is long over after the 60 frames the
        // trigger test waits.
        AnimatorState& jump = controller->AddState(0, "Jump", controller->AddClip("jump", 0.25f));
        auto counts = _jumps;
        // A factory, so each use gets a counter object of its own while all of them write to the
        // same map. Capturing the shared pointer instead of this keeps the map alive as long as a
        // counter needs it.
        jump.behaviours.push_back([counts] { return std::make_unique<EntryCounter>(counts); });
        // No condition is listed, so Jump returns to Idle by itself; the trigger test relies on
        // this when it finds the peers in Idle again.
        jump.transitions.push_back({"Idle", true, 1.0f, 0.0f, {}});
        // Index 0 is Idle, the first state added to the layer. The first "Jump" here names the
        // target state, the second the trigger parameter.
        controller->Layers()[0].states[0].transitions.push_back(
            {"Jump", false, 1.0f, 0.0f, {{AnimatorCondition::Mode::If, "Jump", 0.0f}}});

        GameObject& templateObject = GameObject::Create("AnimatedTemplate");
        templateObject.SetActive(false);
        NetworkObject& network = templateObject.AddComponent<NetworkObject>("Animated");
        templateObject.AddComponent<Animator>().SetController(controller);
        templateObject.AddComponent<NetworkAnimator>();
        _templates.Register(network);

        // Has to precede AddPeer, which would otherwise create a network with default conditions.
        UseNetwork(LinkConditions{0.05, 0.0, 0.05});
        _server = &AddPeer(GameMode::Server);
        // Allows twice the default number of frames, because lost packets can draw out the join.
        _predicting = &JoinClient(400);
        _following = &JoinClient(400);
        Step(60);
        NetworkObject* object =
            _server->runner->Spawn(network, Vector3(), std::nullopt, _predicting->runner->LocalPlayer());
        // A fatal failure in SetUp keeps the test body from running, so the tests use the object
        // and its animators without checking them again.
        ASSERT_NE(object, nullptr);
        _id = object->Id();
        ASSERT_GE(
            StepUntil([&]
                      { return AnimatorOf(*_predicting) != nullptr && AnimatorOf(*_following) != nullptr; }),
            0);
        // Half a second more for the object to settle on the clients before a test takes its
        // baselines.
        Step(30);
    }

    NetworkAnimator* AnimatorOf(Peer& peer)
    {
        NetworkObject* object = nullptr;
        // Being found by id is not enough: the object also has to be spawned on this peer before
        // its animator counts as ready.
        return peer.runner->TryFindObject(_id, object) && object->IsSpawned()
                   ? object->GetComponent<NetworkAnimator>()
                   : nullptr;
    }

    // An animator that has not entered Jump has no key yet; the lookup inserts it with 0.
    // AnimatorOf must not be null here.
    int JumpsOn(Peer& peer) { return (*_jumps)[AnimatorOf(peer)->GetAnimator()]; }

    std::shared_ptr<EntryCounts> _jumps = std::make_shared<EntryCounts>();
    Peer* _server = nullptr;
    Peer* _predicting = nullptr;
    Peer* _following = nullptr;
    // The id is the same on each peer, while the object it leads to is a different instance.
    NetworkId _id;
};

TEST_F(NetworkAnimatorTest, TriggerPlaysOnceOnEveryPeer)
{
    ASSERT_TRUE(AnimatorOf(*_predicting)->Object()->IsSimulatedHere());
    // Taken before the trigger, so the reruns counted further down fall within the 60 frames after
    // it.
    const std::uint64_t rerunBefore = _predicting->runner->GetPredictionStatistics().ResimulatedTicks;
    AnimatorOf(*_server)->SetTrigger("Jump");
    Step(60);
    for (Peer* peer : {_server, _predicting, _following})
    {
        EXPECT_EQ(JumpsOn(*peer), 1) << GameModeName(peer->runner->Mode());
        EXPECT_TRUE(AnimatorOf(*peer)->GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    }
    EXPECT_EQ(AnimatorOf(*_predicting)->TriggersPlayed(), 1u);
    EXPECT_EQ(AnimatorOf(*_following)->TriggersPlayed(), 1u);
    // The predicting client ran the object's ticks again many times meanwhile.
    EXPECT_GT(_predicting->runner->GetPredictionStatistics().ResimulatedTicks, rerunBefore + 100);

    // A second trigger has to add exactly one more entry, which shows that the first was used up
    // and did not block the next.
    AnimatorOf(*_server)->SetTrigger("Jump");
    Step(60);
    for (Peer* peer : {_server, _predicting, _following})
    {
        EXPECT_EQ(JumpsOn(*peer), 2);
    }
}

TEST_F(NetworkAnimatorTest, ParametersAndStatesFollowTheStateAuthority)
{
    // Writes to the server's Animator directly, not through NetworkAnimator, so the values must be
    // picked up from the animator itself.
    Animator& origin = *AnimatorOf(*_server)->GetAnimator();
    origin.SetFloat("Speed", 2.75f);
    origin.SetBool("Grounded", true);
    origin.SetInteger("Lane", -2);
    origin.Play("Jump", 0);
    // 12 frames are 0.2 seconds, less than the 0.25 second clip, so the server is still in Jump
    // when the clients are compared.
    Step(12);
    for (Peer* peer : {_predicting, _following})
    {
        const Animator& animator = *AnimatorOf(*peer)->GetAnimator();
        // 2.75 has an exact binary form and the comparison allows no tolerance, so rounding on the
        // way would fail here.
        EXPECT_EQ(animator.GetFloat("Speed"), 2.75f);
        EXPECT_TRUE(animator.GetBool("Grounded"));
        EXPECT_EQ(animator.GetInteger("Lane"), -2);
        // The state switch arrived without a trigger: the peer plays the state itself, once.
        EXPECT_EQ(JumpsOn(*peer), 1);
        EXPECT_EQ(AnimatorOf(*peer)->TriggersPlayed(), 0u);
    }
}

TEST_F(NetworkAnimatorTest, OnlyTheStateAuthoritySetsTriggers)
{
    // Two calls that must be refused for different reasons: a client that lacks the state
    // authority, and the server with a name the controller does not have.
    AnimatorOf(*_following)->SetTrigger("Jump");
    AnimatorOf(*_server)->SetTrigger("NoSuchTrigger");
    Step(30);
    for (Peer* peer : {_server, _predicting, _following})
    {
        EXPECT_EQ(JumpsOn(*peer), 0);
    }
    const auto said = [&](const std::string& text)
    {
        return std::any_of(_logs->begin(), _logs->end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // The sink keeps no plain log lines, so finding these texts also shows that they were reported
    // as more than that.
    EXPECT_TRUE(said("only the state authority sets networked triggers"));
    EXPECT_TRUE(said("no such networked trigger"));
}

TEST_F(NetworkAnimatorTest, AnAnimatorTheAuthorityChangesEveryTickIsNoMispredictionOfThePredictingClient)
{
    NetworkRunner& predicting = *_predicting->runner;
    ASSERT_TRUE(AnimatorOf(*_predicting)->Object()->IsSimulatedHere());
    const std::uint64_t correctionsBefore = predicting.GetPredictionStatistics().Corrections;
    const std::uint64_t rerunsBefore = predicting.GetPredictionStatistics().Resimulations;
    // Two seconds of a parameter that changes with every tick, as a run rate does while the speed changes;
    // the client re-runs the object's ticks from every snapshot but never writes its animator's state.
    Animator& origin = *AnimatorOf(*_server)->GetAnimator();
    for (int frame = 1; frame <= 120; ++frame)
    {
        // Multiples of 0.25 are exact in a float, and frame 120 gives 0.25 * 120 = 30, the value
        // compared at the end.
        origin.SetFloat("Speed", 0.25f * static_cast<float>(frame));
        Step();
    }
    // Lets the last value cross the link before the client's copy is compared.
    Step(30);
    EXPECT_EQ(predicting.GetPredictionStatistics().Corrections, correctionsBefore);
    // Without this the unchanged correction count would prove little: it shows that the client did
    // rerun ticks and still found nothing to correct.
    EXPECT_GT(predicting.GetPredictionStatistics().Resimulations, rerunsBefore + 60);
    EXPECT_EQ(AnimatorOf(*_predicting)->GetAnimator()->GetFloat("Speed"), 30.0f) << "and it follows";
}

class ManyTriggersTest : public LoopbackSession
{
};

TEST_F(ManyTriggersTest, AControllerWithMoreTriggersThanEightCarriesEveryOne)
{
    auto controller = std::make_shared<AnimatorController>("Many");
    for (int i = 0; i < 12; ++i)
    {
        // Names run from T0 to T11.
        controller->AddParameter("T" + std::to_string(i), AnimatorControllerParameterType::Trigger);
    }
    controller->AddLayer("Base Layer");
    controller->AddState(0, "Idle", controller->AddClip("idle", 1.0f, true));
    GameObject& templateObject = GameObject::Create("ManyTemplate");
    templateObject.SetActive(false);
    NetworkObject& network = templateObject.AddComponent<NetworkObject>("Many");
    templateObject.AddComponent<Animator>().SetController(controller);
    templateObject.AddComponent<NetworkAnimator>();
    _templates.Register(network);
    Peer& server = AddPeer(GameMode::Server);
    Step();
    Peer& client = JoinClient();
    NetworkObject* object = server.runner->Spawn(network);
    ASSERT_NE(object, nullptr);
    NetworkObject* copy = nullptr;
    ASSERT_GE(
        StepUntil([&] { return client.runner->TryFindObject(object->Id(), copy) && copy->IsSpawned(); }), 0);
    // T11 and T9 both lie past the first eight triggers, and no step separates the two calls, so
    // both have to arrive from the same frame.
    object->GetComponent<NetworkAnimator>()->SetTrigger("T11");
    object->GetComponent<NetworkAnimator>()->SetTrigger("T9");
    ASSERT_GE(StepUntil([&] { return copy->GetComponent<NetworkAnimator>()->TriggersPlayed() == 2u; }), 0);
    // The wait above ends as soon as the count is 2; these frames show that it does not climb
    // further through repeated playing.
    Step(30);
    EXPECT_EQ(copy->GetComponent<NetworkAnimator>()->TriggersPlayed(), 2u);
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
