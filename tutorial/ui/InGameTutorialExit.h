#pragma once

namespace Vantrel::UI::Tutorial
{

// The ways out of the in-game control course: the skip (asked first, then counted and the course cancelled)
// and leaving the match for the lobby.
class InGameTutorialExit
{
public:
    static constexpr const char* kSkipQuestion = "Are you sure you want to skip the tutorial?";
    static constexpr const char* kSkipEvent = "tutorial_skip";

    InGameTutorialExit() = delete;

    // The common dialog asks; its confirm skips, its cancel changes nothing.
    static void AskToSkip();
    // The analytics event, the course's cancel (its step was claimed when it started, so it counts as done),
    // the highlight closed (restoring what it lifted), then the match left.
    static void Skip();
    // Every player forgotten, the phases back to none, and the session ended for the lobby (or the lobby
    // loaded directly when the session is already gone).
    static void LeaveMatch();

private:
    static void Leave();
};

} // namespace Vantrel::UI::Tutorial
