/*
 * Keeps the list of enabled sprite renderers in enabling order; OnEnable adds the object's address
 * and OnDisable erases it, so All shows only those currently enabled.
 */
#include "platform/render/gl/SpriteRenderer.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{
std::vector<SpriteRenderer*>& EnabledRenderers()
{
    static std::vector<SpriteRenderer*> renderers;
    return renderers;
}
} // namespace

const std::vector<SpriteRenderer*>& SpriteRenderer::All()
{
    return EnabledRenderers();
}

void SpriteRenderer::OnEnable()
{
    EnabledRenderers().push_back(this);
}

void SpriteRenderer::OnDisable()
{
    std::erase(EnabledRenderers(), this);
}

} // namespace Vantrel::Platform
