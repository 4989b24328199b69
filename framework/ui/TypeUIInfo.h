#pragma once

#include "framework/tools/ClassTypeReference.h"
#include "framework/ui/IBaseUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <typeindex>

namespace Vantrel::Core
{

// The registry entry of one screen object. Each screen object has exactly one entry for its life; the
// registry, the open stack and the screen cache share the same entry (held by shared pointer) and compare
// entries by identity.
class TypeUIInfo
{
public:
    TypeUIInfo(const Tools::SystemType& type, Platform::GameObject* uiObject, IBaseUI* baseUI)
        : UIClassType(type), UIObject(uiObject), BaseUI(baseUI)
    {
    }

    // The screen component's run-time class.
    Tools::ClassTypeReference UIClassType;
    // The screen object.
    Platform::Ref<Platform::GameObject> UIObject;
    // The screen's component; empty for an entry placed in a scene, filled from the object on first use.
    Platform::Ref<IBaseUI> BaseUI;

    // The class's identity (typeid(void) when the reference holds none).
    std::type_index ClassIndex() const
    {
        const Tools::SystemType* type = UIClassType.Type();
        return type != nullptr ? type->Index() : std::type_index(typeid(void));
    }
    // BaseUI, filled from the object's IBaseUI component when empty; null when there is none.
    IBaseUI* Screen()
    {
        if (!BaseUI)
        {
            if (Platform::GameObject* object = UIObject.Get())
            {
                BaseUI = Platform::Ref<IBaseUI>(object->GetComponent<IBaseUI>());
            }
        }
        return BaseUI.Get();
    }
};

} // namespace Vantrel::Core
