/*
 * Looks up the toggle once in Awake, then checks its state at each click before playing the sound.
 */
#include "ui/VTToggle.h"

#include "framework/sound/SoundManager.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

void VTToggle::Awake()
{
    _toggle = Platform::Ref<Platform::Toggle>(gameObject().GetComponent<Platform::Toggle>());
}

void VTToggle::OnPointerClick(Platform::PointerEventData&)
{
    const Platform::Toggle* toggle = _toggle.Get();
    // Unlike in VTButton, a missing component means silence here.
    if (toggle != nullptr && toggle->Enabled() && toggle->IsInteractable())
    {
        Core::SoundManager::Instance().Play(_audioId, Core::SoundManager::SameClipPlayType::MultiPlay);
    }
}

} // namespace Vantrel::UI
