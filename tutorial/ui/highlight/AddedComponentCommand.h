#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "tutorial/ui/highlight/IHighlightCommand.h"

namespace Vantrel::UI::Tutorial
{

// Gives an element that lacks one a component of type T for the highlight, and removes it on detach.
template <class T> class AddedComponentCommand final : public IHighlightCommand
{
public:
    bool IsAttachable(Platform::GameObject& element) const override
    {
        return element.GetComponent<T>() == nullptr;
    }
    void Attach(Platform::GameObject& element) override { _attachedComponent = &element.AddComponent<T>(); }
    void Detach() override
    {
        if (T* added = _attachedComponent.Get())
        {
            Platform::Object::Destroy(added);
        }
        _attachedComponent = nullptr;
    }

private:
    Platform::Ref<T> _attachedComponent;
};

} // namespace Vantrel::UI::Tutorial
