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

InGameConfigUI::InGameConfigUI(const InGameConfigUI& other)
    : Cloneable(other), Engine::IInGameConfigUI(), _configUIRoot(other._configUIRoot),
      _buttonSizeScaler(other._buttonSizeScaler)
{
}

void InGameConfigUI::OnCloned(const Platform::CloneMap& map)
{
    _configUIRoot = map.Map(_configUIRoot);
    _buttonSizeScaler = map.Map(_buttonSizeScaler);
}

void InGameConfigUI::Awake()
{
    if (Platform::Slider* slider = _buttonSizeScaler.Get())
    {
        slider->OnValueChanged().AddListener([](float) {});
        slider->SetValue(Engine::VTInputManager::FetchButtonSizeScale() * 0.5f);
    }
}

void InGameConfigUI::Start()
{
    Engine::VTInputManager& input = Input();
    input.RefreshInput();
    input.ResetInput();
    input.HideInput();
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
    return std::clamp(2.0f * sliderValue, 0.1f, 2.0f);
}

} // namespace Vantrel::UI
