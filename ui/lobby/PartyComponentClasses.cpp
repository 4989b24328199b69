#include "ui/lobby/PartyComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/GroupRunner.h"

namespace Vantrel::UI::Lobby
{

void PartyComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<GroupRunner>("GroupRunner");
}

} // namespace Vantrel::UI::Lobby
