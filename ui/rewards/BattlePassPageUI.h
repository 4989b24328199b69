#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"

#include <set>
#include <string>

namespace Vantrel::UI::Lobby::BattlePass
{

// The base of the battle-pass window's pages and the rule every alarm dot of the pass shares: a task id is
// announced while it is claimable and not yet notified. A page announces its ids in SetAlarm and adds them to
// the notified set, so each claimable id lights its dot once; the set is emptied when a page is destroyed,
// which happens when the lobby scene is left.
//
// When created a page awaits Initialize, then refreshes; when enabled it refreshes and sets its alarm; when
// disabled it sets its alarm again.
class BattlePassPageUI : public Platform::Behaviour
{
public:
    static std::set<std::string>& NotifiedTaskIdSet();
    // The account holds the task claimable and no dot has announced it yet.
    static bool HasClaimableAndNotNotified(const std::string& taskId);
    // The task ids of the current season's rows that are claimable and not notified yet; marks nothing.
    static bool TryCheckClaimableRewards(std::set<std::string>& claimableTaskIdSet);

    // Prepares the page (its list loads its slot template).
    virtual Platform::Task<void> Initialize() = 0;
    // Rebuilds the page from the account state.
    virtual void Refresh() = 0;
    // Sets the page's dots and adds what it announced to the notified set.
    virtual void SetAlarm() = 0;
    virtual void OnOpen() { Refresh(); }
    virtual void OnClose() {}

    bool Active() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Task<void> InitializeThenRefresh();
};

} // namespace Vantrel::UI::Lobby::BattlePass
