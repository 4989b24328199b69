/*
 * Windmills are built from their prefab in a bare engine, without a match, and what they derive
 * from their saved data is compared with tables of expected values. Make sets the data on a fresh
 * instance, and the tests then read the windmill and its wind area: push velocity, scale, visual
 * copies, mirroring and material. The blink curve is checked as a plain function of time. No
 * runner or manager is set, so nothing here enables a windmill.
 */
#include "level/UserWindmillSave.h"
#include "levelobjects/windmill/Windmill.h"
#include "levelobjects/windmill/WindmillTrigger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/render/Renderer.h"
#include "tests/levelobjects/support/LevelObjectPrefabLoad.h"
#include "tests/support/content/ShippedContent.h"

#include <gtest/gtest.h>

#include <memory>

#include <cstdint>

namespace Vantrel::Engine::Testing
{
namespace
{

using LevelObjects::Windmill;
using LevelObjects::WindmillTrigger;

class WindmillAreaTest : public ::testing::Test
{
protected:
    void SetUp() override { LoadLevelObjectPrefabs({"levelobjects/Windmill"}); }

    // The failed-instance check is an EXPECT because gtest's ASSERT macros need a function that
    // returns void.
    Windmill& Make(const UserLevelEditor::UserWindmillSave& save)
    {
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate("levelobjects/Windmill");
        EXPECT_NE(object, nullptr);
        Windmill& windmill = *object->GetComponent<Windmill>();
        windmill.SetUserData(save);
        return windmill;
    }

    // Members are built in this order before SetUp runs, so the engine and the content are both
    // there when the prefab is loaded, and the content goes before the engine at the end.
    std::unique_ptr<Platform::Engine> _engine = std::make_unique<Platform::Engine>();
    ShippedContent _content{VANTREL_CONTENT_DIR};
};

TEST_F(WindmillAreaTest, ThePushVelocityPointsAwayFromTheFacing)
{
    struct Case
    {
        float angle;
        float force;
        Platform::Vector3 velocity;
    };
    // The velocity is −force · (cos angle, sin angle): 28 at 90 degrees gives (0, −28), and 2 at
    // 45 degrees gives −1.4142 on both axes. The tolerance takes up the rounding of sine and
    // cosine.
    const Case cases[] = {
        {0.0f, 28.0f, {-28.0f, 0.0f, 0.0f}},
        {180.0f, 28.0f, {28.0f, 0.0f, 0.0f}},
        {90.0f, 28.0f, {0.0f, -28.0f, 0.0f}},
        {270.0f, 10.0f, {0.0f, 10.0f, 0.0f}},
        {45.0f, 2.0f, {-1.41421356f, -1.41421356f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.angle);
        UserLevelEditor::UserWindmillSave save;
        save.Angle = c.angle;
        save.ForceMultiplier = c.force;
        const Windmill& windmill = Make(save);
        EXPECT_NEAR(windmill.Velocity().x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(windmill.Velocity().y, c.velocity.y, 1e-4f);
        EXPECT_EQ(windmill.Velocity().z, 0.0f);
        // Adding 360 before fmod keeps the expected angle in 0 to 360, so 0 becomes 360 and then 0
        // again, and 270 stays 270.
        EXPECT_NEAR(windmill.transform().EulerAngles().y, std::fmod(c.angle + 360.0f, 360.0f), 1e-3f);
        EXPECT_FALSE(windmill.IsEnabled()) << "a built windmill waits for the race";
        EXPECT_FALSE(windmill.IsEffectShown());
    }
}

TEST_F(WindmillAreaTest, TheAreaSharesItsWidthBetweenThePresetAndOneCopyPerEightCells)
{
    struct Case
    {
        int width;
        int copies;
        float parentScale;
    };
    // Widths no level holds make the copies of the widest one a level holds (63 cells), never one per cell.
    const Case cases[] = {{6, 0, 1.0f},         {7, 0, 1.0f},           {8, 1, 0.5f},        {15, 1, 0.5f},
                          {16, 2, 1.0f / 3.0f}, {INT32_MAX, 7, 0.125f}, {INT32_MIN, 0, 1.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        UserLevelEditor::UserWindmillSave save;
        save.Width = c.width;
        const Windmill& windmill = Make(save);
        const WindmillTrigger& area = *windmill.Trigger();
        // The area's own scale takes the width as saved; the limit on the copies does not reach
        // it.
        EXPECT_EQ(area.transform().LocalScale(), Platform::Vector3(static_cast<float>(c.width), 1.0f, 1.0f));
        EXPECT_EQ(area.VisualCopies(), c.copies);
        EXPECT_FLOAT_EQ(area.VisualParent()->LocalScale().x, c.parentScale);
    }
}

TEST_F(WindmillAreaTest, ANarrowerAreaPoolsItsCopiesAndAWiderOneTakesThemBack)
{
    UserLevelEditor::UserWindmillSave save;
    save.Width = 24;
    Windmill& windmill = Make(save);
    WindmillTrigger& area = *windmill.Trigger();
    ASSERT_EQ(area.VisualCopies(), 3);
    // Taken at the widest point, with 3 copies shown. From here shown and pooled copies add up to
    // 3: 1 + 2 at width 8, then 2 + 1 at width 16.
    const std::size_t children = area.VisualParent()->ChildCount();

    area.SetWidth(8);
    EXPECT_EQ(area.VisualCopies(), 1);
    EXPECT_EQ(area.PooledCopies(), 2);
    area.SetWidth(16);
    EXPECT_EQ(area.VisualCopies(), 2);
    EXPECT_EQ(area.PooledCopies(), 1);
    EXPECT_EQ(area.VisualParent()->ChildCount(), children) << "no copy is made while one is pooled";
    // Pooled copies stay children of the parent but inactive, so the loop passes over them and
    // checks the material of those on show.
    for (std::size_t i = 1; i < area.VisualParent()->ChildCount(); ++i)
    {
        const Platform::Transform& copy = area.VisualParent()->GetChild(i);
        if (copy.gameObject().ActiveSelf())
        {
            ASSERT_NE(copy.gameObject().GetComponent<Platform::Renderer>(), nullptr);
            EXPECT_EQ(copy.gameObject().GetComponent<Platform::Renderer>()->SharedMaterial(),
                      area.MaterialInstance())
                << "every copy shows the area's own material";
        }
    }
}

TEST_F(WindmillAreaTest, AWindmillFacingLeftMirrorsItsVisuals)
{
    struct Case
    {
        float angle;
        float signX;
        float z;
        float positionX;
    };
    // Width 8 makes one copy and so a scale of 0.5. At 180 degrees a child at x lands on 1 − 0.5x
    // in place of 0.5x: the shift by 1 makes up for the mirroring. At 90 degrees nothing is
    // mirrored yet.
    const Case cases[] = {{0.0f, 1.0f, 1.0f, 0.0f}, {90.0f, 1.0f, 1.0f, 0.0f}, {180.0f, -1.0f, -1.0f, 1.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.angle);
        UserLevelEditor::UserWindmillSave save;
        save.Angle = c.angle;
        save.Width = 8;
        const Windmill& windmill = Make(save);
        const Platform::Transform& parent = *windmill.Trigger()->VisualParent();
        EXPECT_FLOAT_EQ(parent.LocalScale().x, 0.5f * c.signX);
        EXPECT_FLOAT_EQ(parent.LocalScale().z, c.z);
        EXPECT_FLOAT_EQ(parent.LocalPosition().x, c.positionX);
    }
}

TEST_F(WindmillAreaTest, TheBlinkPulsesSixTimesOverTheWarning)
{
    struct Case
    {
        float t;
        float alpha;
    };
    // Each pulse lasts 1/6, rising in a straight line for 1/12 and falling for 1/12. So 1/24 is
    // halfway up at 0.5, 0.25 is the second peak, and 0.999 is 0.001 before the end, which leaves
    // 0.012.
    const Case cases[] = {{0.0f, 0.0f},          {1.0f / 24.0f, 0.5f}, {1.0f / 12.0f, 1.0f},
                          {1.0f / 8.0f, 0.5f},   {1.0f / 6.0f, 0.0f},  {0.25f, 1.0f},
                          {11.0f / 12.0f, 1.0f}, {0.999f, 0.012f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(WindmillTrigger::BlinkAlpha(c.t), c.alpha, 1e-3f);
    }
}

TEST_F(WindmillAreaTest, TheAreaHasAMaterialOfItsOwnThatStartsTransparent)
{
    UserLevelEditor::UserWindmillSave save;
    const Windmill& first = Make(save);
    const Windmill& second = Make(save);
    ASSERT_NE(first.Trigger()->MaterialInstance(), nullptr);
    EXPECT_NE(first.Trigger()->MaterialInstance(), second.Trigger()->MaterialInstance());
    EXPECT_EQ(first.Trigger()->Alpha(), 0.0f);
    // Showing the first area must leave the second at zero, which a shared material would not.
    first.Trigger()->SetAreaVisibility(true);
    EXPECT_EQ(first.Trigger()->Alpha(), 1.0f);
    EXPECT_TRUE(first.Trigger()->IsVisualShown());
    EXPECT_EQ(second.Trigger()->Alpha(), 0.0f);
}

} // namespace
} // namespace Vantrel::Engine::Testing
