#include "levelobjects/trigger/TriggerFootprint.h"

#include "platform/engine/Transform.h"

#include <cstdint>

namespace Vantrel::Engine::LevelObjects
{

void TriggerFootprint::Apply(Platform::Transform& area, int width, int height)
{
    // In 64 bits: a width of INT32_MIN has no int one less.
    const float dx = static_cast<float>(static_cast<std::int64_t>(width) - 1) / 2.0f;
    const float dy = static_cast<float>(static_cast<std::int64_t>(height) - 1) / 2.0f;
    area.SetPosition(area.Position() + Platform::Vector3(dx, dy, 0.0f));
    area.SetLocalScale(Platform::Vector3(static_cast<float>(width), static_cast<float>(height), 1.0f));
}

} // namespace Vantrel::Engine::LevelObjects
