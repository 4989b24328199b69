#pragma once

#include "definition/common.pb.h"

#include <memory>

namespace Vantrel::UI
{

class LevelSlotData;

// The level details screen as the browser's rows (browser variant, TIMEATTACK) and the daily puzzle panel
// (DAILY_PUZZLE) open it. The screen registers the scene's one instance while it lives; without one a press
// opens nothing.
class ICustomLevelInfoUI
{
public:
    virtual ~ICustomLevelInfoUI() = default;

    virtual void ShowLevelInfo(std::shared_ptr<LevelSlotData> level, commons::GameMode levelMode) = 0;

    static ICustomLevelInfoUI* Instance() { return Slot(); }
    static void SetInstance(ICustomLevelInfoUI* screen) { Slot() = screen; }

private:
    static ICustomLevelInfoUI*& Slot()
    {
        static ICustomLevelInfoUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
