/*
 * Compares death times in three ways, settling 0 first because as a plain number it would sort
 * before every real tick.
 */
#include "match/core/session/players/PlayerDeathTimeComparer.h"

#include "match/core/session/players/IPlayer.h"

namespace Vantrel::Engine
{

int PlayerDeathTimeComparer::Compare(const IPlayer& x, const IPlayer& y)
{
    const bool xAlive = x.DeathTime() == 0;
    const bool yAlive = y.DeathTime() == 0;
    if (xAlive && yAlive)
    {
        return 0;
    }
    if (xAlive)
    {
        return 1;
    }
    if (yAlive)
    {
        return -1;
    }
    // Ticks 300 and 500 give -1.
    return x.DeathTime() < y.DeathTime() ? -1 : (x.DeathTime() > y.DeathTime() ? 1 : 0);
}

} // namespace Vantrel::Engine
