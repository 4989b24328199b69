#include "levelobjects/trigger/TriggerFootprint.h"

#include "platform/engine/Transform.h"

namespace Vantrel::Engine::LevelObjects
{

void TriggerFootprint::Apply(Platform::Transform& area, int width, int height)
{
    const float dx = static_cast<float>(width - 1) / 2.0f;
    const float dy = static_cast<float>(height - 1) / 2.0f;
    area.SetPosition(area.Position() + Platform::Vector3(dx, dy, 0.0f));
    area.SetLocalScale(Platform::Vector3(static_cast<float>(width), static_cast<float>(height), 1.0f));
}

} // namespace Vantrel::Engine::LevelObjects
