#pragma once

namespace Vantrel::Engine
{

class IPlayer;

// Orders participants by elimination tick, the never eliminated (death time 0) after every eliminated one.
class PlayerDeathTimeComparer
{
public:
    // -1, 0 or 1 as x sorts before, with or after y (ascending).
    static int Compare(const IPlayer& x, const IPlayer& y);
};

} // namespace Vantrel::Engine
