#pragma once

#include "definition/common.pb.h"
#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/lobby/RankLeaderboardSlotData.h"
#include "ui/lobby/RankLeaderboardSlotListUI.h"
#include "ui/lobby/RankLeaderboardSlotUI.h"
#include "ui/lobby/RankLeaderboardViewUI.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::UI
{

// The rank leaderboard: everyone and the player's friends by MMR in two tabs, the player's own row with their
// place, and the public profile of the global leader beside the list. Opening fetches both leaderboards at
// once, then looks the leader up; any failure shows "Failed to load rankings" and closes the screen. The
// tabs switch between the lists fetched at the opening without calling the service again.
class RankLeaderboardUI final : public Platform::Cloneable<RankLeaderboardUI>, public Core::IBaseUI
{
public:
    enum class RankLeaderboardUserType : std::int32_t
    {
        Friends = 0,
        Global = 1,
    };
    using Rows = std::vector<std::shared_ptr<Lobby::RankLeaderboardSlotData>>;

    static constexpr std::int64_t UNRANKED = -1;
    static constexpr const char* kLoadFailedText = "Failed to load rankings";

    RankLeaderboardUI() = default;
    RankLeaderboardUI(const RankLeaderboardUI& other);

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;

    Platform::Task<void> LoadData();
    Platform::Task<void> Reset();
    Platform::Task<void> OpenTab(RankLeaderboardUserType userType);
    void ToggleFriendTab(bool isActive);
    void ToggleGlobalTab(bool isActive);
    void OnClickClose();
    void RefreshUserSlot(std::int64_t myRank);

    // The display list of a leaderboard answer: tied MMRs share the place of the first of them (1, 2, 2, 4),
    // unranked rows come last with place -1, each group has the player first and then the others by runner
    // tag in UTF-16 code-unit order; a player outside the list whose place equals the last group's stands at
    // its head in place of its last row.
    static Rows SortLeaderboardEntries(std::int64_t myRank,
                                       const std::vector<commons::MmrLeaderboardEntry>& entries);
    // Ordinal order of two UTF-8 texts as their UTF-16 code units compare.
    static bool Utf16Less(const std::string& a, const std::string& b);

    const std::optional<Rows>& GlobalRows() const { return _mmrLeaderboardEntries; }
    const std::optional<Rows>& FriendRows() const { return _friendLeaderboardEntries; }
    std::int32_t GlobalRank() const { return _mmrMyRank; }
    std::int32_t FriendRank() const { return _friendMyRank; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Toggle* TabToggle(RankLeaderboardUserType userType) const;

    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(RankLeaderboardUI, _layerType, "layerType");
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(RankLeaderboardUI, _btnClose);
    Platform::Ref<Platform::ToggleGroup> _userTabToggleGroup;
    VANTREL_FIELD(RankLeaderboardUI, _userTabToggleGroup);
    // Indexed by RankLeaderboardUserType.
    std::vector<Platform::Ref<Platform::Toggle>> _userTabToggles;
    VANTREL_FIELD(RankLeaderboardUI, _userTabToggles);
    Platform::Ref<Lobby::RankLeaderboardViewUI> _leaderboardViewUI;
    VANTREL_FIELD(RankLeaderboardUI, _leaderboardViewUI);
    Platform::Ref<Lobby::RankLeaderboardSlotListUI> _rankLeaderboardSlotListUI;
    VANTREL_FIELD(RankLeaderboardUI, _rankLeaderboardSlotListUI);
    Platform::Ref<Lobby::RankLeaderboardSlotUI> _userSlotUI;
    VANTREL_FIELD(RankLeaderboardUI, _userSlotUI);

    std::optional<Rows> _mmrLeaderboardEntries;
    std::int32_t _mmrMyRank = 0;
    std::optional<Rows> _friendLeaderboardEntries;
    std::int32_t _friendMyRank = 0;

    Platform::UIEvent<>::ListenerId _closeListener{};
    std::vector<Platform::UIEvent<bool>::ListenerId> _tabListeners;
};

} // namespace Vantrel::UI
