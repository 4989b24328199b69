// What the touch areas make of their level records and assets without a match: the small boost pad's
// arrows, plate turn, velocity and materials per kind; the instant boost area's angle; the wire point's
// icon; the wire rope's points; the trigger rectangles' footprint.

#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "levelobjects/area/VTInstantBoostArea.h"
#include "levelobjects/area/VTSmallBoostPad.h"
#include "levelobjects/area/VTWirePoint.h"
#include "levelobjects/area/WireRopeSpring.h"
#include "levelobjects/trigger/TriggerArea.h"
#include "levelobjects/trigger/TutorialTrigger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "tests/levelobjects/support/LevelObjectPrefabLoad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Vantrel::Engine::LevelObjects
{
namespace
{

using Platform::Vector3;
using Testing::LoadLevelObjectPrefabs;
using UserLevelEditor::UserSmallBoostPadSave;

// Gives the tests an engine, the game's data tables and the prefabs, but no match or runners, so
// what is checked follows from the records and assets alone.
class AreaLookTest : public ::testing::Test
{
protected:
    AreaLookTest()
    {
        auto asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        Data::DataManager::Instance().ConvertToData(*asset);
        // Make instantiates by these addresses, so a test that makes another prefab needs its
        // address added here.
        LoadLevelObjectPrefabs({"levelobjects/SmallBoostPad", "levelobjects/InstantBoostArea",
                                "levelobjects/WirePoint", "levelobjects/TriggerArea",
                                "levelobjects/TutorialTrigger"});
    }

    // Members are built before the constructor's body runs, so the engine is already there when
    // the body loads the tables and prefabs.
    Platform::Engine engine;

    // T has to be a component of the prefab's own object, since the result is dereferenced at
    // once.
    template <class T> static T& Make(const char* address)
    {
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(address);
        EXPECT_NE(object, nullptr) << address;
        return *object->GetComponent<T>();
    }

    // Brings the z angle into the range from 0 up to 360. fmod keeps the sign, so -45 stays -45
    // and the last line turns it into 315, while 405 becomes 45.
    static float ZOf(const Platform::Transform& transform)
    {
        float z = transform.LocalEulerAngles().z;
        z = std::fmod(z, 360.0f);
        return z < 0.0f ? z + 360.0f : z;
    }
};

struct PadAngleCase
{
    float angle;
    bool diagonal;
    float plateZ;
};

// A pad counts as diagonal when its angle's remainder by 90 lies close to 45: 41 and 48 pass, 50
// does not. Its plate then turns 45 degrees further than the angle, so 48 gives 93 and 315 gives
// 360, which reads as 0. A straight pad turns by the angle itself.
TEST_F(AreaLookTest, ASmallBoostPadShowsTheDiagonalArrowOnlyOnTheDiagonalsAndTurnsItsPlate)
{
    // The remainder keeps the angle's sign: negative diagonals count as straight.
    const PadAngleCase cases[] = {
        {0.0f, false, 0.0f},     {45.0f, true, 90.0f},    {90.0f, false, 90.0f},   {135.0f, true, 180.0f},
        {180.0f, false, 180.0f}, {-45.0f, false, 315.0f}, {-90.0f, false, 270.0f}, {48.0f, true, 93.0f},
        {41.0f, true, 86.0f},    {50.0f, false, 50.0f},   {315.0f, true, 0.0f},
    };
    for (const PadAngleCase& c : cases)
    {
        // A new pad for each angle, so no arrow or turn is left over from the case before.
        auto& pad = Make<VTSmallBoostPad>("levelobjects/SmallBoostPad");
        pad.SetAngle(c.angle);
        EXPECT_EQ(pad.ShowsDiagonalArrow(), c.diagonal) << c.angle;
        EXPECT_EQ(pad.ShowsStraightArrow(), !c.diagonal) << c.angle;
        EXPECT_NEAR(ZOf(*pad.PadPivot()), c.plateZ, 1e-3f) << c.angle;
    }
}

struct PadKindCase
{
    SmallBoostType type;
    float speed;
};

TEST_F(AreaLookTest, ASmallBoostPadThrowsAlongItsAngleTurnedHalfRoundAtItsKindsBoostSpeed)
{
    // The pads' boost skill: level 1 (normal) 18, level 2 (slow) 10, level 3 (fast) 26.
    const PadKindCase kinds[] = {
        {SmallBoostType::Normal, 18.0f}, {SmallBoostType::Slow, 10.0f}, {SmallBoostType::Fast, 26.0f}};
    for (const PadKindCase& kind : kinds)
    {
        for (float angle : {0.0f, 45.0f, 90.0f, 200.0f})
        {
            auto& pad = Make<VTSmallBoostPad>("levelobjects/SmallBoostPad");
            UserSmallBoostPadSave save;
            save.Angle = angle;
            save.BoostType = kind.type;
            pad.SetUserData(save);
            // Half a turn is added to the record's angle: a normal pad at 0 throws along -x with
            // 18, and at 90 along -y.
            const float radians = (angle + 180.0f) * std::numbers::pi_v<float> / 180.0f;
            EXPECT_NEAR(pad.BoostVelocity().x, kind.speed * std::cos(radians), 1e-3f);
            EXPECT_NEAR(pad.BoostVelocity().y, kind.speed * std::sin(radians), 1e-3f);
            EXPECT_EQ(pad.BoostVelocity().z, 0.0f);
            const SmallBoostData* data = pad.BoostDatas().Find(kind.type);
            // Stops the test here, because the entry is dereferenced in the next lines.
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(pad.PadRenderer()->SharedMaterial(), data->PlateMaterial);
            // The diagonal arrow's material is checked at straight angles too: it follows the
            // pad's kind, whichever arrow is shown.
            EXPECT_EQ(pad.ArrowRenderer45()->SharedMaterial(), data->ArrowMaterial);
        }
    }
}

TEST_F(AreaLookTest, ASmallBoostPadWithoutItsSkillsLevelDataStopsTheRunnerRatherThanThrowingIt)
{
    auto& pad = Make<VTSmallBoostPad>("levelobjects/SmallBoostPad");
    pad.SetBoostType(SmallBoostType::Fast);
    // A component added to a bare object gets no values from a prefab, so it has no skill to take
    // a speed from.
    Platform::GameObject& bare = Platform::GameObject::Create("Pad");
    auto& empty = bare.AddComponent<VTSmallBoostPad>();
    UserSmallBoostPadSave save;
    // 30 degrees lies off both axes, so a speed other than 0 would show in x as well as in y.
    save.Angle = 30.0f;
    empty.SetUserData(save);
    EXPECT_EQ(empty.BoostVelocity(), Vector3()) << "no skill id on the asset: speed 0";
}

TEST_F(AreaLookTest, AnInstantBoostAreaBoostsAlongItsRecordsAngleTurnedHalfRound)
{
    for (float angle : {0.0f, 30.0f, 90.0f, 270.0f})
    {
        auto& area = Make<VTInstantBoostArea>("levelobjects/InstantBoostArea");
        UserLevelEditor::UserInstantBoostSave save;
        save.Angle = angle;
        area.SetUserData(save);
        const float expected = std::fmod(angle + 180.0f, 360.0f);
        // Adding 720 before the remainder makes equal directions compare equal: -150 and 210 both
        // give 210. None of the expected angles (180, 210, 270, 90) lies at the seam between 360
        // and 0, where rounding could split them.
        EXPECT_NEAR(std::fmod(area.BoostAngle() + 720.0f, 360.0f), expected, 1e-3f) << angle;
    }
}

TEST_F(AreaLookTest, AWirePointMirrorsItsIconForTheLeft)
{
    auto& point = Make<VTWirePoint>("levelobjects/WirePoint");
    point.SetData({WirePointDirection::Left});
    EXPECT_LT(point.Icon()->LocalScale().x, 0.0f);
    // Set a second time because code that merely negated the current scale would turn the icon
    // back here.
    point.SetData({WirePointDirection::Left});
    EXPECT_LT(point.Icon()->LocalScale().x, 0.0f) << "twice Left stays mirrored";
    point.SetData({WirePointDirection::Right});
    EXPECT_GT(point.Icon()->LocalScale().x, 0.0f);
    EXPECT_EQ(point.Direction(), WirePointDirection::Right);
}

// Steps the spring once by 0.02 and compares its velocity, its value and the drawn points with the
// same step worked out by hand.
TEST_F(AreaLookTest, TheWireRopeHasQualityPlusOnePointsEndingExactlyOnTheRunnerAndTheHook)
{
    WireRopeSpring::Settings settings;
    settings.Quality = 10;
    settings.WaveCount = 3;
    settings.WaveHeight = 2;
    WireRopeSpring spring(settings);
    spring.Active();
    EXPECT_EQ(spring.Velocity(), settings.StartVelocity);
    const Vector3 start(1.0f, 2.0f, 0.0f);
    const Vector3 hook(7.0f, 10.0f, 0.0f);
    spring.Update(0.02f, start, hook);
    ASSERT_EQ(spring.Points().size(), 11u);
    // Exact equality is meant: the wave must leave both ends where the runner and the hook are.
    EXPECT_EQ(spring.Points().front(), start);
    EXPECT_EQ(spring.Points().back(), hook);
    // One step of the damped spring towards its target of 0.
    const float velocity =
        settings.StartVelocity +
        (settings.Strength * (0.0f - 0.0f) - settings.StartVelocity * settings.Damper) * 0.02f;
    // Value and target are both 0 at the start, so the strength term drops out and the first step
    // only damps the start velocity.
    EXPECT_FLOAT_EQ(spring.Velocity(), velocity);
    // The value moves by the velocity already updated in this step. Using the old velocity would
    // give another result.
    EXPECT_FLOAT_EQ(spring.Value(), velocity * 0.02f);
    // The points in between leave the line sideways by the wave.
    const Vector3 line = start + (hook - start) * 0.5f;
    // Point 5 of 0 to 10 lies halfway along the rope, at (4, 6) on the straight line.
    const Vector3 middle = spring.Points()[5];
    const float sideways = (middle - line).Magnitude();
    // The sine is taken at 0.5 * 3 * pi, which is 270 degrees, so its size is 1 and the point
    // stands off the line by twice the spring's value.
    EXPECT_NEAR(sideways,
                2.0f * std::fabs(std::sin(0.5f * 3.0f * std::numbers::pi_v<float>)) * spring.Value(), 1e-4f);
    spring.Reset();
    EXPECT_EQ(spring.Velocity(), 0.0f);
    EXPECT_EQ(spring.Value(), 0.0f);
}

// With start and hook at one place the rope has no direction. Dividing by its length would fill
// the points with NaN, which is what the loop looks for.
TEST_F(AreaLookTest, AWireRopeOfNoLengthLiesOnItsStart)
{
    WireRopeSpring spring(WireRopeSpring::Settings{});
    spring.Active();
    const Vector3 at(3.0f, 3.0f, 0.0f);
    spring.Update(0.02f, at, at);
    for (const Vector3& point : spring.Points())
    {
        EXPECT_FALSE(std::isnan(point.x) || std::isnan(point.y) || std::isnan(point.z));
    }
    EXPECT_EQ(spring.Points().front(), at);
    EXPECT_EQ(spring.Points().back(), at);
}

struct FootprintCase
{
    int width;
    int height;
    Vector3 offset;
};

// The rectangle grows right and up from its own cell, so its centre moves by half of the width and
// height less one: 3 x 2 moves it by (1, 0.5), from (5, 7) to (6, 7.5). Halves are exact in
// floats, so plain equality works.
TEST_F(AreaLookTest, TriggerRectanglesCoverTheirCellsWithTheirOwnCellAtTheLowerLeft)
{
    const FootprintCase cases[] = {{1, 1, {0.0f, 0.0f, 0.0f}},
                                   {3, 2, {1.0f, 0.5f, 0.0f}},
                                   {2, 5, {0.5f, 2.0f, 0.0f}},
                                   {4, 1, {1.5f, 0.0f, 0.0f}}};
    const Vector3 cellCentre(5.0f, 7.0f, 0.0f);
    for (const FootprintCase& c : cases)
    {
        auto& area = Make<TriggerArea>("levelobjects/TriggerArea");
        // The position has to be set before the record, since SetUserData shifts the object from
        // where it stands.
        area.transform().SetPosition(cellCentre);
        UserLevelEditor::UserTriggerAreaSave save;
        save.TriggerID = 4;
        save.Width = c.width;
        save.Height = c.height;
        save.Duration = 3.0f;
        area.SetUserData(save);
        EXPECT_EQ(area.transform().Position(), cellCentre + c.offset) << c.width << "x" << c.height;
        EXPECT_EQ(area.transform().LocalScale(),
                  Vector3(static_cast<float>(c.width), static_cast<float>(c.height), 1.0f));
        EXPECT_EQ(area.TriggerID(), 4);
        EXPECT_EQ(area.Duration(), 3.0f);

        // The tutorial trigger reads its size from record fields of its own, so its shift is
        // checked separately.
        auto& tutorial = Make<TutorialTrigger>("levelobjects/TutorialTrigger");
        tutorial.transform().SetPosition(cellCentre);
        UserLevelEditor::UserTutorialTriggerSave record;
        record.TriggerID = 2;
        record.TriggerNumber = 6;
        record.TriggerWidth = c.width;
        record.TriggerHeight = c.height;
        tutorial.SetUserData(record);
        EXPECT_EQ(tutorial.transform().Position(), cellCentre + c.offset);
        EXPECT_EQ(tutorial.TriggerNumber(), 6);
    }
}

} // namespace
} // namespace Vantrel::Engine::LevelObjects
