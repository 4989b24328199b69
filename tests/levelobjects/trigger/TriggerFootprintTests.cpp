// A trigger's rectangle stretched over its cells: moved to keep its own cell at the lower left and scaled to
// its size, for every size a record may hold, the extreme ones without an overflow.

#include "levelobjects/trigger/TriggerFootprint.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Vantrel::Engine::LevelObjects
{
namespace
{

TEST(TriggerFootprint, MovesTheRectangleOverItsCellsAndScalesItToThemForEverySize)
{
    Platform::Engine engine;
    const struct
    {
        int width;
        int height;
        Platform::Vector3 offset;
    } cases[] = {
        {1, 1, {0.0f, 0.0f, 0.0f}},
        {2, 3, {0.5f, 1.0f, 0.0f}},
        {0, 0, {-0.5f, -0.5f, 0.0f}},
        {INT32_MIN, INT32_MAX, {-1073741824.5f, 1073741823.0f, 0.0f}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Platform::GameObject& area = Platform::GameObject::Create("Area");
        area.transform().SetPosition(Platform::Vector3(4.0f, 2.0f, 0.0f));
        TriggerFootprint::Apply(area.transform(), c.width, c.height);
        EXPECT_EQ(area.transform().Position(), Platform::Vector3(4.0f, 2.0f, 0.0f) + c.offset);
        EXPECT_EQ(area.transform().LocalScale(),
                  Platform::Vector3(static_cast<float>(c.width), static_cast<float>(c.height), 1.0f));
    }
}

} // namespace
} // namespace Vantrel::Engine::LevelObjects
