#include "framework/tools/ComponentExtensions.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::Tools
{

void ComponentExtensions::SetActive(Platform::Component* component, bool value)
{
    if (component == nullptr || component->IsDestroyRequested())
    {
        return;
    }
    Platform::GameObject& object = component->gameObject();
    if (object.ActiveSelf() != value)
    {
        object.SetActive(value);
    }
}

} // namespace Vantrel::Tools
