#pragma once

#include "platform/net/PlayerRef.h"

namespace Vantrel::UI
{

// The round-result view between two rounds: shows the round winner for exitTime seconds, then hides itself
// (raising the round-result event's TriggerOff). The scene's view registers the process's one instance.
class IInGameRoundResultUI
{
public:
    virtual ~IInGameRoundResultUI() = default;
    virtual void Set(Platform::Net::PlayerRef winner, float exitTime) = 0;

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
