/*
 * Looks up the button once in Awake, then checks its state at each click before playing the sound.
 */
#include "ui/VTButton.h"

#include "framework/sound/SoundManager.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

void VTButton::Awake()
{
    _button = Platform::Ref<Platform::Button>(gameObject().GetComponent<Platform::Button>());
}

void VTButton::OnPointerClick(Platform::PointerEventData&)
{
    const Platform::Button* button = _button.Get();
    // The null test comes first, so the state is read only from an existing button.
    if (button == nullptr || (button->Enabled() && button->IsInteractable()))
    {
        Core::SoundManager::Instance().Play(_audioId, Core::SoundManager::SameClipPlayType::MultiPlay);
    }
}

} // namespace Vantrel::UI
