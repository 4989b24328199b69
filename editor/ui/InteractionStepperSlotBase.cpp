/*
 * Ties a row's add and subtract buttons to the handlers a derived class supplies, and unties them
 * when the row is destroyed.
 */
#include "editor/ui/InteractionStepperSlotBase.h"

namespace Vantrel::Engine::UserLevelEditor
{

// Listener ids and _wired are not copied, so a copy starts unwired and registers handlers of its
// own in Awake.
InteractionStepperSlotBase::InteractionStepperSlotBase(const InteractionStepperSlotBase& other)
    : InteractionDetailSlotBase(other), _btnAdd(other._btnAdd), _btnSubtract(other._btnSubtract)
{
}

void InteractionStepperSlotBase::Awake()
{
    if (Platform::Button* add = _btnAdd.Get())
    {
        _addListener = add->OnClick().AddListener([this] { OnAddClicked(); });
    }
    if (Platform::Button* subtract = _btnSubtract.Get())
    {
        _subtractListener = subtract->OnClick().AddListener([this] { OnSubtractClicked(); });
    }
    _wired = true;
}

void InteractionStepperSlotBase::OnDestroy()
{
    // Without a finished Awake the ids name no registered listener.
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* add = _btnAdd.Get())
    {
        add->OnClick().RemoveListener(_addListener);
    }
    if (Platform::Button* subtract = _btnSubtract.Get())
    {
        subtract->OnClick().RemoveListener(_subtractListener);
    }
    _wired = false;
}

} // namespace Vantrel::Engine::UserLevelEditor
