/*
 * Carries platforms and plain objects along rails and compares their places with positions worked
 * out by hand. A test registers rails first, then puts riders on the cell at a rail's centre, then
 * starts the rails at a session time of its choice. From there a position depends on the time
 * asked for, so times can be far apart or lie before the start. Updating a rail moves its
 * platforms, while rendering it moves its other riders and the platforms' drawn bodies.
 */
#include "tests/levelobjects/platform/RideTestSupport.h"

#include <cmath>

#include <cstdint>

namespace Vantrel::Engine::Testing
{
namespace
{

// Rails and their riders on a manager of their own, moved by hand at given session times.
class InteractionRailTest : public RidePeers
{
protected:
    InteractionRailManager* _rails = nullptr;

    void SetUp() override
    {
        RidePeers::SetUp();
        _rails = &Platform::GameObject::Create("Rails").AddComponent<InteractionRailManager>();
    }

    // The rail takes its save before it is registered, because the registration asks the rail
    // itself for its end cells.
    InteractionRail& Rail(Grid start, Grid end)
    {
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate("levelobjects/InteractionRail");
        // The cell's numbers serve as the world position with no half cell added, so a rail from
        // (0, 0) to (4, 0) runs from x = 0 to x = 4.
        object->transform().SetPosition(
            Vector3(static_cast<float>(start.X), static_cast<float>(start.Y), 0.0f));
        InteractionRail& rail = *object->GetComponent<InteractionRail>();
        UserLevelEditor::UserInteractionRailSave save;
        save.Grid = start;
        save.TargetGrid = end;
        rail.SetUserData(save);
        _rails->RegisterRail(rail, rail.StartGrid(), rail.EndGrid());
        return rail;
    }

    // A moving platform on the rail whose centre cell is `center`.
    MovingPlatform& Rider(Grid center, RailObjectMode mode)
    {
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate("levelobjects/MovingPlatform");
        object->transform().SetPosition(
            Vector3(static_cast<float>(center.X), static_cast<float>(center.Y), 0.0f));
        // A rail with this centre cell has to be registered already, or the rider is refused and
        // the test is marked as failed.
        EXPECT_TRUE(_rails->TryAddStartObject(center, mode, *object));
        return *object->GetComponent<MovingPlatform>();
    }

    // Gives one start time to all registered rails, so riders that pass from one rail to the next
    // stay on a single clock.
    void StartAt(float time)
    {
        for (InteractionRail* rail : _rails->GetAllRails())
        {
            rail->StartRail(time);
        }
    }
};

TEST_F(InteractionRailTest, APassLastsTheRailsLengthAtFourCellsASecondAndTheCentreCellTruncatesTowardZero)
{
    struct Case
    {
        Grid start, end;
        float patrol;
        Grid center;
    };
    // The time is the length over 4: (3, 4) is 5 cells long, hence 1.25 s. The centre is half the
    // sum of the ends: -3 + 0 gives -1, where rounding down would give -2. For the widest rail the
    // sum is -1 and the centre 0, while the difference of 4294967295 needs more than 32 signed
    // bits.
    const Case cases[] = {
        {{0, 0}, {3, 4}, 1.25f, {1, 2}},
        {{0, 0}, {4, 0}, 1.0f, {2, 0}},
        {{-3, 1}, {0, 1}, 0.75f, {-1, 1}},
        {{-3, -3}, {0, 0}, 1.0607f, {-1, -1}},
        {{5, 5}, {5, 5}, 0.0f, {5, 5}},
        {{0, 7}, {0, -2}, 2.25f, {0, 2}},
        // Ends no level holds: their sums and differences are taken without overflowing.
        {{INT32_MIN, 0}, {INT32_MAX, 0}, 1073741824.0f, {0, 0}},
        {{INT32_MAX, INT32_MAX}, {INT32_MAX - 2, INT32_MAX}, 0.5f, {INT32_MAX - 1, INT32_MAX}},
    };
    for (const Case& c : cases)
    {
        // Two cases start at (0, 0), where the later rail takes the earlier one's place in the
        // manager. The checks read the rail itself, so they are not affected.
        InteractionRail& rail = Rail(c.start, c.end);
        EXPECT_NEAR(rail.PatrolTime(), c.patrol, 1e-4f) << c.start.X << "," << c.start.Y;
        EXPECT_EQ(rail.GetCenter(), Platform::Vector2Int(c.center)) << c.start.X << "," << c.start.Y;
        EXPECT_TRUE(rail.IsOnRail(c.start));
        EXPECT_TRUE(rail.IsOnRail(c.end));
    }
}

TEST_F(InteractionRailTest, RidersSetOffFromTheMidpointAndShuttleOrChainAsTheirRailsMeet)
{
    InteractionRail& lone = Rail({0, 0}, {4, 0});
    // Riders are numbered in the order they are added: 0 is the normal one and heads for x = 4, 1
    // is the reversed one and heads for x = 0.
    Rider({2, 0}, RailObjectMode::Normal);
    Rider({2, 0}, RailObjectMode::Reversed);
    // A to B continue each other at (20, 0); nothing ends at A's start nor starts at B's end.
    Rail({18, 0}, {20, 0});
    Rail({20, 0}, {23, 0});
    Rider({19, 0}, RailObjectMode::Normal);
    StartAt(10.0f);
    struct Case
    {
        float time;
        float normalX, reversedX, chainedX;
    };
    // The lone rail: half a pass to the end it heads for, then whole passes of 1 s between its ends. The
    // chain: 0.25 s to A's end, B out to 23 in 0.75 s, back to 20, handed to A backwards, turned at 18: a
    // round of 2.5 s.
    const Case cases[] = {
        {9.0f, 2.0f, 2.0f, 19.0f},   {10.0f, 2.0f, 2.0f, 19.0f},  {10.25f, 3.0f, 1.0f, 20.0f},
        {10.5f, 4.0f, 0.0f, 21.0f},  {11.0f, 2.0f, 2.0f, 23.0f},  {11.5f, 0.0f, 4.0f, 21.0f},
        {11.75f, 1.0f, 3.0f, 20.0f}, {12.0f, 2.0f, 2.0f, 19.0f},  {12.25f, 3.0f, 1.0f, 18.0f},
        {12.5f, 4.0f, 0.0f, 19.0f},  {40.25f, 3.0f, 1.0f, 20.0f},
    };
    const std::vector<StartObjectInfo>& starts = lone.StartObjects();
    ASSERT_EQ(starts.size(), 2u);
    // The manager hands out a const pointer, but the rail was created non-const, so casting that
    // away is well defined.
    InteractionRail& a = *const_cast<InteractionRail*>(_rails->RailStartingAt({18, 0}));
    // At 9 s, before the start, everyone waits at the midpoint. The last row is 30 s after the row
    // for 10.25 s, which is 15 rounds of the lone rail and 12 of the chain, so both rows hold the
    // same places.
    for (const Case& c : cases)
    {
        EXPECT_NEAR(lone.PositionOf(0, c.time).x, c.normalX, 1e-4f) << "t " << c.time;
        EXPECT_NEAR(lone.PositionOf(1, c.time).x, c.reversedX, 1e-4f) << "t " << c.time;
        // The rider is still asked for on the rail it started on, even while the chain has it on
        // the other one: x = 23 lies beyond this rail's end at 20.
        EXPECT_NEAR(a.PositionOf(0, c.time).x, c.chainedX, 1e-4f) << "t " << c.time;
        EXPECT_EQ(lone.PositionOf(0, c.time).y, 0.0f);
    }
}

TEST_F(InteractionRailTest, ARailWhoseEndIsItsStartHoldsItsRidersStillAtItsPosition)
{
    InteractionRail& rail = Rail({6, 2}, {6, 2});
    MovingPlatform& platform = Rider({6, 2}, RailObjectMode::Normal);
    StartAt(3.0f);
    // Before the start, at it, just after it and long after it.
    for (const float t : {2.0f, 3.0f, 3.0001f, 50.0f})
    {
        const Vector3 p = rail.PositionOf(0, t);
        // A pass lasts 0 s here, and dividing an elapsed time by it would give an infinite value
        // or NaN, so this is checked before the position is compared.
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "t " << t;
        EXPECT_EQ(p, Vector3(6.0f, 2.0f, 0.0f));
        rail.UpdateInteractionRail(t);
        EXPECT_EQ(platform.transform().Position(), Vector3(6.0f, 2.0f, 0.0f));
    }
}

TEST_F(InteractionRailTest, PlatformsMoveAtTheSimulationTimeAndOtherRidersOnlyWhenDrawn)
{
    InteractionRail& rail = Rail({0, 0}, {0, 4});
    MovingPlatform& platform = Rider({0, 2}, RailObjectMode::Normal);
    Platform::GameObject& marker = Platform::GameObject::Create("Marker");
    marker.transform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    ASSERT_TRUE(_rails->TryAddStartObject({0, 2}, RailObjectMode::Reversed, marker));
    StartAt(0.0f);

    // The rail is 4 cells long, so a pass takes 1 s and 0.25 s is one cell: the platform goes from
    // y = 2 up to 3.
    rail.UpdateInteractionRail(0.25f);
    EXPECT_NEAR(platform.transform().Position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(marker.transform().Position().y, 2.0f, 1e-4f) << "the ticks leave it where it is";
    // The drawn time is earlier than the updated one. At 0.125 s the reversed marker is half a
    // cell below the midpoint, and the platform's drawn child half a cell above it, at 2.5, while
    // its root keeps 3.
    rail.RenderInteractionRail(0.125f);
    EXPECT_NEAR(marker.transform().Position().y, 1.5f, 1e-4f);
    EXPECT_NEAR(platform.transform().Position().y, 3.0f, 1e-4f) << "drawing moves only the drawn body";
    EXPECT_NEAR(platform.transform().GetChild(1).Position().y, 2.5f, 1e-4f);

    // A reset puts both back where the level placed them; a new start sets off from the midpoint again.
    rail.ResetRail();
    EXPECT_FALSE(rail.IsRailEnabled());
    EXPECT_EQ(platform.transform().Position(), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(marker.transform().Position(), Vector3(0.0f, 2.0f, 0.0f));
    rail.UpdateInteractionRail(0.5f);
    EXPECT_EQ(platform.transform().Position(), Vector3(0.0f, 2.0f, 0.0f)) << "a stopped rail moves nothing";
    rail.StartRail(7.0f);
    rail.UpdateInteractionRail(7.5f);
    // Half a second after the new start is half a pass, which takes it from y = 2 to the end at 4.
    EXPECT_NEAR(platform.transform().Position().y, 4.0f, 1e-4f);
}

TEST_F(InteractionRailTest, OfTwoRailsWithOneStartCellOnlyTheLaterIsWalkedAndAnObjectRidesARailOnce)
{
    Rail({0, 0}, {4, 0});
    InteractionRail& later = Rail({0, 0}, {0, 6});
    ASSERT_EQ(_rails->GetAllRails().size(), 1u);
    EXPECT_EQ(_rails->GetAllRails().front(), &later);
    EXPECT_TRUE(_rails->ContainsRail({0, 0}));
    EXPECT_TRUE(_rails->ContainsRailByEndPoint({0, 6}));
    // No rail has its centre at (9, 9), so the object is refused.
    EXPECT_FALSE(
        _rails->TryAddStartObject({9, 9}, RailObjectMode::Normal, Platform::GameObject::Create("Far")));

    MovingPlatform& platform = Rider({0, 3}, RailObjectMode::Normal);
    // Adding the same object again still returns true, but it leaves a single entry and logs a
    // message.
    EXPECT_TRUE(_rails->TryAddStartObject({0, 3}, RailObjectMode::Reversed, platform.gameObject()));
    EXPECT_EQ(later.StartObjects().size(), 1u);
    EXPECT_TRUE(Logged("is on this rail already"));

    // The removal names both ends, and the rail disappears from the lookup by start as well as
    // from the one by end.
    _rails->RemoveRail({0, 0}, {0, 6});
    EXPECT_FALSE(_rails->ContainsRail({0, 0}));
    EXPECT_FALSE(_rails->ContainsRailByEndPoint({0, 6}));
}

} // namespace
} // namespace Vantrel::Engine::Testing
