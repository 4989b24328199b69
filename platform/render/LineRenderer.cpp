#include "platform/render/LineRenderer.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{
std::vector<LineRenderer*>& EnabledRenderers()
{
    static std::vector<LineRenderer*> renderers;
    return renderers;
}
} // namespace

const std::vector<LineRenderer*>& LineRenderer::All()
{
    return EnabledRenderers();
}

std::vector<Vector3> LineRenderer::WorldPositions() const
{
    if (_useWorldSpace)
    {
        return _positions;
    }
    std::vector<Vector3> world;
    world.reserve(_positions.size());
    for (const Vector3& point : _positions)
    {
        world.push_back(transform().TransformPoint(point));
    }
    return world;
}

void LineRenderer::OnEnable()
{
    EnabledRenderers().push_back(this);
}

void LineRenderer::OnDisable()
{
    std::erase(EnabledRenderers(), this);
}

} // namespace Vantrel::Platform
