#pragma once

#include "match/core/ui/hud/IRaceResultScreens.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "ui/hud/HudPeer.h"
#include "ui/hud/LeaderboardUI.h"
#include "ui/hud/RaceResultBottomUI.h"
#include "ui/hud/RaceResultUI.h"

namespace Vantrel::UI
{

// The match's result screens as the race result synchronisation reaches them: the result screen, its bottom
// bar and the time attack's leaderboard, for the peer the screens were made for (calls made in another
// peer's scope are not this HUD's). The process's result screens from its creation to its destruction.
class RaceResultScreens final : public Platform::Cloneable<RaceResultScreens>, public IRaceResultScreens
{
public:
    RaceResultScreens() = default;
    RaceResultScreens(const RaceResultScreens& other);

    void SetValue(int gold, int accountExp, float mmr, int masteryExp, int passPoints) override;
    void OpenResult() override;
    void OpenBottomBar() override;
    void CloseBottomBar() override;
    void ShowLeaderboard() override;
    void LoadLeaderboards() override;

    RaceResultUI* Result() const { return _resultUI.Get(); }
    RaceResultBottomUI* BottomBar() const { return _bottomUI.Get(); }
    LeaderboardUI* Leaderboard() const { return _leaderboardUI.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Mine() const;

    Platform::Ref<RaceResultUI> _resultUI;
    VANTREL_FIELD(RaceResultScreens, _resultUI);
    Platform::Ref<RaceResultBottomUI> _bottomUI;
    VANTREL_FIELD(RaceResultScreens, _bottomUI);
    Platform::Ref<LeaderboardUI> _leaderboardUI;
    VANTREL_FIELD(RaceResultScreens, _leaderboardUI);

    HudPeer _peer;
};

} // namespace Vantrel::UI
