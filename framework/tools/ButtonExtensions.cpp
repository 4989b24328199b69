#include "framework/tools/ButtonExtensions.h"

#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Vantrel::Tools
{
namespace
{
bool IsLive(const Platform::Object* control)
{
    return control != nullptr && !control->IsDestroyRequested();
}
} // namespace

void ButtonExtensions::AddListener(Platform::Button* button, std::function<void()> act)
{
    if (IsLive(button) && act)
    {
        button->OnClick().AddListener(std::move(act));
    }
}

void ButtonExtensions::AddListener(Platform::Toggle* toggle, std::function<void(bool)> act)
{
    if (IsLive(toggle) && act)
    {
        toggle->OnValueChanged().AddListener(std::move(act));
    }
}

void ButtonExtensions::AddListener(const std::vector<Platform::Toggle*>* toggles,
                                   const std::function<void(bool)>& act)
{
    if (toggles == nullptr || !act)
    {
        return;
    }
    for (Platform::Toggle* toggle : *toggles)
    {
        AddListener(toggle, act);
    }
}

void ButtonExtensions::AddListener(Platform::Slider* slider, std::function<void(float)> act)
{
    if (IsLive(slider) && act)
    {
        slider->OnValueChanged().AddListener(std::move(act));
    }
}

void ButtonExtensions::RemoveAllListeners(Platform::Button* button)
{
    if (IsLive(button))
    {
        button->OnClick().RemoveAllListeners();
    }
}

void ButtonExtensions::RemoveAllListeners(Platform::Toggle* toggle)
{
    if (IsLive(toggle))
    {
        toggle->OnValueChanged().RemoveAllListeners();
    }
}

void ButtonExtensions::RemoveAllListeners(const std::vector<Platform::Toggle*>* toggles)
{
    if (toggles == nullptr)
    {
        return;
    }
    for (Platform::Toggle* toggle : *toggles)
    {
        RemoveAllListeners(toggle);
    }
}

void ButtonExtensions::RemoveAllListeners(Platform::Slider* slider)
{
    if (IsLive(slider))
    {
        slider->OnValueChanged().RemoveAllListeners();
    }
}

} // namespace Vantrel::Tools
