#pragma once

#include "editor/ui/InteractionDetailSlotBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEvent.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A property row stepped by an add and a subtract button, which it binds to its handlers when created.
class InteractionStepperSlotBase : public InteractionDetailSlotBase
{
public:
    virtual void OnAddClicked() = 0;
    virtual void OnSubtractClicked() = 0;

protected:
    InteractionStepperSlotBase() = default;
    InteractionStepperSlotBase(const InteractionStepperSlotBase& other);

    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Button> _btnAdd;
    VANTREL_FIELD(InteractionStepperSlotBase, _btnAdd);
    Platform::Ref<Platform::Button> _btnSubtract;
    VANTREL_FIELD(InteractionStepperSlotBase, _btnSubtract);

    bool _wired = false;
    Platform::UIEvent<>::ListenerId _addListener{};
    Platform::UIEvent<>::ListenerId _subtractListener{};
};

} // namespace Vantrel::Engine::UserLevelEditor
