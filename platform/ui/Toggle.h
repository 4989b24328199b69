#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ISubmitHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Vantrel::Platform
{

class Graphic;
class ToggleGroup;

// An on/off control. A click (or submit) flips it while it is active and interactable; its graphic (the
// check mark) shows while it is on. In a group at most one toggle is on, and exactly one unless the group
// allows switching all off. SetIsOnWithoutNotify changes the state without raising the value-changed event.
class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler, public ISubmitHandler
{
public:
    enum class ToggleTransition
    {
        None = 0,
        Fade = 1,
    };

    Toggle() = default;
    Toggle(const Toggle& other);
    ~Toggle() override;

    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged(new value) when the value changes.
    void SetIsOn(bool value) { Set(value, true); }
    // The same, silently.
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    VANTREL_SETTER_FIELD(Toggle, "isOn", SetIsOnWithoutNotify);

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    VANTREL_SETTER_FIELD(Toggle, "graphic", SetGraphic);
    ToggleTransition GetToggleTransition() const { return _toggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { _toggleTransition = transition; }
    VANTREL_SETTER_FIELD(Toggle, "toggleTransition", SetToggleTransition);

    UIEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool sendCallback);
    void InternalToggle();
    void PlayEffect(bool instant);
    void JoinGroup(ToggleGroup* group, bool notify);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    // The group this toggle is registered with (set while enabled).
    ToggleGroup* _registeredGroup = nullptr;
    Ref<Graphic> _graphic;
    ToggleTransition _toggleTransition = ToggleTransition::Fade;
    UIEvent<bool> _onValueChanged;
};

} // namespace Vantrel::Platform
