/*
 * Checks how ride objects build a drawn body from a length in cells, and how a belt reuses its
 * middle pieces when the length changes. The first test runs a table over all kinds, picks out the
 * body and transforms of each, and then applies the same checks to them. Lengths outside the usual
 * range are in the table because the number of pieces must stay bounded while the scale still
 * follows the length as given. The second test rebuilds one belt several times and follows pieces
 * between the shown and spare lists.
 */
#include "tests/levelobjects/platform/RideTestSupport.h"

#include <cstdint>

namespace Vantrel::Engine::Testing
{
namespace
{

class PlatformBodyTest : public RidePeers
{
};

TEST_F(PlatformBodyTest, EveryKindBuildsItsBodyOfLengthCellsFromItsRecordedPlaces)
{
    NetworkRunner& peer = StartSingle();
    struct Case
    {
        const char* kind;
        int length;
        // Middle pieces only, without the ends: length minus 2, or minus 4 for moving platforms,
        // and never below zero. A belt of 5 has 3 and a moving platform of 8 has 4. At the cap of
        // 63 cells this gives 61 and 59.
        std::size_t pieces;
        // The shift is half a unit per cell: -(length - 1) / 2 for a belt to the right, so 5 cells
        // give -2. Moving platforms use -(length - 2) / 2, so 8 cells give -3. A belt to the left
        // starts at -0.5 for 2 cells and moves the other way, reaching 1 for 5.
        float bodyX;
        // One-unit kinds end at length - 1, so length 0 gives -1. Moving platforms end at 2 + 2 *
        // (length - 4), which is 10 for 8 cells.
        float endX;
        float scaleX;
    };
    // Belts mirror their body (Left: scale −1, shifted the other way); moving platforms have 2-unit pieces
    // but shift their body by half a unit per cell.
    const Case cases[] = {
        {"belt-right", 2, 0, -0.5f, 1.0f, 1.0f},
        {"belt-right", 5, 3, -2.0f, 4.0f, 1.0f},
        {"belt-left", 2, 0, -0.5f, 1.0f, -1.0f},
        {"belt-left", 5, 3, 1.0f, 4.0f, -1.0f},
        {"oneway", 4, 2, -1.5f, 3.0f, 1.0f},
        {"oneway", 1, 0, 0.0f, 0.0f, 1.0f},
        {"spring", 3, 1, -1.0f, 2.0f, 1.0f},
        {"spring", 0, 0, 0.5f, -1.0f, 1.0f},
        {"moving", 4, 0, -1.0f, 2.0f, 1.0f},
        {"moving", 5, 1, -1.5f, 4.0f, 1.0f},
        {"moving", 8, 4, -3.0f, 10.0f, 1.0f},
        // Lengths no level holds build the longest body one holds (63 cells), never one piece per cell.
        {"oneway", INT32_MAX, 61, -31.0f, 62.0f, 1.0f},
        {"spring", INT32_MIN, 0, 0.5f, -1.0f, 1.0f},
        {"moving", INT32_MAX, 59, -30.5f, 120.0f, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.kind) + " of length " + std::to_string(c.length));
        const std::string kind = c.kind;
        const PlatformBody* body = nullptr;
        Platform::Transform* drawn = nullptr;
        Platform::Transform* scaled = nullptr;
        if (kind.starts_with("belt"))
        {
            ConveyorBelt& belt =
                AddBelt(peer, {}, c.length, 1.0f,
                        kind == "belt-left" ? ConveyorBeltDirection::Left : ConveyorBeltDirection::Right);
            body = &belt.Body();
            // All the prefabs share this layout: child 0 is stretched by the length and child 1
            // holds the drawn pieces, of which child 2 is the end piece.
            drawn = &belt.transform().GetChild(1);
            scaled = &belt.transform().GetChild(0);
            const float trigger =
                scaled->GetChild(1).gameObject().GetComponent<Platform::BoxCollider>()->Size().x;
            // The collider sits under the stretched transform, so its own size is multiplied by
            // the length. For 5 cells a size of 1.06 makes 5.3 units, 0.3 more than the belt.
            EXPECT_NEAR(trigger * static_cast<float>(c.length), static_cast<float>(c.length) + 0.3f, 1e-4f);
        }
        else if (kind == "oneway")
        {
            OneWayPlatform& platform = AddOneWay(peer, {}, c.length, Grid(c.length, 0));
            body = &platform.Body();
            drawn = &platform.transform().GetChild(1);
            scaled = &platform.transform().GetChild(0);
            // The pass area is two units longer than the given length, without the cap of 63. The
            // sum is done in 64 bits because INT32_MAX + 2 overflows an int.
            EXPECT_EQ(platform.PassArea()->Size().x,
                      static_cast<float>(static_cast<std::int64_t>(c.length) + 2));
        }
        else if (kind == "spring")
        {
            JumpSpring& spring = AddSpring(peer, {}, c.length, 24.0f);
            body = &spring.Body();
            drawn = &spring.transform().GetChild(1);
            scaled = &spring.transform().GetChild(0);
        }
        else
        {
            MovingPlatform& platform = AddMovingPlatform(peer, {}, c.length);
            body = &platform.Body();
            drawn = &platform.transform().GetChild(1);
            scaled = &platform.transform().GetChild(0);
        }
        EXPECT_EQ(body->ShownPieces().size(), c.pieces);
        EXPECT_NEAR(drawn->LocalPosition().x, c.bodyX, 1e-5f);
        EXPECT_NEAR(drawn->GetChild(2).LocalPosition().x, c.endX, 1e-5f) << "end piece";
        EXPECT_EQ(drawn->LocalScale().x, c.scaleX);
        // The scale keeps the raw length, even where the drawn body is capped.
        EXPECT_EQ(scaled->LocalScale(), Vector3(static_cast<float>(c.length), 1.0f, 1.0f));
        const float spacing = kind == "moving" ? 2.0f : 1.0f;
        for (std::size_t i = 0; i < body->ShownPieces().size(); ++i)
        {
            const Platform::Transform& piece = *body->ShownPieces()[i].Get();
            EXPECT_TRUE(piece.gameObject().ActiveSelf());
            EXPECT_EQ(piece.Parent(), drawn);
            // Middle pieces start one spacing from the origin. On a moving platform of 8 they
            // stand at 2, 4, 6 and 8, just before the end piece at 10.
            EXPECT_NEAR(piece.LocalPosition().x, spacing + static_cast<float>(i) * spacing, 1e-5f);
        }
    }
}

TEST_F(PlatformBodyTest, RebuildingWithAnotherLengthTakesSparePiecesBeforeMakingNewOnes)
{
    NetworkRunner& peer = StartSingle();
    // Seven cells need five middle pieces, the most any step below asks for, so later rebuilds can
    // be served without a new copy.
    ConveyorBelt& belt = AddBelt(peer, {}, 7, 1.0f, ConveyorBeltDirection::Right);
    Platform::Transform& drawn = belt.transform().GetChild(1);
    const std::size_t made = drawn.ChildCount();
    struct Step
    {
        int length;
        std::size_t shown;
        std::size_t spare;
    };
    // Shown and spare add up to five in each step. Going from 3 to 6 cells, for example, takes
    // three of the four spares and leaves one.
    for (const Step& step : {Step{3, 1, 4}, Step{6, 4, 1}, Step{7, 5, 0}, Step{2, 0, 5}, Step{4, 2, 3}})
    {
        UserLevelEditor::UserConveyorBeltSave save;
        save.Length = step.length;
        save.Direction = ConveyorBeltDirection::Right;
        belt.SetUserData(save);
        EXPECT_EQ(belt.Body().ShownPieces().size(), step.shown) << "length " << step.length;
        EXPECT_EQ(belt.Body().SparePieces().size(), step.spare) << "length " << step.length;
        for (const auto& spare : belt.Body().SparePieces())
        {
            // A spare stays a child of the drawn body, so it has to be inactive or it would still
            // appear at its old place.
            EXPECT_FALSE(spare->gameObject().ActiveSelf());
        }
        EXPECT_EQ(drawn.ChildCount(), made) << "no new copies while the pool has some";
        EXPECT_NEAR(drawn.GetChild(2).LocalPosition().x, static_cast<float>(step.length - 1), 1e-5f);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
