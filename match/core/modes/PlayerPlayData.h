#pragma once

namespace Vantrel::Engine
{

// A participant's holder of match mission records and play totals; the participant owns it and a leaver's
// snapshot shares it.
class PlayerPlayData
{
public:
    float TotalDamageTaken = 0.0f;
    float TotalDamageDealt = 0.0f;
};

} // namespace Vantrel::Engine
