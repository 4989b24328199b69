/*
 * Checks sound and blinking blocks on networked peers that run in one process and are stepped by
 * hand. Pitch arithmetic is tested as plain static calls; the rest builds on BlocksFixture, which
 * starts the peers, puts the same block on them and advances frames. A test places its blocks
 * before the round starts, then steps until a condition holds or its step budget runs out. Timing
 * is read from the server's tick, at 60 ticks a second, while notes and block state are compared
 * across the peers.
 */
#include "levelobjects/blocks/SoundBlockEvent.h"
#include "tests/levelobjects/blocks/BlocksFixture.h"
#include "tests/levelobjects/support/EventRecorder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using LevelObjects::BlinkingBlockManager;
using LevelObjects::SoundBlockEvent;
using LevelObjects::SoundBlockManager;

TEST(SoundBlockPitch, NamesPitchesAndColoursFollowTheLevel)
{
    // Seven levels make an octave, one for each note from C to B, and level 28 is C4 with pitch 1.
    // Level 30 lies two steps up: E4, colour 30 mod 7 = 2, pitch 1.25. An octave doubles the
    // pitch, so 35 gives 2.0 and 14, two octaves down, gives 0.25.
    struct Case
    {
        int level;
        const char* name;
        float pitch;
        std::size_t colour;
    };
    // Below zero the columns part ways. Name and pitch expect an octave rounded towards zero and
    // the note C: -3 / 7 gives 0, hence C0 and 1/16, and -8 / 7 gives -1, hence C-1 and 1/32. The
    // colour expects a remainder wrapped into 0 to 6, so -3 gives 4 and -8 gives 6.
    const Case cases[] = {
        {28, "C4", 1.0f, 0},          {30, "E4", 1.25f, 2},        {31, "F4", 4.0f / 3.0f, 3},
        {33, "A4", 5.0f / 3.0f, 5},   {34, "B4", 1.875f, 6},       {35, "C5", 2.0f, 0},
        {14, "C2", 0.25f, 0},         {56, "C8", 16.0f, 0},        {0, "C0", 1.0f / 16.0f, 0},
        {1, "D0", 1.125f / 16.0f, 1}, {-3, "C0", 1.0f / 16.0f, 4}, {-7, "C-1", 1.0f / 32.0f, 0},
        {-8, "C-1", 1.0f / 32.0f, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(SoundBlock::GetPitchNameFromPitchLevel(c.level), c.name);
        EXPECT_FLOAT_EQ(SoundBlock::GetPitchValueFromPitchLevel(c.level), c.pitch);
        EXPECT_EQ(SoundBlock::ColorIndexOf(c.level), c.colour);
    }
}

class SoundBlockPeerTest : public BlocksFixture
{
protected:
    void SetUp() override
    {
        BlocksFixture::SetUp();
        StartBlocks(GameMode::Server, 2);
        for (const auto& [cell, level] : {std::pair{kBlock, 30}, std::pair{kNegative, -3}})
        {
            const int pitch = level;
            const Cell key = cell;
            // The cell's x sets the place in the world: 60 + 6 * 0 = 60 for kBlock and 60 + 6 * 1
            // = 66 for kNegative. Enter() relies on the first of these.
            PlaceOnEveryPeer<SoundBlock>("levelobjects/SoundBlock", key,
                                         60.0f + 6.0f * static_cast<float>(key.x),
                                         [&](SoundBlock& block, NetworkRunner& runner)
                                         {
                                             UserLevelEditor::UserSoundBlockSave save;
                                             save.Grid = UserLevelEditor::Grid(key.x, key.y);
                                             save.PitchLevel = pitch;
                                             block.SetUserData(save);
                                             ASSERT_TRUE(Sounds(runner).Register(key, block));
                                         });
        }
        RunRace();
        for (PlayerRef player : HumanRefs())
        {
            MoveAway(player);
        }
        Step(5);
    }

    SoundBlockManager& Sounds(NetworkRunner& runner) { return *On<SoundBlockManager>(runner, _managersId); }
    void Enter(PlayerRef player) { MoveTo(player, Platform::Vector3(60.0f, 0.5f, 0.0f)); }
    // Every peer has played the notes.
    bool PlayedEverywhere(int notes)
    {
        for (NetworkRunner* runner : Peers())
        {
            if (Sounds(*runner).NotesPlayed() != notes)
            {
                return false;
            }
        }
        return true;
    }

    static constexpr Cell kBlock{0, 0};
    static constexpr Cell kNegative{1, 0};
};

TEST_F(SoundBlockPeerTest, EachBlockShowsItsNoteOnItsOwnMaterialCopy)
{
    for (NetworkRunner* runner : Peers())
    {
        SoundBlock& block = At<SoundBlock>(*runner, kBlock);
        SoundBlock& negative = At<SoundBlock>(*runner, kNegative);
        ASSERT_NE(block.MaterialInstance(), nullptr);
        EXPECT_NE(block.MaterialInstance(), negative.MaterialInstance());
        ASSERT_NE(block.PitchText(), nullptr);
        EXPECT_EQ(block.PitchText()->GetText(), "E4");
        EXPECT_EQ(negative.PitchText()->GetText(), "C0");
        // Level 30 has colour index 2 and level -3 has index 4, so the two emissive colours must
        // differ.
        EXPECT_NE(block.MaterialInstance()->GetColor(SoundBlock::EmissiveColor),
                  negative.MaterialInstance()->GetColor(SoundBlock::EmissiveColor));
    }
}

TEST_F(SoundBlockPeerTest, ARunnerSoundsTheBlockOncePerEntryAndTwoRunnersTwice)
{
    EventRecorder<SoundBlockEvent> events;
    const std::vector<PlayerRef> players = HumanRefs();
    Enter(players[0]);
    ASSERT_GE(StepUntil([&] { return PlayedEverywhere(1); }, 60), 0);
    Step(60);
    EXPECT_TRUE(PlayedEverywhere(1)) << "standing still on it sounds it once";

    MoveAway(players[0]);
    Step(5);
    Enter(players[0]);
    ASSERT_GE(StepUntil([&] { return PlayedEverywhere(2); }, 60), 0);

    MoveAway(players[0]);
    Step(5);
    Enter(players[0]);
    Enter(players[1]);
    ASSERT_GE(StepUntil([&] { return PlayedEverywhere(4); }, 60), 0);
    Step(30);
    // The event total equals the number of notes and is not multiplied by the peers, while
    // NotesPlayed reaches 4 on each of them.
    EXPECT_EQ(events.Count([](const SoundBlockEvent&) { return true; }), 4);
    EXPECT_TRUE(PlayedEverywhere(4));
}

class BlinkingBlockPeerTest : public BlocksFixture
{
};

// With 2 s on and 2 s off the block changes at ticks 120, 240 and 360 after the start, and the
// blink sets in at 30, 150 and 270. The body samples the server's block step by step, then ends
// the round to see the block restored on the peers.
TEST_F(BlinkingBlockPeerTest, OnAndOffEveryTwoSecondsWithTheBlinkBeforeEachChangeAndBackOnAfterTheRound)
{
    StartBlocks(GameMode::Server, 2);
    const Cell key{0, 0};
    PlaceOnEveryPeer<BlinkingBlock>(
        "levelobjects/BlinkingBlock", key, 70.0f,
        [&](BlinkingBlock& block, NetworkRunner& runner)
        {
            UserLevelEditor::UserBlinkingBlockSave save;
            save.DurationOn = 2.0f;
            save.DurationOff = 2.0f;
            block.SetUserData(save);
            On<BlinkingBlockManager>(runner, _managersId)->AddBlinkingBlock(block);
        });
    BlinkingBlock& block = At<BlinkingBlock>(*_server, key);
    LoadAndStart();
    ASSERT_GE(StepUntil([&] { return block.IsBlockEnabled(); }, 60 * 30), 0);
    // The offsets below count from the moment the block is enabled, not from the start of loading,
    // which takes a varying number of steps.
    const std::int32_t start = _server->Tick().Raw;
    std::vector<std::int32_t> blinks, changes;
    bool wasBlinking = block.IsBlockBlinking();
    bool wasOn = block.IsBlockOn();
    // Runs to offset 370: past the third change at 360 and short of a fourth blink, which would be
    // due at 390.
    while (_server->Tick().Raw - start < 6 * 60 + 10)
    {
        Step(1);
        // Stores just the step from not blinking to blinking. Three entries therefore also require
        // the blink to stop before the next one begins.
        if (block.IsBlockBlinking() && !wasBlinking)
        {
            blinks.push_back(_server->Tick().Raw - start);
        }
        if (block.IsBlockOn() != wasOn)
        {
            changes.push_back(_server->Tick().Raw - start);
            EXPECT_EQ(block.IsColliderOn(), block.IsBlockOn());
        }
        wasBlinking = block.IsBlockBlinking();
        wasOn = block.IsBlockOn();
    }
    ASSERT_EQ(changes.size(), 3u);
    ASSERT_EQ(blinks.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(changes[i], 120 * static_cast<int>(i + 1), 1) << "a change every 2 s";
        EXPECT_NEAR(blinks[i], 30 + 120 * static_cast<int>(i), 1) << "the blink 1.5 s before it";
    }
    EXPECT_FALSE(block.IsBlockOn()) << "off after three changes";

    // After three changes the block is off, so finding it on and solid again shows a real restore
    // and not a state it already had.
    Phases(*_server).ChangeState(GamePhase::RoundResult);
    const std::vector<NetworkRunner*> peers = Peers();
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      return std::all_of(peers.begin(), peers.end(),
                                         [&](NetworkRunner* runner)
                                         {
                                             const BlinkingBlock& b = At<BlinkingBlock>(*runner, key);
                                             return b.IsBlockOn() && b.IsColliderOn() && !b.IsBlockEnabled();
                                         });
                  },
                  60 * 10),
              0);
}

// Ends the round between the start of the blink at tick 30 and the change at 120, while a warning
// is still pending. The next round must then run like a first one.
TEST_F(BlinkingBlockPeerTest,
       ARoundEndedDuringTheBlinkStartsTheNextRoundAsANewBlockAndItsFirstChangeBlinksAgain)
{
    StartBlocks(GameMode::Server, 2);
    const Cell key{0, 0};
    PlaceOnEveryPeer<BlinkingBlock>(
        "levelobjects/BlinkingBlock", key, 70.0f,
        [&](BlinkingBlock& block, NetworkRunner& runner)
        {
            UserLevelEditor::UserBlinkingBlockSave save;
            save.DurationOn = 2.0f;
            save.DurationOff = 2.0f;
            block.SetUserData(save);
            On<BlinkingBlockManager>(runner, _managersId)->AddBlinkingBlock(block);
        });
    BlinkingBlock& block = At<BlinkingBlock>(*_server, key);
    LoadAndStart();
    ASSERT_GE(StepUntil([&] { return block.IsBlockEnabled(); }, 60 * 30), 0);
    ASSERT_GE(StepUntil([&] { return block.IsBlockBlinking(); }, 60 * 2), 0);
    const std::vector<NetworkRunner*> peers = Peers();
    // Other peers may show the blink later than the server. The 60 steps fit into the 90 ticks
    // between the blink and the change.
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      return std::all_of(peers.begin(), peers.end(),
                                         [&](NetworkRunner* runner)
                                         { return At<BlinkingBlock>(*runner, key).IsBlockBlinking(); });
                  },
                  60),
              0);

    Phases(*_server).ChangeState(GamePhase::RoundResult);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      return std::all_of(peers.begin(), peers.end(),
                                         [&](NetworkRunner* runner)
                                         {
                                             const BlinkingBlock& b = At<BlinkingBlock>(*runner, key);
                                             return b.IsBlockOn() && !b.IsBlockEnabled();
                                         });
                  },
                  60 * 10),
              0);
    for (NetworkRunner* runner : peers)
    {
        EXPECT_FALSE(At<BlinkingBlock>(*runner, key).IsBlockBlinking()) << "the warning ends with the round";
    }

    // The next round: the blink 1.5 s before the first change, as in the first round.
    ASSERT_GE(StepUntil([&] { return block.IsBlockEnabled(); }, 60 * 30), 0);
    const std::int32_t start = _server->Tick().Raw;
    std::optional<std::int32_t> blink;
    // Stops at the first change, expected at 120, or after 180 ticks if none comes. The optional
    // keeps the first blink alone: a flag left over from the ended round would be stored near tick
    // 1 and miss the expected 30, and a suppressed blink would leave it empty.
    while (block.IsBlockOn() && _server->Tick().Raw - start < 3 * 60)
    {
        Step(1);
        if (block.IsBlockBlinking() && !blink)
        {
            blink = _server->Tick().Raw - start;
        }
    }
    EXPECT_FALSE(block.IsBlockOn()) << "the first change of the round";
    ASSERT_TRUE(blink.has_value()) << "no warning before the round's first change";
    EXPECT_NEAR(*blink, 30, 1);
}

} // namespace
} // namespace Vantrel::Engine::Testing
