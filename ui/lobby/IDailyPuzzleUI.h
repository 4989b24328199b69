#pragma once

namespace Vantrel::UI::Lobby
{

// The daily puzzle panel on the lobby hub. It registers itself as the process's one instance.
class IDailyPuzzleUI
{
public:
    virtual ~IDailyPuzzleUI() = default;

    // Puts the panel in its start state for today's puzzle.
    virtual void SetInitUI() = 0;

    static IDailyPuzzleUI* Instance() { return Slot(); }
    static void SetInstance(IDailyPuzzleUI* instance) { Slot() = instance; }

private:
    static IDailyPuzzleUI*& Slot()
    {
        static IDailyPuzzleUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI::Lobby
