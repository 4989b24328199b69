#pragma once

namespace Vantrel::Engine
{

// What the game options' setters call on the manager that holds them: saving and applying them.
class IGameOptionsHost
{
public:
    virtual ~IGameOptionsHost() = default;

    virtual void SaveGameOptions() = 0;
    virtual void SetGameQualitySetting() = 0;
    virtual void SetScreenModeSetting() = 0;
};

} // namespace Vantrel::Engine
