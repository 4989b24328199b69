#include "ui/shop/DeckPressOutside.h"

#include "match/core/tutorial/ITutorialInvoker.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

#include <vector>

namespace Vantrel::UI
{

bool DeckPressOutside::PowerUpTutorialPlaying()
{
    const Engine::ITutorialInvoker* tutorial = Engine::ITutorialInvoker::Instance();
    return tutorial != nullptr && tutorial->IsPlayingTutorial(
                                      {Engine::TutorialStep::PowerUps, Engine::TutorialStep::PowerUpUpgrade});
}

Platform::GameObject* DeckPressOutside::FirstHit()
{
    if (!Platform::Input::GetMouseButton(0) || PowerUpTutorialPlaying())
    {
        return nullptr;
    }
    Platform::EventSystem* events = Platform::EventSystem::Current();
    if (events == nullptr)
    {
        return nullptr;
    }
    Platform::PointerEventData pointer(events);
    const Platform::Vector3 mouse = Platform::Input::MousePosition();
    pointer.SetPosition(Platform::Vector2(mouse.x, mouse.y));
    std::vector<Platform::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

} // namespace Vantrel::UI
