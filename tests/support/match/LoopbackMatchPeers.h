#pragma once

// The peers of a match in this process without a test framework: an engine of their own on a virtual clock
// of 60 frames a second, a seeded loopback, one template table, the state authority and its clients, each
// peer with its loopback transport (whose traffic counters a measurement reads). Warnings and errors logged
// are kept; plain log lines are dropped. What does not happen within its frames throws std::runtime_error.

#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/LoopbackTransport.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/StartGameArgs.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

using Platform::Net::GameMode;
using Platform::Net::NetworkObject;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;

class LoopbackMatchPeers
{
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    LoopbackMatchPeers() : _engine(std::make_unique<Platform::Engine>())
    {
        auto problems = _problems;
        Platform::Debug::SetSink(
            [problems](Platform::LogType type, std::string_view message)
            {
                if (type != Platform::LogType::Log)
                {
                    problems->emplace_back(message);
                }
            });
        PlayerManager::ResetPlayerManager();
    }
    virtual ~LoopbackMatchPeers() { CloseEngine(); }

    LoopbackMatchPeers(const LoopbackMatchPeers&) = delete;
    LoopbackMatchPeers& operator=(const LoopbackMatchPeers&) = delete;

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            _engine->Step(kFrame);
        }
    }

    // Steps until the condition holds (checked before each frame); throws naming `what` when it does not.
    void RequireWithin(const std::string& what, const std::function<bool()>& condition, int maxFrames = 900)
    {
        for (int i = 0; i <= maxFrames; ++i)
        {
            if (condition())
            {
                return;
            }
            Step();
        }
        throw std::runtime_error("not within " + std::to_string(maxFrames) + " frames: " + what);
    }

    Platform::Engine& GetEngine() { return *_engine; }
    NetworkRunner& Authority() { return *_authority; }
    const std::vector<NetworkRunner*>& Clients() const { return _clients; }
    std::vector<NetworkRunner*> Peers() const
    {
        std::vector<NetworkRunner*> all{_authority};
        all.insert(all.end(), _clients.begin(), _clients.end());
        return all;
    }
    // The loopback transport of the authority (index 0) or of client i (index i + 1).
    const Platform::Net::LoopbackTransport& Transport(std::size_t peer) const
    {
        return *_transports.at(peer);
    }
    const std::vector<std::string>& Problems() const { return *_problems; }

    // Called right after each peer's start is asked for (the authority first, then each client), when the
    // peer's frame callbacks have just been registered: a measurement registers its own around them.
    std::function<void(NetworkRunner&)> onPeerStarted;

    template <class T> static T* On(NetworkRunner& runner, Platform::Net::NetworkId id)
    {
        NetworkObject* object = nullptr;
        return runner.TryFindObject(id, object) ? object->GetComponent<T>() : nullptr;
    }

protected:
    void UseNetwork(Platform::Net::LinkConditions conditions, std::uint32_t seed)
    {
        _network = Platform::Net::LoopbackNetwork::Create(conditions, seed);
    }

    Platform::Net::NetworkPrefabTable& Templates() { return _templates; }

    // A template object named `name` carrying T (and what `extend` adds), registered in the table.
    template <class T>
    NetworkObject& MakeTemplate(const std::string& name,
                                const std::function<void(Platform::GameObject&)>& extend = {})
    {
        Platform::GameObject& object = Platform::GameObject::Create(name);
        object.SetActive(false);
        NetworkObject& network = object.AddComponent<NetworkObject>(name);
        object.AddComponent<T>();
        if (extend)
        {
            extend(object);
        }
        _templates.Register(network);
        return network;
    }

    void StartAuthority(GameMode mode)
    {
        _authority = &StartPeer(mode);
        RequireWithin("the state authority runs", [&] { return _authority->IsRunning(); });
    }

    void JoinClient()
    {
        NetworkRunner& runner = StartPeer(GameMode::Client);
        RequireWithin("a client joins", [&] { return runner.IsRunning(); });
        _clients.push_back(&runner);
    }

    // The engine and everything in it go (before the process-wide stores the caller resets).
    void CloseEngine()
    {
        if (!_engine)
        {
            return;
        }
        _engine.reset();
        _authority = nullptr;
        _clients.clear();
        PlayerManager::ResetPlayerManager();
    }

private:
    NetworkRunner& StartPeer(GameMode mode)
    {
        Platform::GameObject& object = Platform::GameObject::Create("Runner");
        NetworkRunner& runner = object.AddComponent<NetworkRunner>();
        auto transport =
            std::dynamic_pointer_cast<Platform::Net::LoopbackTransport>(_network->CreateTransport());
        _transports.push_back(transport);
        Platform::Net::StartGameArgs args;
        args.Mode = mode;
        args.SessionName = "room";
        args.Templates = &_templates;
        args.Transport = transport;
        _starts.push_back(runner.StartGame(std::move(args)));
        if (onPeerStarted)
        {
            onPeerStarted(runner);
        }
        return runner;
    }

    std::shared_ptr<std::vector<std::string>> _problems = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<Platform::Engine> _engine;
    std::shared_ptr<Platform::Net::LoopbackNetwork> _network;
    Platform::Net::NetworkPrefabTable _templates;
    std::vector<std::shared_ptr<Platform::Net::LoopbackTransport>> _transports;
    std::vector<Platform::Task<Platform::Net::StartGameResult>> _starts;
    NetworkRunner* _authority = nullptr;
    std::vector<NetworkRunner*> _clients;
};

} // namespace Vantrel::Engine::Testing
