#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/levels/LobbyLeaderboardSlotUI.h"

#include <vector>

namespace Vantrel::Platform
{
class ScrollRect;
} // namespace Vantrel::Platform

namespace Vantrel::UI
{

class LeaderboardData;

// The popup of a user level's best times: the level's name and the first records of its leaderboard, one per
// row of the screen, in the order the backend sent them; rows without a record are hidden. Each opening
// shows the list from its top. The scroll view sits on the viewport object the screen names.
class LobbyLeaderboardUI final : public Platform::Cloneable<LobbyLeaderboardUI>, public Core::IBaseUI
{
public:
    LobbyLeaderboardUI() = default;
    LobbyLeaderboardUI(const LobbyLeaderboardUI& other);

    // Fills and opens the popup registered with the screen manager; without one nothing happens.
    static void Open(const LeaderboardData& data);
    void SetLeaderboard(const LeaderboardData& data);

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    // Moves the list to its top, then waits one frame.
    Platform::Task<void> OnOpen() override;
    void OnClickClose();

    Platform::ScrollRect* ScrollView() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(LobbyLeaderboardUI, _btnClose);
    Platform::Ref<Platform::Text> _txtMapName;
    VANTREL_FIELD(LobbyLeaderboardUI, _txtMapName);
    Platform::Ref<Platform::RectTransform> _scrollViewport;
    VANTREL_FIELD(LobbyLeaderboardUI, _scrollViewport);
    Platform::Ref<Platform::RectTransform> _scrollContent;
    VANTREL_FIELD(LobbyLeaderboardUI, _scrollContent);
    std::vector<Platform::Ref<LobbyLeaderboardSlotUI>> _slotUIs;
    VANTREL_FIELD(LobbyLeaderboardUI, _slotUIs);

    bool _wired = false;
    Platform::UIEvent<>::ListenerId _closeListener{};
};

} // namespace Vantrel::UI
