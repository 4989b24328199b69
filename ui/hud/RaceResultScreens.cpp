/*
 * Passes result calls on to the result screen, the bottom bar and the leaderboard, and drops a
 * call when its target is unset or the current runner scope is not one the stored peer accepts.
 */
#include "ui/hud/RaceResultScreens.h"

#include "platform/net/RunnerScope.h"
#include "ui/hud/LeaderboardUI.h"
#include "ui/hud/RaceResultBottomUI.h"
#include "ui/hud/RaceResultUI.h"

namespace Vantrel::UI
{

// The peer is not copied; the copy takes its own in Awake.
RaceResultScreens::RaceResultScreens(const RaceResultScreens& other)
    : Cloneable(other), IRaceResultScreens(), _resultUI(other._resultUI), _bottomUI(other._bottomUI),
      _leaderboardUI(other._leaderboardUI)
{
}

void RaceResultScreens::Awake()
{
    // Taken before the object is published, so that calls arriving through the instance already
    // have a peer to be checked against.
    _peer.Take();
    IRaceResultScreens::SetInstance(this);
}

void RaceResultScreens::OnDestroy()
{
    // Clears the instance only while it is still this object; screens that registered later stay
    // in place.
    if (IRaceResultScreens::Instance() == this)
    {
        IRaceResultScreens::SetInstance(nullptr);
    }
}

bool RaceResultScreens::Mine() const
{
    // Reads the scope at the moment of the call, so the same object can accept one call and drop
    // the next.
    return _peer.Accepts(Platform::Net::RunnerScope::Current());
}

void RaceResultScreens::SetValue(int gold, int accountExp, float mmr, int masteryExp, int passPoints)
{
    if (RaceResultUI* result = _resultUI.Get(); result != nullptr && Mine())
    {
        result->SetValue(gold, accountExp, mmr, masteryExp, passPoints);
    }
}

void RaceResultScreens::OpenResult()
{
    if (RaceResultUI* result = _resultUI.Get(); result != nullptr && Mine())
    {
        result->OnOpen().Forget();
    }
}

void RaceResultScreens::OpenBottomBar()
{
    if (RaceResultBottomUI* bar = _bottomUI.Get(); bar != nullptr && Mine())
    {
        bar->OnOpen().Forget();
    }
}

void RaceResultScreens::CloseBottomBar()
{
    if (RaceResultBottomUI* bar = _bottomUI.Get(); bar != nullptr && Mine())
    {
        bar->OnClose();
    }
}

void RaceResultScreens::ShowLeaderboard()
{
    if (LeaderboardUI* board = _leaderboardUI.Get(); board != nullptr && Mine())
    {
        board->GetLeaderboard();
    }
}

void RaceResultScreens::LoadLeaderboards()
{
    if (LeaderboardUI* board = _leaderboardUI.Get(); board != nullptr && Mine())
    {
        board->LoadLeaderboards();
    }
}

} // namespace Vantrel::UI
