/*
 * Destroys the whole game object on waking, not just this component.
 */
#include "framework/debugtools/DirectSceneLauncher.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::VTDebug
{

void DirectSceneLauncher::Awake()
{
    Platform::Object::Destroy(gameObject());
}

} // namespace Vantrel::VTDebug
