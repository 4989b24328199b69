#include "app/server/ExpectedPlayersGuard.h"

#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/ConsoleText.h"
#include "platform/net/NetworkRunner.h"
#include "session/launcher/SessionLauncher.h"
#include "session/players/Player.h"

namespace Vantrel::App
{

ExpectedPlayersGuard::ExpectedPlayersGuard(std::vector<std::string> expected)
    : _expected(expected.begin(), expected.end())
{
}

void ExpectedPlayersGuard::Check(std::ostream& err)
{
    Engine::SessionLauncher* session = Engine::SessionLauncher::Instance();
    Platform::Net::NetworkRunner* runner = session != nullptr ? session->Runner() : nullptr;
    if (runner == nullptr || !runner->IsRunning() || !runner->IsServer())
    {
        return;
    }
    for (Engine::IPlayer* each : Engine::PlayerManager::TotalPlayers())
    {
        const auto* player = dynamic_cast<const Engine::Player*>(each);
        if (player == nullptr || player->IsBot())
        {
            continue;
        }
        const std::string uid = player->Uid();
        const int id = player->PlayerRef().PlayerId();
        if (uid.empty() || _expected.contains(uid) || _refused.contains(id))
        {
            continue;
        }
        _refused.insert(id);
        err << "A player with the user id '" << Platform::ConsoleText::EscapeControls(uid)
            << "', which this server does not expect, was turned away\n"
            << std::flush;
        runner->Disconnect(player->PlayerRef());
    }
}

} // namespace Vantrel::App
