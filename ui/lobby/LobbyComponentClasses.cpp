#include "ui/lobby/LobbyComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/AccountInfoUI.h"
#include "ui/lobby/JoinRoomPopupUI.h"
#include "ui/lobby/LobbyRoomCodeUI.h"
#include "ui/lobby/LobbyUI.h"

namespace Vantrel::UI::Lobby
{

void LobbyComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<LobbyUI>("LobbyUI");
    registry.Register<JoinRoomPopupUI>("JoinRoomPopupUI");
    registry.Register<LobbyRoomCodeUI>("LobbyRoomCodeUI");
    registry.Register<AccountInfoUI>("AccountInfoUI");
    // The scenes' data files and the hub's openers name screens by class.
    (void)Tools::SystemType::Of<LobbyUI>();
    (void)Tools::SystemType::Of<JoinRoomPopupUI>();
}

} // namespace Vantrel::UI::Lobby
