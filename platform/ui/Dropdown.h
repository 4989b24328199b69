#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ICancelHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ISubmitHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Vantrel::Platform
{

class GameObject;
class RectTransform;
class Text;

// A drop-down list of text options. Its caption shows the chosen option. A click (or submit) while it is
// active and interactable shows the list: a copy of the (inactive) template, one item per option copied from
// the template's toggle, the chosen one on, above a screen-wide blocker on the root canvas. Choosing an item
// sets the value and hides the list; a click on the blocker, cancel, or disabling the control hides it
// without a change. The value stays within the options (0 while there are none).
// SetValueWithoutNotify changes the value without raising the value-changed event.
class Dropdown : public Cloneable<Dropdown, Selectable>,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler
{
public:
    Dropdown() = default;
    Dropdown(const Dropdown& other);
    ~Dropdown() override;

    int Value() const { return _value; }
    // Raises OnValueChanged(new value) when the (clamped) value changes.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // A described value may come before the options it indexes: kept (silently) until the options clamp it.
    void SetStoredValue(int value);
    VANTREL_SETTER_FIELD(Dropdown, "value", SetStoredValue);

    const std::vector<std::string>& Options() const { return _options; }
    // Replaces the options; the value is clamped silently and the caption refreshed.
    void SetOptions(std::vector<std::string> options);
    VANTREL_SETTER_FIELD(Dropdown, "options", SetOptions);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();

    Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* text);
    VANTREL_SETTER_FIELD(Dropdown, "captionText", SetCaptionText);
    // The item's label inside the template (the first text under the template's toggle when unset).
    Text* ItemText() const { return _itemText.Get(); }
    void SetItemText(Text* text) { _itemText = Ref<Text>(text); }
    VANTREL_SETTER_FIELD(Dropdown, "itemText", SetItemText);
    RectTransform* Template() const { return _template.Get(); }
    // The template is kept hidden.
    void SetTemplate(RectTransform* rect);
    VANTREL_SETTER_FIELD(Dropdown, "template", SetTemplate);

    UIEvent<int>& OnValueChanged() { return _onValueChanged; }

    bool IsExpanded() const { return _list.Get() != nullptr; }
    // The shown list (null while hidden).
    GameObject* ShownList() const { return _list.Get(); }
    // Shows the caption of the current value.
    void RefreshShownValue();
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(int value, bool sendCallback);
    int Clamped(int value) const;
    void OnItemChosen(int index);
    GameObject& CreateBlocker(Transform& canvasRoot);

    int _value = 0;
    std::vector<std::string> _options;
    Ref<Text> _captionText;
    Ref<Text> _itemText;
    Ref<RectTransform> _template;
    UIEvent<int> _onValueChanged;
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
};

} // namespace Vantrel::Platform
