/*
 * Turns pointer and selection events into one visual state and shows it on a target graphic as a
 * colour fade or a sprite swap. The event handlers only record flags and then call
 * EvaluateAndTransition, which derives the state afresh and passes it to DoStateTransition.
 * Selection itself belongs to the EventSystem; _hasSelection mirrors it through OnSelect and
 * OnDeselect. Enabled objects are also kept in a shared list of raw pointers, which OnEnable fills
 * and OnDisable and the destructor clear.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{
std::vector<Selectable*>& EnabledSelectables()
{
    static std::vector<Selectable*> selectables;
    return selectables;
}
} // namespace

// When the object has a rect transform, the graphic registered there becomes the default target.
Selectable::Selectable()
{
    if (RectTransform* rect = GetRectTransform())
    {
        _targetGraphic = Ref<Graphic>(rect->Parts().graphic);
    }
}

// The pointer and selection flags are not copied, and the copy is not added to the enabled list;
// that waits for its own OnEnable.
Selectable::Selectable(const Selectable& other)
    : IEventSystemHandler(other), UIBehaviour(other), IPointerDownHandler(other), IPointerUpHandler(other),
      IPointerEnterHandler(other), IPointerExitHandler(other), ISelectHandler(other), IDeselectHandler(other),
      _interactable(other._interactable), _transition(other._transition), _colors(other._colors),
      _spriteState(other._spriteState), _targetGraphic(other._targetGraphic)
{
}

// Covers an object destroyed without a preceding OnDisable, which would leave a dangling pointer
// in the list. Erasing an absent entry does nothing.
Selectable::~Selectable()
{
    std::erase(EnabledSelectables(), this);
}

// This is the live list, not a snapshot. Enabling or disabling a selectable while iterating over
// it invalidates the iterators.
const std::vector<Selectable*>& Selectable::AllSelectables()
{
    return EnabledSelectables();
}

void Selectable::OnCloned(const CloneMap& map)
{
    _targetGraphic = map.Map(_targetGraphic);
}

void Selectable::SetInteractable(bool value)
{
    if (_interactable == value)
    {
        return;
    }
    // The flag changes before the deselection, so any state evaluated while the selection is being
    // cleared is already Disabled.
    _interactable = value;
    if (!value)
    {
        if (EventSystem* system = EventSystem::Current();
            system != nullptr && system->CurrentSelectedGameObject() == &gameObject())
        {
            system->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const
{
    return _interactable && CanvasGroup::AllowsInteraction(GetRectTransform());
}

void Selectable::SetTransition(Transition transition)
{
    _transition = transition;
    // Changes to the look are applied without a fade, here and in the setters below.
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors)
{
    _colors = colors;
    EvaluateAndTransition(true);
}

void Selectable::SetSpriteState(const Platform::SpriteState& state)
{
    _spriteState = state;
    EvaluateAndTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    _targetGraphic = Ref<Graphic>(graphic);
    EvaluateAndTransition(true);
}

// Null when there is no target or when the target is some other kind of graphic.
Image* Selectable::GetImage() const
{
    return dynamic_cast<Image*>(_targetGraphic.Get());
}

// The order of the tests is the priority. A selected object under the pointer is Selected, not
// Highlighted, and one that is not interactable is Disabled even while pressed.
Selectable::SelectionState Selectable::CurrentSelectionState() const
{
    if (!IsInteractable())
    {
        return SelectionState::Disabled;
    }
    if (_pointerDown)
    {
        return SelectionState::Pressed;
    }
    if (_hasSelection)
    {
        return SelectionState::Selected;
    }
    if (_pointerInside)
    {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::Select()
{
    EventSystem* system = EventSystem::Current();
    // A request made while the EventSystem is already changing the selection is dropped, not
    // queued.
    if (system == nullptr || system->AlreadySelecting())
    {
        return;
    }
    system->SetSelectedGameObject(&gameObject());
}

void Selectable::EvaluateAndTransition(bool instant)
{
    // Flags changed while inactive have no visible effect until OnEnable evaluates them.
    if (!IsActive())
    {
        return;
    }
    DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    Graphic* target = _targetGraphic.Get();
    switch (_transition)
    {
    case Transition::ColorTint:
    {
        if (target == nullptr)
        {
            return;
        }
        Color tint = _colors.normalColor;
        switch (state)
        {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            tint = _colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = _colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = _colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = _colors.disabledColor;
            break;
        }
        target->CrossFadeColor(tint * _colors.colorMultiplier, instant ? 0.0f : _colors.fadeDuration, true,
                               true);
        break;
    }
    case Transition::SpriteSwap:
    {
        Image* image = GetImage();
        if (image == nullptr)
        {
            return;
        }
        // Stays null for Normal and for a state with no sprite set, so the override is then set to
        // null. A swap has no fade, so `instant` plays no part in it.
        std::shared_ptr<Sprite> sprite;
        switch (state)
        {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            sprite = _spriteState.highlightedSprite;
            break;
        case SelectionState::Pressed:
            sprite = _spriteState.pressedSprite;
            break;
        case SelectionState::Selected:
            sprite = _spriteState.selectedSprite;
            break;
        case SelectionState::Disabled:
            sprite = _spriteState.disabledSprite;
            break;
        }
        image->SetOverrideSprite(sprite);
        break;
    }
    case Transition::None:
    case Transition::Animation:
        break;
    }
}

void Selectable::OnEnable()
{
    EnabledSelectables().push_back(this);
    if (EventSystem* system = EventSystem::Current();
        system != nullptr && system->CurrentSelectedGameObject() == &gameObject())
    {
        // The object may have become the selected one while it was disabled, so the flag is read
        // from the EventSystem here.
        _hasSelection = true;
    }
    _pointerDown = false;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable()
{
    std::erase(EnabledSelectables(), this);
    _pointerDown = false;
    _pointerInside = false;
    _hasSelection = false;
    // Called directly because EvaluateAndTransition does nothing for an inactive object and could
    // pick Disabled. The graphic is left in its Normal look, whatever the interactable flag says.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.Button() != PointerEventData::InputButton::Left)
    {
        return;
    }
    if (IsInteractable())
    {
        if (EventSystem* system = eventData.CurrentEventSystem();
            system != nullptr && !system->AlreadySelecting())
        {
            system->SetSelectedGameObject(&gameObject(), &eventData);
        }
    }
    // Recorded even when the object is not interactable: it still shows Disabled, but becomes
    // Pressed if it turns interactable while the button is held.
    _pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.Button() != PointerEventData::InputButton::Left)
    {
        return;
    }
    _pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData& eventData)
{
    (void)eventData;
    _pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData& eventData)
{
    (void)eventData;
    // _pointerDown is left alone, so an object stays Pressed when the pointer is dragged off it,
    // until OnPointerUp.
    _pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData& eventData)
{
    (void)eventData;
    _hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData& eventData)
{
    (void)eventData;
    _hasSelection = false;
    EvaluateAndTransition();
}

} // namespace Vantrel::Platform
