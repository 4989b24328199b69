#include "ui/lobby/GameSelectComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/GameSelectSlot.h"
#include "ui/lobby/GameSelectUI.h"
#include "ui/lobby/TimeAttackSlot.h"
#include "ui/lobby/TimeAttackUI.h"

namespace Vantrel::UI::Lobby
{

void GameSelectComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<GameSelectSlot>("GameSelectSlot");
    registry.Register<GameSelectUI>("GameSelectUI");
    registry.Register<TimeAttackSlot>("TimeAttackSlot");
    registry.Register<TimeAttackUI>("TimeAttackUI");
}

} // namespace Vantrel::UI::Lobby
