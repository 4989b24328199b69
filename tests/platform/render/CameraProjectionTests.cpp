/*
 * Checks CameraProjection, which projects a camera's view onto a screen size given by the caller,
 * against the camera's own projection onto the current Display. The fixture supplies an engine and
 * a camera; each test places the camera first and then builds the projection from it. Results are
 * compared in pixels from the bottom-left corner, with z as the distance in front of the camera.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraProjection.h"
#include "platform/render/Display.h"

#include "tests/platform/render/ExpectNearVector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vantrel::Platform
{
namespace
{

using Testing::ExpectNear;

class CameraProjectionTest : public ::testing::Test
{
protected:
    // The engine is declared first because the members below create their object inside it, and
    // members are initialised in order of declaration.
    Engine engine;
    GameObject& object = GameObject::Create("Main Camera");
    Camera& camera = object.AddComponent<Camera>();
};

TEST_F(CameraProjectionTest, AReferenceScreenProjectsAsAWindowOfThatSize)
{
    object.Transform().SetPosition({3, 2, -20});
    const Vector3 points[] = {{0, 0, 0}, {10, -4, 0}, {-7, 6, 5}};
    CameraProjection reference(camera, {1920, 1080});
    {
        // A window of the same size, through the camera's own projection.
        Display display{1920, 1080};
        for (const Vector3& point : points)
        {
            ExpectNear(reference.WorldToScreenPoint(point), camera.WorldToScreenPoint(point));
            ExpectNear(reference.WorldToViewportPoint(point), camera.WorldToViewportPoint(point), 1e-5f);
        }
    }
    {
        // Another window changes the camera's projection, not the reference's.
        Display display{800, 800};
        // The point lies 7 to the right at distance 20. With a 60 degree view that gives x of
        // about 1287 on 1920 x 1080 but about 643 on 800 x 800, far more than the margin of 1.
        EXPECT_GT(
            std::abs(camera.WorldToScreenPoint(points[1]).x - reference.WorldToScreenPoint(points[1]).x),
            1.0f);
    }
}

TEST_F(CameraProjectionTest, ScreenPointsGoBackToTheirWorldPoints)
{
    object.Transform().SetPosition({0, 0, -10});
    object.Transform().SetRotation(Quaternion::Euler(0, 20, 0));
    const CameraProjection projection(camera, {1920, 1080});
    ExpectNear(projection.WorldToScreenPoint(projection.ScreenToWorldPoint({100, 900, 12})), {100, 900, 12});
    // The centre of a 60 degree view, and its top edge.
    object.Transform().SetRotation(Quaternion::Identity());
    // Built anew after the rotation, so the checks below use the straight view.
    const CameraProjection straight(camera, {1920, 1080});
    ExpectNear(straight.WorldToScreenPoint({0, 0, 0}), {960, 540, 10});
    const float top = std::tan(30.0f * Mathf::Deg2Rad) * 10.0f;
    ExpectNear(straight.WorldToScreenPoint({0, top, 0}), {960, 1080, 10});
}

TEST_F(CameraProjectionTest, OrthographicUsesTheReferenceAspect)
{
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);
    const CameraProjection projection(camera, {1920, 1080});
    // Size 5 is half the height, and half the width is 5 * 16 / 9, about 8.89, so this point is
    // the top-right corner.
    ExpectNear(projection.WorldToScreenPoint({5.0f * 16.0f / 9.0f, 5, 3}), {1920, 1080, 3});
}

} // namespace
} // namespace Vantrel::Platform
