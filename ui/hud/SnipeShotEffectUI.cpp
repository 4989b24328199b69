/*
 * Activates the effect, then places it once; it does not follow the place if the camera moves.
 */
#include "ui/hud/SnipeShotEffectUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Vantrel::UI
{

void SnipeShotEffectUI::Show(const Platform::Vector3& position)
{
    gameObject().SetActive(true);
    transform().SetPosition(GetScreenPosition(position));
}

} // namespace Vantrel::UI
