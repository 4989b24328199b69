/*
 * Compares the type index of the observer's top screen with that of the target class, so a
 * subclass of the target does not match.
 */
#include "tutorial/conditions/UIDepthCondition.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::Engine::Tutorial
{

void UIDepthCondition::CheckCondition(UIDepthChangeObserver& observer)
{
    const auto& top = observer.CurrentOpenedUI();
    const Tools::SystemType* wanted = _targetUIClass.Type();
    const Tools::SystemType* shown = top != nullptr ? top->UIClassType.Type() : nullptr;
    // A null object, like an inactive one, counts as not shown.
    const Platform::GameObject* object = top != nullptr ? top->UIObject.Get() : nullptr;
    SetComplete(wanted != nullptr && shown != nullptr && shown->Index() == wanted->Index() &&
                object != nullptr && object->ActiveInHierarchy());
}

} // namespace Vantrel::Engine::Tutorial
