/*
 * Stores the requested step before the re-check, so conditions see it.
 */
#include "tutorial/observers/TutorialPlayObserver.h"

namespace Vantrel::Engine::Tutorial
{

void TutorialPlayObserver::Observe(TutorialStep step)
{
    _currentTriggeredStep = step;
    Notify();
}

} // namespace Vantrel::Engine::Tutorial
