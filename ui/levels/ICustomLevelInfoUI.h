#pragma once

#include <memory>

namespace Vantrel::UI
{

class LevelSlotData;

// The level details screen as the browser's rows open it (its browser variant). The screen registers the
// scene's one instance while it lives; without one a row's press opens nothing.
class ICustomLevelInfoUI
{
public:
    virtual ~ICustomLevelInfoUI() = default;

    virtual void ShowLevelInfo(std::shared_ptr<LevelSlotData> level) = 0;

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
