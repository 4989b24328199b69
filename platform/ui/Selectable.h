#pragma once

#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IDeselectHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/ISelectHandler.h"
#include "platform/ui/SpriteState.h"
#include "platform/ui/UIBehaviour.h"

#include <vector>

namespace Vantrel::Platform
{

class Graphic;
class Image;

// Base of the controls: whether it can be used (its own flag and the canvas groups above it), its state
// (normal, highlighted while the pointer is over it, pressed while a pointer holds it, selected, disabled)
// and the transition that shows the state on its target graphic. A press selects the control.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler
{
public:
    enum class Transition
    {
        None = 0,
        ColorTint = 1,
        SpriteSwap = 2,
        // Left to an animator on the object (driven by the game; the control only reports its state).
        Animation = 3,
    };
    enum class SelectionState
    {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4,
    };

    ~Selectable() override;

    bool Interactable() const { return _interactable; }
    // Turning a selected control off deselects it.
    void SetInteractable(bool value);
    VANTREL_SETTER_FIELD(Selectable, "interactable", SetInteractable);
    // Its own flag and every canvas group above allow use.
    bool IsInteractable() const;

    Platform::Selectable::Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    VANTREL_SETTER_FIELD(Selectable, "transition", SetTransition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    const Platform::SpriteState& GetSpriteState() const { return _spriteState; }
    void SetSpriteState(const Platform::SpriteState& state);
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    VANTREL_SETTER_FIELD(Selectable, "targetGraphic", SetTargetGraphic);
    // The target graphic when it is an image.
    Image* GetImage() const;

    SelectionState CurrentSelectionState() const;
    // Makes this the event system's selected object.
    void Select();

    // Enabled controls.
    static const std::vector<Selectable*>& AllSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    // The target graphic defaults to the graphic on the control's own object.
    Selectable();
    Selectable(const Selectable& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

    bool IsPointerDown() const { return _pointerDown; }
    bool IsPointerInside() const { return _pointerInside; }
    bool HasSelection() const { return _hasSelection; }
    // Shows the current state.
    void EvaluateAndTransition(bool instant = false);
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    Platform::SpriteState _spriteState;
    Ref<Graphic> _targetGraphic;
    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _hasSelection = false;
};

} // namespace Vantrel::Platform
