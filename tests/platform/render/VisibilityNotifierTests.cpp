/*
 * Steps a real engine with one camera and one drawn object, and checks both the notifier's current
 * state and the history of reports it has sent. The callbacks append to a shared list, so a test
 * moves the object or switches a component, runs a frame, then compares. The change has to come
 * before the frame, as the checks read what that step worked out.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VisibilityNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

// A camera at the origin looking along +z and a drawn object whose visibility reports are recorded.
class VisibilityNotifierTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        object.AddComponent<MeshRenderer>();
        notifier.OnBecameVisible = [this] { reports.push_back("visible"); };
        notifier.OnBecameInvisible = [this] { reports.push_back("invisible"); };
    }

    void Frame() { engine.Step(1.0f / 60.0f); }

    // Members are initialised in declaration order, so the engine exists before the objects below
    // are created, and the object before its notifier.
    Engine engine;
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    GameObject& object = GameObject::Create("Drawn");
    VisibilityNotifier& notifier = object.AddComponent<VisibilityNotifier>();
    std::vector<std::string> reports;
};

TEST_F(VisibilityNotifierTest, ReportsOnlyChangesOfTheViewAsTheObjectMoves)
{
    struct Case
    {
        const char* name;
        Vector3 at;
        bool visible;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"still ahead", {1, 1, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"beside, far outside the view", {100, 0, 10}, false},
        {"its sphere reaching into the view's edge", {6.7f, 0, 10}, true},
        {"beyond the far plane", {0, 0, 2000}, false},
    };
    // Through the table this count runs 1, 1, 2, 2, 3, 4: a case that repeats the last state adds
    // no report.
    std::size_t expectedReports = 0;
    bool last = false;
    for (const Case& c : cases)
    {
        object.Transform().SetPosition(c.at);
        Frame();
        EXPECT_EQ(notifier.IsVisible(), c.visible) << c.name;
        if (expectedReports == 0 || c.visible != last)
        {
            ++expectedReports;
        }
        last = c.visible;
        // Fatal on a mismatch, because back() on an empty list is undefined.
        ASSERT_EQ(reports.size(), expectedReports) << c.name;
        EXPECT_EQ(reports.back(), c.visible ? "visible" : "invisible") << c.name;
    }
}

TEST_F(VisibilityNotifierTest, ADisabledRendererOrCameraHidesTheObject)
{
    object.Transform().SetPosition({0, 0, 10});
    Frame();
    ASSERT_TRUE(notifier.IsVisible());
    object.GetComponent<MeshRenderer>()->SetEnabled(false);
    Frame();
    EXPECT_FALSE(notifier.IsVisible());
    object.GetComponent<MeshRenderer>()->SetEnabled(true);
    Frame();
    EXPECT_TRUE(notifier.IsVisible());
    camera.SetEnabled(false);
    Frame();
    EXPECT_FALSE(notifier.IsVisible());
    // Comparing the whole history also catches a report sent twice, which the state checks alone
    // would let through.
    EXPECT_EQ(reports, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

} // namespace
} // namespace Vantrel::Platform
