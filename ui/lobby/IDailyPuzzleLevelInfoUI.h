#pragma once

#include "data/tables/ContentType.h"

#include <memory>

namespace Vantrel::UI
{
class LevelSlotData;
}

namespace Vantrel::UI::Lobby
{

// What the daily puzzle panel needs of the level details screen: showing a level in the daily-puzzle mode
// and its daily variant (the cleared mark and the reward's kind, no copy, submit, delete or edit). The
// details screen registers the scene's one instance while it lives; without one the panel opens no details.
class IDailyPuzzleLevelInfoUI
{
public:
    virtual ~IDailyPuzzleLevelInfoUI() = default;

    // Fills the screen with the level in the daily-puzzle mode and opens it.
    virtual void OpenDailyPuzzle(std::shared_ptr<LevelSlotData> level) = 0;
    virtual void SetDailyUI(bool puzzleClear, Engine::Data::ContentType puzzleContent) = 0;
    // The screen is shown now.
    virtual bool IsShown() const = 0;

    static IDailyPuzzleLevelInfoUI* Instance() { return Slot(); }
    static void SetInstance(IDailyPuzzleLevelInfoUI* screen) { Slot() = screen; }

private:
    static IDailyPuzzleLevelInfoUI*& Slot()
    {
        static IDailyPuzzleLevelInfoUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI::Lobby
