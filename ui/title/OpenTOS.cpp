/*
 * Binds a click on the button beside this component to opening the configured address. Awake
 * subscribes and OnDestroy unsubscribes; OpenUrl can also be called directly.
 */
#include "ui/title/OpenTOS.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

OpenTOS::OpenTOS(const OpenTOS& other) : Cloneable(other), _url(other._url) {}

void OpenTOS::Awake()
{
    if (Platform::Button* button = gameObject().GetComponent<Platform::Button>())
    {
        _listener = button->OnClick().AddListener([this] { OpenUrl(); });
        // Remembered so that OnDestroy removes the listener from the very button it was added to.
        _listened = Platform::Ref<Platform::Button>(button);
    }
}

void OpenTOS::OnDestroy()
{
    if (Platform::Button* button = _listened.Get())
    {
        button->OnClick().RemoveListener(_listener);
    }
    _listened = {};
}

bool OpenTOS::OpenUrl()
{
    return Platform::Application::OpenURL(_url);
}

} // namespace Vantrel::UI
