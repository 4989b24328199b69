/*
 * Runs networked hitbox objects in a live race, once in Host mode and once in Server mode, and
 * checks what a touch does on the state authority and on every peer. The fixture starts the race
 * and sends the runners away, then each test spawns its prefab at one shared place and moves a
 * runner into it. Hitboxes are passed around as network ids, because each peer holds its own copy,
 * and a check resolves the id on the peer it asks about. Waits on a condition have a step budget,
 * while fixed step counts are used to show that nothing more happens.
 */
#include "levelobjects/hitbox/VTBlockObstacle.h"
#include "levelobjects/hitbox/VTBuffBoostArea.h"
#include "levelobjects/hitbox/VTDamageOnTouch.h"
#include "levelobjects/hitbox/VTItemBox.h"
#include "levelobjects/hitbox/VTTimingBoostArea.h"
#include "levelobjects/hitbox/VTTimingDropBlock.h"
#include "match/core/items/boost/IBoostStarter.h"
#include "tests/levelobjects/support/LevelObjectsFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace LevelObjects;

// Keeps who was boosted and with which kind, and drops the position and the number. No boost is
// carried out, so a test sees only the requests.
class RecordingBoosts final : public Item::IBoostStarter
{
public:
    void StartBoost(IAgent& agent, Item::BoostKindType kind, const Platform::Vector3&, float) override
    {
        started.emplace_back(agent.PlayerRef(), kind);
    }
    // In call order and with repeats kept, so the size is the number of StartBoost calls.
    std::vector<std::pair<PlayerRef, Item::BoostKindType>> started;
};

class HitboxPeerTest : public LevelObjectsFixture, public ::testing::WithParamInterface<GameMode>
{
protected:
    void SetUp() override
    {
        LevelObjectsFixture::SetUp();
        StartWithObjects(GetParam(), 2, 0);
        RunRace();
        // The runners leave before any hitbox exists, so a touch begins with a test's own MoveTo.
        for (PlayerRef player : HumanRefs())
        {
            MoveAway(player);
        }
        Step(5);
    }

    // The networked prefab spawned by the state authority at the place; its id once every peer has it.
    template <class T> Platform::Net::NetworkId SpawnHitbox(const std::string& address, Platform::Vector3 at)
    {
        Platform::Net::NetworkPrefabId id = _templates.RegisterAddress(address);
        NetworkObject* templateObject = _templates.TryGetTemplate(id);
        // EXPECT rather than ASSERT, as gtest's fatal assertions only compile in functions
        // returning void.
        EXPECT_NE(templateObject, nullptr) << address;
        NetworkObject* spawned = _server->Spawn(*templateObject, at);
        EXPECT_NE(spawned, nullptr);
        const Platform::Net::NetworkId object = spawned->Id();
        // Tests may look the object up on any peer right after this returns, so the wait ends only
        // when the last peer has its copy.
        EXPECT_GE(StepUntil(
                      [&]
                      {
                          for (NetworkRunner* runner : Peers())
                          {
                              if (On<T>(*runner, object) == nullptr)
                              {
                                  return false;
                              }
                          }
                          return true;
                      }),
                  0);
        return object;
    }

    // A peer without a copy counts as a failure, so this can be polled while objects still arrive.
    // It stops at the first peer that fails, so the test must not rely on being run on each one. T
    // has to be named by the caller, since it cannot be deduced from a lambda.
    template <class T> bool Everywhere(Platform::Net::NetworkId id, const std::function<bool(T&)>& test)
    {
        for (NetworkRunner* runner : Peers())
        {
            T* copy = On<T>(*runner, id);
            if (copy == nullptr || !test(*copy))
            {
                return false;
            }
        }
        return true;
    }

    static inline const Platform::Vector3 kAt{12.0f, 0.0f, 0.0f};

    // Declared before the instance holder that takes its address: members are destroyed in reverse
    // order, so the recorder outlives the holder.
    RecordingBoosts _boosts;
    ScopedInstance<Item::IBoostStarter> _boostsInstance{&_boosts};
};

TEST_P(HitboxPeerTest, ARunnerStandingInABreakableBlockIsHitOnceAndBlockAndTriggerReturnTogether)
{
    const auto id = SpawnHitbox<VTBlockObstacle>("levelobjects/hitbox/BlockObstacle", kAt);
    const PlayerRef player = HumanRefs().back();
    IAgent* agent = &RunnerOf(player);
    MoveTo(player, kAt);
    ASSERT_GE(
        StepUntil([&] { return Everywhere<VTBlockObstacle>(id, [](auto& b) { return !b.IsModelShown(); }); }),
        0);
    VTBlockObstacle& block = *On<VTBlockObstacle>(*_server, id);
    // The runner stays inside the broken block, so a hit repeated on each tick of overlap would
    // raise the count above 1.
    Step(60);
    EXPECT_EQ(_statusEffects.Count(VTBlockObstacle::HitBuffId, agent), 1) << "standing in it for a second";
    EXPECT_FALSE(block.HitCollider()->Enabled());
    EXPECT_EQ(_statusEffects.given->back().SkillLevel, 1) << "the agent takes the level as at least 1";
    // The length is taken as a difference, so it holds at whichever tick the hit fell.
    EXPECT_EQ(_statusEffects.given->back().EndTick.Raw - _statusEffects.given->back().StartTick.Raw, 30);
    // The runner has to be out before the block returns, or it would break it again at once, as
    // the last step of this test shows.
    MoveAway(player);
    ASSERT_GE(StepUntil([&]
                        { return Everywhere<VTBlockObstacle>(id, [](auto& b) { return b.IsModelShown(); }); },
                        3 * 60),
              0);
    EXPECT_TRUE(block.HitCollider()->Enabled()) << "the trigger comes back with the block";
    MoveTo(player, kAt);
    ASSERT_GE(StepUntil([&] { return !block.IsModelShown(); }, 10), 0) << "hit again once it is back";
}

TEST_P(HitboxPeerTest, ABreakableBlockTouchingAnotherBreakableBlockLeavesIt)
{
    const auto first = SpawnHitbox<VTBlockObstacle>("levelobjects/hitbox/BlockObstacle", kAt);
    const auto second = SpawnHitbox<VTBlockObstacle>("levelobjects/hitbox/BlockObstacle",
                                                     kAt + Platform::Vector3(0.3f, 0.0f, 0.0f));
    // No change is expected, so there is no condition to wait for and a fixed number of steps is
    // given instead.
    Step(30);
    EXPECT_TRUE(Everywhere<VTBlockObstacle>(first, [](auto& b) { return b.IsModelShown(); }));
    EXPECT_TRUE(Everywhere<VTBlockObstacle>(second, [](auto& b) { return b.IsModelShown(); }));
}

TEST_P(HitboxPeerTest, AFullSlotRunnerStaysInAnItemBoxAndTakesItOnceItsSlotFrees)
{
    const auto id = SpawnHitbox<VTItemBox>("levelobjects/hitbox/ItemBoxHitbox", kAt);
    const PlayerRef player = HumanRefs().front();
    VTNetworkObjectController& runner = RunnerOf(player);
    // The slot is filled before the touch, so the box is entered by a runner that cannot take its
    // item.
    runner.AcquireItem();
    MoveTo(player, kAt);
    Step(30);
    VTItemBox& box = *On<VTItemBox>(*_server, id);
    EXPECT_TRUE(box.IsModelShown());
    EXPECT_TRUE(box.HitCollider()->Enabled()) << "a touch that did not count leaves the trigger on";
    // The runner has not moved since it entered, so the box must act on a touch that is still
    // going on, not only on a new one.
    runner.ItemSlots.Clear();
    ASSERT_GE(StepUntil([&] { return Everywhere<VTItemBox>(id, [](auto& b) { return !b.IsModelShown(); }); }),
              0);
    // The slot was emptied above, so a full one now means that the box filled it.
    EXPECT_TRUE(runner.FullItem());
    MoveAway(player);
    ASSERT_GE(StepUntil([&] { return Everywhere<VTItemBox>(id, [](auto& b) { return b.IsModelShown(); }); },
                        4 * 60),
              0);
}

TEST_P(HitboxPeerTest, ABuffBoostAreaCountsItsFirstRunnerOnly)
{
    SpawnHitbox<VTBuffBoostArea>("levelobjects/hitbox/BuffBoostArea", kAt);
    const std::vector<PlayerRef> players = HumanRefs();
    MoveTo(players[0], kAt);
    // The head start settles which runner is first; the second then stands in the area for 30
    // steps without starting a boost.
    Step(10);
    MoveTo(players[1], kAt);
    Step(30);
    ASSERT_EQ(_boosts.started.size(), 1u);
    EXPECT_EQ(_boosts.started[0].first, players[0]);
    EXPECT_EQ(_boosts.started[0].second, Item::BoostKindType::Buff);
}

TEST_P(HitboxPeerTest, ATimingBoostAreaBindsItsFirstRunnerAndFollowsItsBlock)
{
    const auto id = SpawnHitbox<VTTimingBoostArea>("levelobjects/hitbox/TimingBoostArea", kAt);
    VTTimingBoostArea& area = *On<VTTimingBoostArea>(*_server, id);
    ASSERT_NE(area.BlockObstacle(), nullptr);
    const PlayerRef player = HumanRefs().front();
    MoveTo(player, kAt);
    Step(10);
    // The callback being set on the runner is the visible sign that the area has bound it.
    EXPECT_TRUE(static_cast<bool>(RunnerOf(player).MovementStateChangedAction));
    EXPECT_FALSE(area.HitCollider()->Enabled()) << "its first runner only";
    ASSERT_GE(
        StepUntil([&]
                  { return Everywhere<VTTimingBoostArea>(id, [](auto& a) { return !a.IsModelShown(); }); }),
        0)
        << "the runner broke the block, and the area went with it";

    using S = ObjectStates::MovementStates;
    // ResetsTiming is static, so the table needs neither the area nor the runner: a plain jump
    // gives false, a double jump true.
    for (const auto& [state, resets] : std::vector<std::pair<S, bool>>{{S::Idle, true},
                                                                       {S::Running, true},
                                                                       {S::Falling, false},
                                                                       {S::Jumping, false},
                                                                       {S::WallJumping, false},
                                                                       {S::WallSliding, false},
                                                                       {S::DoubleJumping, true}})
    {
        EXPECT_EQ(VTTimingBoostArea::ResetsTiming(state), resets) << static_cast<int>(state);
    }
}

TEST_P(HitboxPeerTest, ADamageVolumeFiresOnceForItsFirstRunnerAndGoesAwayOnEveryPeer)
{
    const auto id = SpawnHitbox<VTDamageOnTouch>("levelobjects/hitbox/DamageOnTouch", kAt);
    int hits = 0;
    // Set on the authority's copy alone, so hits counts what that copy fires.
    On<VTDamageOnTouch>(*_server, id)->HitAnythingEvent = [&](Platform::GameObject&) { ++hits; };
    MoveTo(HumanRefs().front(), kAt);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* runner : Peers())
                      {
                          if (On<VTDamageOnTouch>(*runner, id) != nullptr)
                          {
                              return false;
                          }
                      }
                      return true;
                  }),
              0);
    // Read once the volume is gone from all peers, when no later touch can add to it.
    EXPECT_EQ(hits, 1);
}

TEST_P(HitboxPeerTest, ATimingDropBlockCountsWholeSecondsWhileTheRaceRunsAndEndsWithX)
{
    // The race is running already: the next Countdown and Running start the count.
    const auto id = SpawnHitbox<VTTimingDropBlock>("levelobjects/hitbox/TimingDropBlock", kAt);
    EXPECT_TRUE(Everywhere<VTTimingDropBlock>(id, [](auto& b) { return b.CountText() == "30"; }));
    Phases(*_server).ChangeState(GamePhase::Countdown);
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
    EXPECT_TRUE(
        Everywhere<VTTimingDropBlock>(id, [](auto& b) { return b.CountText() == "30" && b.IsModelShown(); }));
    Phases(*_server).ChangeState(GamePhase::Running);
    std::map<NetworkRunner*, std::vector<std::string>> seen;
    const int frames = StepUntil(
        [&]
        {
            bool done = true;
            for (NetworkRunner* runner : Peers())
            {
                const VTTimingDropBlock& block = *On<VTTimingDropBlock>(*runner, id);
                std::vector<std::string>& texts = seen[runner];
                // A text is stored only when it changes, so "30" shown over many steps is one
                // entry, while a skipped or repeated number would still break the sequence.
                if (texts.empty() || texts.back() != block.CountText())
                {
                    texts.push_back(block.CountText());
                }
                // The text is recorded before this, so a peer that finishes early does not stop
                // the recording of the others.
                done = done && block.CountText() == "X" && !block.IsModelShown();
            }
            return done;
        },
        40 * 60);
    ASSERT_GE(frames, 0);
    std::vector<std::string> expected;
    // The expected list runs "30", "29" and so on to "1", then "X": 31 entries, with no "0" among
    // them.
    for (int s = 30; s >= 1; --s)
    {
        expected.push_back(std::to_string(s));
    }
    expected.push_back("X");
    for (NetworkRunner* runner : Peers())
    {
        EXPECT_EQ(seen[runner], expected) << (runner == _server ? "authority" : "client");
    }
}

// The lambda makes the mode part of the test name, where gtest would otherwise put the index 0 or
// 1.
INSTANTIATE_TEST_SUITE_P(Peers, HitboxPeerTest, ::testing::Values(GameMode::Host, GameMode::Server),
                         [](const ::testing::TestParamInfo<GameMode>& info) {
                             return info.param == GameMode::Host ? std::string("Host")
                                                                 : std::string("Server");
                         });

} // namespace
} // namespace Vantrel::Engine::Testing
