#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/net/PlayerRef.h"

namespace Vantrel::Engine
{

// The crown of a crown-chaser level as the mode rules see it. The crown registers itself with the mode
// rules (GameModeManager::RegisterCrown) when it spawns and withdraws when it goes.
class ICrown
{
public:
    virtual ~ICrown() = default;
    virtual Platform::Vector3 CrownPosition() const = 0;
    // The player whose runner holds the crown, or none.
    virtual Platform::Net::PlayerRef Carrier() const = 0;
};

} // namespace Vantrel::Engine
