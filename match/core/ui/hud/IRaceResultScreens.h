#pragma once

namespace Vantrel::UI
{

// The match's result screens as the race result synchronisation drives them: the result screen with its
// five values, its bottom bar, and the level's time-attack leaderboard. The scene's screens register the
// process's one instance; without one nothing is shown.
class IRaceResultScreens
{
public:
    virtual ~IRaceResultScreens() = default;

    virtual void SetValue(int gold, int accountExp, float mmr, int masteryExp, int passPoints) = 0;
    virtual void OpenResult() = 0;
    virtual void OpenBottomBar() = 0;
    virtual void CloseBottomBar() = 0;
    virtual void ShowLeaderboard() = 0;
    // Starts loading the level's time-attack leaderboard.
    virtual void LoadLeaderboards() = 0;

    static IRaceResultScreens* Instance() { return Slot(); }
    static void SetInstance(IRaceResultScreens* screens) { Slot() = screens; }

private:
    static IRaceResultScreens*& Slot()
    {
        static IRaceResultScreens* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
