#include "ui/levels/BrowserComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/levels/CustomLevelInfoUI.h"
#include "ui/levels/LobbyLeaderboardSlotUI.h"
#include "ui/levels/LobbyLeaderboardUI.h"

namespace Vantrel::UI
{

void BrowserComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<LobbyLeaderboardUI>("LobbyLeaderboardUI");
    registry.Register<CustomLevelInfoUI>("CustomLevelInfoUI");
    registry.Register<LobbyLeaderboardSlotUI>("LobbyLeaderboardSlotUI");
}

} // namespace Vantrel::UI
