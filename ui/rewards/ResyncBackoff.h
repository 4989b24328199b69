#pragma once

#include "match/core/backend/DateTime.h"

#include <chrono>

namespace Vantrel::UI::Lobby
{

// The spacing of the account resynchronisations a countdown starts when its reset time has come. A
// resynchronisation that failed, or whose account still holds no reset time to come, makes the next one wait:
// 30 s, doubling after every further such one, at most 10 minutes; one that brings a reset to come ends the
// wait. So a backend that keeps answering a passed time is asked a few times an hour, not every frame.
class ResyncBackoff
{
public:
    static constexpr std::chrono::seconds kFirstWait{30};
    static constexpr std::chrono::seconds kLongestWait{600};

    void AfterResync(bool succeeded, Engine::DateTime reset, Engine::DateTime now);
    // When the next resynchronisation may start for the reset: the reset itself, or the end of the wait when
    // that is later.
    Engine::DateTime NextResync(Engine::DateTime reset) const
    {
        return reset < _holdUntil ? _holdUntil : reset;
    }
    // The wait the last resynchronisation left (zero when none).
    Engine::DateTimeTicks Wait() const { return _wait; }

private:
    Engine::DateTimeTicks _wait{0};
    Engine::DateTime _holdUntil = Engine::MinDateTime();
};

} // namespace Vantrel::UI::Lobby
