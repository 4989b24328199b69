/*
 * Keeps the list of enabled mesh renderers: each adds itself on enabling and removes itself on
 * disabling, so the raw pointers must not outlive that pairing.
 */
#include "platform/render/gl/MeshRenderer.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{
std::vector<MeshRenderer*>& EnabledRenderers()
{
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
} // namespace

const std::vector<MeshRenderer*>& MeshRenderer::All()
{
    return EnabledRenderers();
}

void MeshRenderer::OnEnable()
{
    EnabledRenderers().push_back(this);
}

void MeshRenderer::OnDisable()
{
    std::erase(EnabledRenderers(), this);
}

} // namespace Vantrel::Platform
