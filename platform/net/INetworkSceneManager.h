#pragma once

namespace Vantrel::Platform::Net
{

class NetworkRunner;

// The game's scene-manager hook of a runner. The runner registers the networked objects of every scene that
// finishes loading by itself (SceneManager::SceneLoaded); the hook only learns when a runner starts and stops
// using it, and tells the runner when a networked scene load begins (NetworkRunner::NotifySceneLoadStart).
class INetworkSceneManager
{
public:
    virtual ~INetworkSceneManager() = default;

    virtual void Initialize(NetworkRunner& runner) = 0;
    virtual void Shutdown(NetworkRunner& runner) = 0;
};

} // namespace Vantrel::Platform::Net
