/*
 * Records the states that block animators pass through on a server and two clients and checks that
 * the peers agree. Each test places one block on every peer, follows its animator with an
 * AnimatorTrails, starts the match and steps until all trails are long enough. The trails grow
 * only when sampled, so waiting goes through StepUntilTrails, which samples as it steps. The
 * comparison then takes the expected states from the start of each trail and measures the clients'
 * write counts against the server's.
 */
#include "platform/engine/Transform.h"
#include "tests/levelobjects/blocks/BlocksFixture.h"
#include "tests/levelobjects/support/AnimatorTrails.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using LevelObjects::BlinkingBlockManager;
using LevelObjects::SoundBlockManager;
using LevelObjects::TouchDropBlockManager;
using Trail = std::vector<std::string>;

// The blocks' animators on a dedicated server and two clients over a lossy link: the controller each prefab
// names, served by the content system, plays on every peer what the block's code writes, each write once
// per peer (a client's forward ticks only).
class BlockAnimatorPeerTest : public BlocksFixture
{
protected:
    void SetUp() override
    {
        BlocksFixture::SetUp();
        StartBlocks(GameMode::Server, 2);
    }

    // Finds the animator on the named child of this peer's own copy, so the block must have been
    // placed on that runner first. A block without a controller fails here rather than later as an
    // empty trail.
    Platform::Animator& AnimatorOf(NetworkRunner& runner, Cell key, const char* object)
    {
        Platform::Transform* holder = _placed.at(&runner).at(key)->transform().Find(object);
        EXPECT_NE(holder, nullptr) << object;
        auto* animator = holder->gameObject().GetComponent<Platform::Animator>();
        EXPECT_NE(animator, nullptr) << object;
        EXPECT_NE(animator->Controller(), nullptr) << object;
        return *animator;
    }

    // Call it after placing the block and before the first sample, so that each peer's trail
    // starts from the same state.
    void Follow(AnimatorTrails& trails, Cell key, const char* object)
    {
        for (NetworkRunner* runner : Peers())
        {
            trails.Add(*runner, AnimatorOf(*runner, key, object));
        }
    }

    // Steps until every peer's trail holds `count` states; the frames taken, or -1.
    int StepUntilTrails(AnimatorTrails& trails, std::size_t count, int maxFrames)
    {
        return StepUntil(
            [&]
            {
                // Samples before it checks, each time the condition is evaluated; a short state
                // such as Blink could otherwise come and go unseen between two samples.
                trails.Sample();
                return trails.AllReached(count);
            },
            maxFrames);
    }

    // Every peer passed through the same states and had taken the same writes on entering each.
    void ExpectTheSameOnEveryPeer(const AnimatorTrails& trails, const Trail& expected)
    {
        for (NetworkRunner* runner : Peers())
        {
            SCOPED_TRACE(runner == _server ? "server" : "client");
            const Trail& trail = trails.Of(*runner);
            // Guards the iterator range below. A trail may be longer than expected, since a peer
            // that is ahead goes on recording while the others catch up; the extra states are not
            // compared.
            ASSERT_GE(trail.size(), expected.size());
            EXPECT_EQ(Trail(trail.begin(), trail.begin() + static_cast<std::ptrdiff_t>(expected.size())),
                      expected);
            // Starts at 1 because the first state is where the trail begins, not one it was seen
            // to enter.
            for (std::size_t i = 1; i < expected.size(); ++i)
            {
                EXPECT_EQ(trails.WritesAt(*runner, i), trails.WritesAt(*_server, i)) << "state " << i;
            }
        }
    }
};

TEST_F(BlockAnimatorPeerTest, ABlinkingBlockBlinksBeforeEachChangeAndSwitchesOnAndOffOnEveryPeer)
{
    const Cell key{0, 0};
    PlaceOnEveryPeer<BlinkingBlock>(
        "levelobjects/BlinkingBlock", key, 70.0f,
        [&](BlinkingBlock& block, NetworkRunner& runner)
        {
            UserLevelEditor::UserBlinkingBlockSave save;
            // With 2 s for each phase, the seven states expected below span three changes, On to
            // Off to On to Off.
            save.DurationOn = 2.0f;
            save.DurationOff = 2.0f;
            block.SetUserData(save);
            On<BlinkingBlockManager>(runner, _managersId)->AddBlinkingBlock(block);
        });
    AnimatorTrails trails({"On", "Off", "Blink"});
    Follow(trails, key, "Model");
    // Sampling starts right after this, before the race runs, so the first change is not missed.
    LoadAndStart();
    const Trail expected{"On", "Blink", "Off", "Blink", "On", "Blink", "Off"};
    ASSERT_GE(StepUntilTrails(trails, expected.size(), 60 * 60), 0);
    ExpectTheSameOnEveryPeer(trails, expected);
}

TEST_F(BlockAnimatorPeerTest, ATouchDropBlockWarnsWhileItCountsDownAndIsIdleAgainWhenItComesBack)
{
    const Cell key{0, 0};
    const float x = 40.0f;
    PlaceTouchDropBlock(key, x, 1.0f, 1.0f);
    AnimatorTrails trails({"Idle", "Drop"});
    Follow(trails, key, "Model");
    RunRace();
    // Clears the block of runners, so that the countdown starts only when one is sent there on
    // purpose.
    for (PlayerRef player : HumanRefs())
    {
        MoveAway(player);
    }
    ASSERT_GE(StepUntil([&] { return At<TouchDropBlock>(*_server, key).IsWhole(); }), 0);
    MoveTo(HumanRefs().front(), Platform::Vector3(x, 0.5f, 0.0f));
    // Two states mean that every peer has reached Drop. Only then does the runner leave, and it
    // has to, or the block could be set off again on its return and add a further Drop.
    ASSERT_GE(StepUntilTrails(trails, 2, 60 * 5), 0);
    MoveAway(HumanRefs().front());
    const Trail expected{"Idle", "Drop", "Idle"};
    ASSERT_GE(StepUntilTrails(trails, expected.size(), 60 * 10), 0);
    ExpectTheSameOnEveryPeer(trails, expected);
}

TEST_F(BlockAnimatorPeerTest, ASoundBlockPlaysItsNoteAnimationOncePerEntryOnEveryPeer)
{
    const Cell key{0, 0};
    const float x = 60.0f;
    PlaceOnEveryPeer<SoundBlock>("levelobjects/SoundBlock", key, x,
                                 [&](SoundBlock& block, NetworkRunner& runner)
                                 {
                                     UserLevelEditor::UserSoundBlockSave save;
                                     save.Grid = UserLevelEditor::Grid(key.x, key.y);
                                     save.PitchLevel = 30;
                                     block.SetUserData(save);
                                     // Inside the lambda a failed ASSERT leaves only the lambda,
                                     // and the placing goes on with the next peer.
                                     ASSERT_TRUE(
                                         On<SoundBlockManager>(runner, _managersId)->Register(key, block));
                                 });
    AnimatorTrails trails({"Idle", "PlaySound"});
    Follow(trails, key, "Frame");
    RunRace();
    for (PlayerRef player : HumanRefs())
    {
        MoveAway(player);
    }
    Step(5);
    const PlayerRef player = HumanRefs().front();
    MoveTo(player, Platform::Vector3(x, 0.5f, 0.0f));
    // Three states are one full play: Idle, PlaySound and Idle again.
    ASSERT_GE(StepUntilTrails(trails, 3, 60 * 5), 0);
    Step(60);
    // Step takes no samples itself, so one is taken by hand before the length is checked.
    trails.Sample();
    EXPECT_EQ(trails.Of(*_server).size(), 3u) << "standing still on it plays it once";
    MoveAway(player);
    // Gives the physics time to notice that the runner has left; without a real exit, coming back
    // would not count as a new entry.
    Step(5);
    MoveTo(player, Platform::Vector3(x, 0.5f, 0.0f));
    // The trails are not cleared between the two entries, so this covers both: three states from
    // the first and two more from the second.
    const Trail expected{"Idle", "PlaySound", "Idle", "PlaySound", "Idle"};
    ASSERT_GE(StepUntilTrails(trails, expected.size(), 60 * 5), 0);
    ExpectTheSameOnEveryPeer(trails, expected);
}

} // namespace
} // namespace Vantrel::Engine::Testing
