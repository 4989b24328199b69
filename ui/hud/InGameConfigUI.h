#pragma once

#include "match/core/ui/hud/IInGameConfigUI.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

#include <utility>
#include <vector>

namespace Vantrel::UI
{

// The control-layout panel: its controls choose one of the five control sets, reset the layout buttons to
// the set's defaults and save the layout, all through the input settings manager, which finds the panel's
// copies of the sets below its object. At its first frame on screen (it waits hidden in the match until the
// settings dialog opens it) it applies the saved layout, puts every layout button back to its default place
// and scale and hides the play controls while it is up. Its slider stands for the button size (a value v for
// the scale 2v) and starts at the saved one; moving it applies nothing. The settings dialog of a match opens
// it; its buttons (one per control set, reset, save and close) are wired to those operations when it wakes,
// and its close button brings the play controls of the chosen set back.
class InGameConfigUI final : public Platform::Cloneable<InGameConfigUI>, public Engine::IInGameConfigUI
{
public:
    InGameConfigUI() = default;
    InGameConfigUI(const InGameConfigUI& other);

    Platform::Transform& ScreenTransform() override { return transform(); }

    void ShowConfigUI();
    void HideConfigUI();
    void SetInputTypeSixButtons();
    void SetInputTypeJoystickAutorun();
    void SetInputTypeJoystick();
    void SetInputTypeTouch();
    void SetInputTypeDirectionButton();
    void ResetToDefault();
    void Save();
    void SliderValueChanged() {}
    // The button scale a slider value stands for: twice the value, within 0.1 and 2.
    static float SliderValueToScale(float sliderValue);

    const Platform::Slider* ButtonSizeScaler() const { return _buttonSizeScaler.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Ref<Platform::GameObject> _configUIRoot;
    VANTREL_FIELD_NAMED(InGameConfigUI, _configUIRoot, "configUIRoot");
    Platform::Ref<Platform::Slider> _buttonSizeScaler;
    VANTREL_FIELD_NAMED(InGameConfigUI, _buttonSizeScaler, "buttonSizeScaler");
    Platform::Ref<Platform::Button> _btnSixButtons;
    VANTREL_FIELD(InGameConfigUI, _btnSixButtons);
    Platform::Ref<Platform::Button> _btnJoystickAutorun;
    VANTREL_FIELD(InGameConfigUI, _btnJoystickAutorun);
    Platform::Ref<Platform::Button> _btnJoystick;
    VANTREL_FIELD(InGameConfigUI, _btnJoystick);
    Platform::Ref<Platform::Button> _btnTouch;
    VANTREL_FIELD(InGameConfigUI, _btnTouch);
    Platform::Ref<Platform::Button> _btnDirectionButtons;
    VANTREL_FIELD(InGameConfigUI, _btnDirectionButtons);
    Platform::Ref<Platform::Button> _btnResetToDefault;
    VANTREL_FIELD(InGameConfigUI, _btnResetToDefault);
    Platform::Ref<Platform::Button> _btnSave;
    VANTREL_FIELD(InGameConfigUI, _btnSave);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(InGameConfigUI, _btnClose);

    bool _firstFrameDone = false;

    void CloseAndShowControls();
    // Each button with the operation it runs.
    std::vector<std::pair<Platform::Ref<Platform::Button>*, void (InGameConfigUI::*)()>> Bindings();
};

} // namespace Vantrel::UI
