/*
 * Binds the panel classes and the popup closer to their prefab names; each string has to match the
 * data, whatever the C++ class is called.
 */
#include "ui/lobby/LobbyPanelComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/DailyPuzzleUI.h"
#include "ui/lobby/PlayerInfoOnLobby.h"
#include "ui/lobby/PlayerInfoUI.h"
#include "ui/lobby/PopupCloser.h"

namespace Vantrel::UI::Lobby
{

void LobbyPanelComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<DailyPuzzleUI>("DailyPuzzleUI");
    registry.Register<PlayerInfoOnLobby>("PlayerInfoOnLobby");
    registry.Register<PlayerInfoUI>("PlayerInfoUI");
    registry.Register<PopupCloser>("PopupCloser");
}

} // namespace Vantrel::UI::Lobby
