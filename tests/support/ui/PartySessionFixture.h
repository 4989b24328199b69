#pragma once

// The lobby with a real party session beneath it, for the screen tests: the game launcher and its session
// launcher on a loopback network, the session's templates (game and team managers from the shipped content, a
// plain player), the party calls' defaults on the scripted server (create, invite, leave), and another
// player's party host in this process that a member's launcher can join.
//
//   class MyPartyTest : public Vantrel::Testing::PartySessionFixture
//   {
//       void SetUp() override { EnterLobby(); SetUpPartySession(7); }
//       void TearDown() override { TearDownPartySession(); }
//   };

#include "tests/support/ui/LobbyScreenFixture.h"

#include "match/core/session/records/LobbySessionState.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "session/game/SessionPrefabs.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "session/launcher/SessionLauncher.h"
#include "session/players/Player.h"
#include "tests/session/launcher/GameLauncherTestSupport.h"
#include "tests/session/support/AuthorityScope.h"
#include "ui/lobby/GroupRunnerManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel::Testing
{

class PartySessionFixture : public LobbyScreenFixture
{
protected:
    // After EnterLobby: no party held, the loopback network (20 ms apart, the given seed), the templates
    // and the game launcher, the party calls answered.
    void SetUpPartySession(std::uint32_t seed)
    {
        UI::Lobby::GroupRunnerManager::Instance().CancelGroup();
        UI::Lobby::GroupRunnerManager::Instance().Clear();
        network = Platform::Net::LoopbackNetwork::Create({0.02, 0.0, 0.0}, seed);
        world->gameTemplate = &Engine::SessionPrefabs::RegisterGameManager(templates, VANTREL_CONTENT_DIR);
        world->teamTemplate = &Engine::SessionPrefabs::RegisterTeamManager(templates, VANTREL_CONTENT_DIR);
        Platform::GameObject& player = Platform::GameObject::Create("Player");
        player.SetActive(false);
        Platform::Net::NetworkObject& playerObject =
            player.AddComponent<Platform::Net::NetworkObject>("Player");
        player.AddComponent<Engine::Player>();
        templates.Register(playerObject);
        world->playerTemplate = &playerObject;
        Engine::NetworkConnectionSettings::Instance().Reset();
        Engine::NetworkConnectionSettings::Instance().SetLoopback(network);
        Engine::NetworkConnectionSettings::Instance().SetTemplates(&templates);
        Engine::GameLauncher& made =
            Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        made.SetWorldSpawn(world);
        launcher = &made;
        Step();
        server.SetDefault("/frontend.Group/CreateGroup",
                          CallScript().Answer(frontend::CreateGroupResponse{}));
        server.SetDefault("/frontend.Group/Invite", CallScript().Answer(frontend::InviteResponse{}));
        server.SetDefault("/frontend.Group/LeaveGroup", CallScript().Answer(frontend::LeaveGroupResponse{}));
    }

    // Both sessions shut down, the party cancelled and forgotten, the connection settings reset.
    void TearDownPartySession()
    {
        for (Platform::Net::NetworkRunner* runner : {SessionRunner(), otherHost})
        {
            if (runner != nullptr && runner->IsRunning())
            {
                Platform::Task<> shutdown = runner->Shutdown(true, Platform::Net::ShutdownReason::Ok);
                StepUntilTrue([&] { return shutdown.IsCompleted(); });
                Step(2);
            }
        }
        hostScope.reset();
        UI::Lobby::GroupRunnerManager::Instance().CancelGroup();
        Step(2);
        UI::Lobby::GroupRunnerManager::Instance().Clear();
        Engine::NetworkConnectionSettings::Instance().Reset();
    }

    // Another player's party session in this process, which a member's launcher joins (or, with HostInLobby,
    // another player's own lobby, which a launcher joins by its code).
    void StartPartyHost(const std::string& room,
                        Engine::LobbySessionState state = Engine::LobbySessionState::GroupLeaderInLobby)
    {
        otherHost = &Platform::GameObject::Create("PartyHost").AddComponent<Platform::Net::NetworkRunner>();
        Platform::Net::StartGameArgs args;
        args.Mode = Platform::Net::GameMode::Host;
        args.SessionName = room;
        args.Templates = &templates;
        args.Transport = network->CreateTransport();
        Platform::Task<Platform::Net::StartGameResult> started = otherHost->StartGame(std::move(args));
        hostScope.emplace(*otherHost);
        ASSERT_TRUE(StepUntilTrue([&] { return started.IsCompleted(); }));
        Engine::NetworkRoomInfo info;
        info.RoomName = room;
        info.LobbySessionState = state;
        otherHost->Spawn(*world->gameTemplate, std::nullopt, std::nullopt, Platform::Net::PlayerRef::None(),
                         [info](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& object)
                         { object.GetComponent<Engine::GameManager>()->RoomInfo = info; });
        Step();
    }

    static Platform::Net::NetworkRunner* SessionRunner()
    {
        Engine::SessionLauncher* session = Engine::SessionLauncher::Instance();
        return session != nullptr ? session->Runner() : nullptr;
    }

    std::shared_ptr<Platform::Net::LoopbackNetwork> network;
    Platform::Net::NetworkPrefabTable templates;
    std::shared_ptr<Engine::Testing::TestWorldSpawn> world =
        std::make_shared<Engine::Testing::TestWorldSpawn>();
    Engine::GameLauncher* launcher = nullptr;
    Platform::Net::NetworkRunner* otherHost = nullptr;
    std::optional<Engine::Testing::AuthorityScope> hostScope;
};

} // namespace Vantrel::Testing
