/*
 * Keeps the wait that spaces out account resynchronisations, updated after each one.
 */
#include "ui/rewards/ResyncBackoff.h"

#include <algorithm>

namespace Vantrel::UI::Lobby
{

void ResyncBackoff::AfterResync(bool succeeded, Engine::DateTime reset, Engine::DateTime now)
{
    if (succeeded && reset > now)
    {
        _wait = Engine::DateTimeTicks{0};
        _holdUntil = Engine::MinDateTime();
        return;
    }
    const Engine::DateTimeTicks first = std::chrono::duration_cast<Engine::DateTimeTicks>(kFirstWait);
    const Engine::DateTimeTicks longest = std::chrono::duration_cast<Engine::DateTimeTicks>(kLongestWait);
    // Unhelpful results in a row give waits of 30, 60, 120, 240, 480 and then 600 s, as 960 is
    // cut.
    _wait = _wait.count() == 0 ? first : std::min(_wait * 2, longest);
    _holdUntil = now + _wait;
}

} // namespace Vantrel::UI::Lobby
