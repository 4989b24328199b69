#pragma once

#include "platform/net/PlayerRef.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::UI
{

// The round-result view between two rounds: shows the round winner for exitTime seconds, then hides itself
// (raising the round-result event's TriggerOff). The scene's view registers the process's one instance. The
// source is the peer whose round-result record asks (null: any); a view of another peer ignores it.
class IInGameRoundResultUI
{
public:
    virtual ~IInGameRoundResultUI() = default;
    virtual void Set(Platform::Net::PlayerRef winner, float exitTime,
                     const Platform::Net::NetworkRunner* source) = 0;

    static IInGameRoundResultUI* Instance() { return Slot(); }
    static void SetInstance(IInGameRoundResultUI* ui) { Slot() = ui; }

private:
    static IInGameRoundResultUI*& Slot()
    {
        static IInGameRoundResultUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
