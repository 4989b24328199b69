#include "ui/lobby/GameSelectComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/GameSelectSlot.h"

namespace Vantrel::UI::Lobby
{

void GameSelectComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<GameSelectSlot>("GameSelectSlot");
}

} // namespace Vantrel::UI::Lobby
