#pragma once

#include "platform/engine/Behaviour.h"

namespace Vantrel::VTDebug
{

// Removes its own object as soon as it exists.
class DirectSceneLauncher : public Platform::Behaviour
{
protected:
    void Awake() override;
};

} // namespace Vantrel::VTDebug
