#include "ui/shop/DeckPressOutside.h"

#include "match/core/tutorial/ITutorialInvoker.h"
#include "platform/ui/PointerRaycast.h"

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
    return PowerUpTutorialPlaying() ? nullptr : Platform::PointerRaycast::FirstHitWhileHeld();
}

} // namespace Vantrel::UI
