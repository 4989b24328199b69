#pragma once

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine::LevelObjects
{

// A level object that keeps the match's networking session (none in a scene without one).
class IInteractionObject
{
public:
    virtual ~IInteractionObject() = default;
    virtual void SetRunner(Platform::Net::NetworkRunner* session) = 0;
};

} // namespace Vantrel::Engine::LevelObjects
