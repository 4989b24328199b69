#pragma once

#include "tests/backend/frontend/FrontendFixture.h"

#include "backend/session/OnlineSessionManager.h"
#include "definition/session.pb.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/SceneType.h"
#include "match/core/ui/IGroupRunnerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/support/backend/CallScript.h"
#include "tests/support/backend/HexBytes.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Engine::Testing
{

// The scene type the presence reads, as the test sets it.
class PresenceScenes final : public IGameSceneManager
{
public:
    Engine::SceneType SceneType() const override { return type; }
    bool IsGameScene() const override { return type == Engine::SceneType::IN_GAME; }
    void SetGameScene(Engine::SceneType, const std::string&) override {}

    Engine::SceneType type = Engine::SceneType::LOBBY;
};

// The party's reloads, recorded as "AsyncRequestsData(true)", "AsyncInvitesData(true)", "AsyncRunnerData".
class PresenceParty final : public UI::IGroupRunnerManager
{
public:
    void Clear() override { calls.push_back("Clear"); }
    void ResetGroup() override { calls.push_back("ResetGroup"); }
    void CancelGroup() override { calls.push_back("CancelGroup"); }
    Platform::Task<void> AsyncRequestsData(bool showToast) override
    {
        return Record(std::string("AsyncRequestsData(") + (showToast ? "true" : "false") + ")");
    }
    Platform::Task<void> AsyncInvitesData(bool showToast) override
    {
        return Record(std::string("AsyncInvitesData(") + (showToast ? "true" : "false") + ")");
    }
    Platform::Task<void> AsyncRunnerData() override { return Record("AsyncRunnerData"); }

    std::vector<std::string> calls;

private:
    Platform::Task<void> Record(std::string call)
    {
        calls.push_back(std::move(call));
        return Platform::Task<void>::CompletedTask();
    }
};

// The frontend fixture with a signed-in player, the scene type and the party seams, and the session manager
// on an object of its own. The frame clock moves only when the test says so: Advance steps it by whole
// frames of 1/32 s (exact in single precision, so 20 s is 640 frames), Pump runs frames without moving it
// while work on other threads comes back. Every connect the test starts is ended (disconnected and run
// out) before the fixture goes.
class PresenceFixture : public FrontendFixture
{
protected:
    static constexpr const char* kSessionPath = "/frontend.Session/SessionStream";
    static constexpr float kFrame = 1.0f / 32.0f;
    static constexpr float kPingSeconds = 20.0f;

    PresenceFixture()
    {
        IGameSceneManager::SetInstance(&scenes);
        UI::IGroupRunnerManager::SetInstance(&party);
        SignIn();
        _object = &Platform::GameObject::Create("OnlineSessionManager");
        manager = &_object->AddComponent<OnlineSessionManager>();
    }

    ~PresenceFixture() override
    {
        manager->DisConnectSessionStream();
        Pump([this] { return AllConnectsEnded() && !manager->SessionRunning(); });
        Platform::Object::Destroy(*_object);
        engine.Step(0.0f);
        UI::IGroupRunnerManager::SetInstance(nullptr);
        IGameSceneManager::SetInstance(nullptr);
    }

    // Starts a connect and keeps its task, so that the fixture can run it out.
    Platform::Task<void>& Connect()
    {
        connects.push_back(manager->ConnectSessionStream());
        return connects.back();
    }

    bool AllConnectsEnded() const
    {
        for (const auto& connect : connects)
        {
            if (!connect.IsCompleted())
            {
                return false;
            }
        }
        return true;
    }

    // Moves the frame clock on by `seconds`, in whole frames.
    void Advance(float seconds)
    {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i)
        {
            engine.Step(kFrame);
        }
    }

    // Runs frames without moving the clock until `done` holds; false when it does not within a bound that is
    // generous for sanitizers and load.
    bool Pump(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(30))
    {
        const auto until = std::chrono::steady_clock::now() + bound;
        while (!done() && std::chrono::steady_clock::now() < until)
        {
            engine.Step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Runs frames without moving the clock for a while, for what should not happen meanwhile.
    void PumpFor(std::chrono::milliseconds duration)
    {
        Pump([] { return false; }, duration);
    }

    // The presence calls the server has seen.
    std::vector<Vantrel::Testing::RecordedCall> SessionCalls() const { return server.Calls(kSessionPath); }
    // The pings of presence call `index`, as hex bytes ("08 01"; "" for the offline ping's empty message).
    std::vector<std::string> Pings(std::size_t index = 0) const
    {
        std::vector<std::string> pings;
        const auto calls = SessionCalls();
        if (index < calls.size())
        {
            for (const std::string& bytes : calls[index].Requests())
            {
                pings.push_back(Vantrel::Testing::HexBytes(bytes));
            }
        }
        return pings;
    }
    // Runs frames without moving the clock until the server has call `index` with `count` pings and the ping
    // loop waits again.
    bool UntilPinged(std::size_t count, std::size_t index = 0)
    {
        return Pump(
            [&] {
                return SessionCalls().size() > index && Pings(index).size() >= count && client->PingWaiting();
            });
    }

    // Stream `opened` (counted from 1), which the server ends at once: waits until it is open and the server
    // has ended it, gives the client's reader a moment to see the end, then moves the clock past the ping
    // loop's wait (a loop still waiting writes its ping on the ended stream).
    bool RunOutEndedStream(std::size_t opened)
    {
        if (!Pump([&] { return SessionCalls().size() >= opened; }) ||
            !server.WaitUntil([&](const auto& calls)
                              { return calls.size() >= opened && calls[opened - 1].Finished(); }))
        {
            return false;
        }
        PumpFor(std::chrono::milliseconds(300));
        Advance(kPingSeconds);
        return true;
    }

    // A stream the server holds open, reading every ping, until the client lets go of it.
    static Vantrel::Testing::CallScript HeldOpen() { return Vantrel::Testing::CallScript().ReadAll(); }

    PresenceScenes scenes;
    PresenceParty party;
    OnlineSessionManager* manager = nullptr;
    std::vector<Platform::Task<void>> connects;

private:
    Platform::GameObject* _object = nullptr;
};

} // namespace Vantrel::Engine::Testing
