/*
 * Drives the control-layout panel by passing its button presses on to the input manager singleton,
 * which does the actual work on the control sets. Bindings is the one table of buttons and
 * operations; cloning, waking and destruction each walk it, so a button added there is remapped,
 * wired and unwired together. Update does its work once, in the first frame that finds the panel's
 * root shown, and returns at once after that.
 */
#include "ui/hud/InGameConfigUI.h"

#include "hero/layouts/VTInputManager.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace Vantrel::UI
{

namespace
{
Engine::VTInputManager& Input()
{
    return Platform::PersistentSingleton<Engine::VTInputManager>::Instance();
}
} // namespace

// The first-frame flag is not copied, so a clone runs its own first-frame pass.
InGameConfigUI::InGameConfigUI(const InGameConfigUI& other)
    : Cloneable(other), Engine::IInGameConfigUI(), _configUIRoot(other._configUIRoot),
      _buttonSizeScaler(other._buttonSizeScaler), _btnSixButtons(other._btnSixButtons),
      _btnJoystickAutorun(other._btnJoystickAutorun), _btnJoystick(other._btnJoystick),
      _btnTouch(other._btnTouch), _btnDirectionButtons(other._btnDirectionButtons),
      _btnResetToDefault(other._btnResetToDefault), _btnSave(other._btnSave), _btnClose(other._btnClose)
{
}

// Gives pointers to this object's own button references, so that OnCloned can overwrite them in
// place; the list must not outlive the panel.
std::vector<std::pair<Platform::Ref<Platform::Button>*, void (InGameConfigUI::*)()>>
InGameConfigUI::Bindings()
{
    return {{&_btnSixButtons, &InGameConfigUI::SetInputTypeSixButtons},
            {&_btnJoystickAutorun, &InGameConfigUI::SetInputTypeJoystickAutorun},
            {&_btnJoystick, &InGameConfigUI::SetInputTypeJoystick},
            {&_btnTouch, &InGameConfigUI::SetInputTypeTouch},
            {&_btnDirectionButtons, &InGameConfigUI::SetInputTypeDirectionButton},
            {&_btnResetToDefault, &InGameConfigUI::ResetToDefault},
            {&_btnSave, &InGameConfigUI::Save},
            {&_btnClose, &InGameConfigUI::CloseAndShowControls}};
}

void InGameConfigUI::OnCloned(const Platform::CloneMap& map)
{
    _configUIRoot = map.Map(_configUIRoot);
    _buttonSizeScaler = map.Map(_buttonSizeScaler);
    for (const auto& [button, operation] : Bindings())
    {
        (void)operation;
        *button = map.Map(*button);
    }
}

void InGameConfigUI::Awake()
{
    if (Platform::Slider* slider = _buttonSizeScaler.Get())
    {
        slider->OnValueChanged().AddListener([](float) {});
        // The slider holds half the scale: a saved scale of 1.5 puts it at 0.75.
        slider->SetValue(Engine::VTInputManager::FetchButtonSizeScale() * 0.5f);
    }
    for (const auto& [button, operation] : Bindings())
    {
        if (Platform::Button* control = button->Get())
        {
            // The operation is copied into the listener because the list from Bindings is gone
            // once the loop ends.
            control->OnClick().AddListener([this, operation = operation] { (this->*operation)(); });
        }
    }
}

void InGameConfigUI::OnDestroy()
{
    for (const auto& [button, operation] : Bindings())
    {
        (void)operation;
        if (Platform::Button* control = button->Get())
        {
            // The listeners hold a bare pointer to this panel, so they must go with it; listeners
            // added to these buttons elsewhere go too.
            control->OnClick().RemoveAllListeners();
        }
    }
}

void InGameConfigUI::Update()
{
    if (_firstFrameDone)
    {
        return;
    }
    // A hidden root postpones the pass to a later frame, while a missing root counts as shown.
    if (const Platform::GameObject* root = _configUIRoot.Get(); root != nullptr && !root->ActiveSelf())
    {
        return;
    }
    _firstFrameDone = true;
    Engine::VTInputManager& input = Input();
    // The reset follows the refresh, so the defaults are what remains on the panel.
    input.RefreshInput();
    input.ResetInput();
    input.HideInput();
}

void InGameConfigUI::CloseAndShowControls()
{
    HideConfigUI();
    Input().ShowInput();
}

void InGameConfigUI::ShowConfigUI()
{
    if (Platform::GameObject* root = _configUIRoot.Get())
    {
        root->SetActive(true);
    }
}

void InGameConfigUI::HideConfigUI()
{
    if (Platform::GameObject* root = _configUIRoot.Get())
    {
        root->SetActive(false);
    }
}

void InGameConfigUI::SetInputTypeSixButtons()
{
    Input().SetInputType(Engine::VTInputManager::VTInputType::SIX_BUTTONS);
}

void InGameConfigUI::SetInputTypeJoystickAutorun()
{
    Input().SetInputType(Engine::VTInputManager::VTInputType::JOYSTICK_AUTORUN);
}

void InGameConfigUI::SetInputTypeJoystick()
{
    Input().SetInputType(Engine::VTInputManager::VTInputType::JOYSTICK);
}

void InGameConfigUI::SetInputTypeTouch()
{
    Input().SetInputType(Engine::VTInputManager::VTInputType::TOUCH);
}

void InGameConfigUI::SetInputTypeDirectionButton()
{
    Input().SetInputType(Engine::VTInputManager::VTInputType::DIRECTION_BUTTONS);
}

void InGameConfigUI::ResetToDefault()
{
    Input().ResetInput();
}

void InGameConfigUI::Save()
{
    Input().Save();
}

float InGameConfigUI::SliderValueToScale(float sliderValue)
{
    // A slider at 0.02 would give 0.04 and is raised to 0.1; one at 0.6 gives 1.2.
    return std::clamp(2.0f * sliderValue, 0.1f, 2.0f);
}

} // namespace Vantrel::UI
