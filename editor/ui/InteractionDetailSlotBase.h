#pragma once

#include "platform/engine/Behaviour.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The common base of the property panel's rows. The panel addresses each row through its own class.
class InteractionDetailSlotBase : public Platform::Behaviour
{
protected:
    InteractionDetailSlotBase() = default;
    InteractionDetailSlotBase(const InteractionDetailSlotBase&) = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
