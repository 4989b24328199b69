/*
 * Ties the lobby's lifetime and its session events to calls on the shared GroupRunnerManager.
 * Event listening begins in Awake, while the network work waits for Start, which launches
 * RefreshAll as a coroutine and keeps its task. Session results then arrive through OnEvent, and
 * both destruction and application quit end in ExitGroup.
 */
#include "ui/lobby/GroupRunner.h"

#include "backend/session/OnlineSessionManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "match/core/session/IGameSceneManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventBus.h"
#include "ui/lobby/GroupRunnerManager.h"

namespace Vantrel::UI::Lobby
{

void GroupRunner::Awake()
{
    Platform::EventBus::Register<UI::LobbySessionEvent>(*this);
    _listening = true;
}

void GroupRunner::Start()
{
    // A headless process opens no stream and loads no lists, but it keeps the event registration
    // made in Awake.
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        return;
    }
    Engine::OnlineSessionManager::Instance().ConnectSessionStream().Forget();
    _firstRefresh = RefreshAll();
}

Platform::Task<void> GroupRunner::RefreshAll()
{
    // The lobby scene drops the last visit's party state as it starts, which may come after this start: the
    // lists are loaded once it has, so its clearing cannot empty them again.
    const Platform::Ref<GroupRunner> self(this);
    Platform::Task<void> started = Platform::WaitUntil(
        [self]
        {
            const Engine::IGameSceneManager* scenes = Engine::IGameSceneManager::Instance();
            // The wait also ends when this object is gone or no scene manager exists, so it cannot
            // poll forever in either case.
            return self.Get() == nullptr || scenes == nullptr ||
                   scenes->SceneType() == Engine::SceneType::LOBBY;
        });
    co_await started;
    // Tells a destroyed component from a started lobby. Past this point only the manager is used,
    // never a member, so the later awaits need no such check.
    if (self.Get() == nullptr)
    {
        co_return;
    }
    GroupRunnerManager& party = GroupRunnerManager::Instance();
    Platform::Task<void> friends = party.AsyncRunnerData();
    co_await friends;
    Platform::Task<void> invites = party.AsyncInvitesData(false);
    co_await invites;
    Platform::Task<void> requests = party.AsyncRequestsData(false);
    co_await requests;
}

void GroupRunner::OnEvent(const UI::LobbySessionEvent& event)
{
    using E = UI::LobbySessionEvent::E;
    GroupRunnerManager& party = GroupRunnerManager::Instance();
    switch (event.EventType)
    {
    case E::ExitRoom:
        party.ExitGroup().Forget();
        break;
    case E::MakeGroupSucceeded:
    case E::JoinGroupSucceeded:
        party.InitGroup(event.RoomInfo.RoomName.ToString());
        break;
    case E::MakeGroupFailed:
    case E::JoinGroupFailed:
        party.ResetGroup();
        break;
    default:
        break;
    }
}

void GroupRunner::OnDestroy()
{
    if (_listening)
    {
        Platform::EventBus::Unregister<UI::LobbySessionEvent>(*this);
        _listening = false;
    }
    // Not awaited, since a destroy callback cannot suspend.
    GroupRunnerManager::Instance().ExitGroup().Forget();
}

void GroupRunner::OnApplicationQuit()
{
    GroupRunnerManager::Instance().ExitGroup().Forget();
}

} // namespace Vantrel::UI::Lobby
