#pragma once

#include "framework/ui/IBaseUI.h"
#include "framework/ui/VTScrollListUIBase.h"
#include "platform/anim/Animator.h"
#include "platform/anim/IAnimationEventHandler.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/lobby/RoomActiveRunnerSlotUI.h"
#include "ui/lobby/RoomLineup.h"
#include "ui/lobby/RoomPopUpSelectRunners.h"
#include "ui/lobby/RoomPopUpSetOptions.h"
#include "ui/lobby/RoomPopUpSponsorship.h"
#include "ui/lobby/RoomPopUpUpgrade.h"
#include "ui/lobby/RoomSetOptionSlotData.h"
#include "ui/lobby/RoomSponsorshipButton.h"
#include "ui/lobby/SponsorshipProgressData.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::UI
{

// The player's room over the lobby's 3D room: up to five owned runners placed in it, the room level and its
// unlocked places, the runner sets the line-up completes, the total performance and a sponsorship whose
// progress grows with real time at a tenth of that performance per second. Everything lives in memory while
// the screen object lives: no backend call, no preference, nothing charged for an upgrade nor credited for a
// finished sponsorship. Its animator closes it: the back button fires "Deactive", whose clip calls
// DisableRoomCamera and then CloseRoomUI; the opening clip calls SetRoomVisible.
class RoomUI final : public Platform::Behaviour, public Core::IBaseUI, public Platform::IAnimationEventHandler
{
public:
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr const char* kTriggerPanelOn = "On";
    static constexpr const char* kTriggerPanelOff = "Off";
    static constexpr const char* kTriggerDeactive = "Deactive";
    // Progress per second per point of performance.
    static constexpr float kProgressPerPerformanceSecond = 0.1f;

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void OnClose() override;

    // ---- the line-up and its performance
    void SetCurrentHeroIDs(std::span<const std::int32_t> heroIDs);
    void ConfirmRunnerChange(std::span<const std::int32_t> heroIDs) { SetCurrentHeroIDs(heroIDs); }
    void OnConfirmRunnerChange(std::span<const std::int32_t> heroIDs) { SetCurrentHeroIDs(heroIDs); }
    const RoomLineup& GetCurrentHeroIDs() const { return _currentHeroIDs; }
    float GetCachedPerformanceValue() const { return _cachedPerformanceValue; }
    float GetTotalPerformance() const;
    int RoomLevel() const { return _roomLevel; }

    // The room performance of an owned runner at its account level (0 for id 0 or a runner the account
    // lacks).
    static float GetBasePerformanceFromHeroID(std::int32_t heroID);
    static float GetBasePerformanceFromHeroIDs(std::span<const std::int32_t> heroIDs);
    // 1 plus, for every set of which the line-up holds n >= 2 members, the set's rate for n members.
    static float GetBonusPerformanceRateFromHeroIDs(std::span<const std::int32_t> heroIDs);
    // The set's members the line-up holds.
    static int CountMembers(const RoomSetOptionSlotData& set, std::span<const std::int32_t> heroIDs);
    // A set row's name: "name (n/m)".
    static std::string SetOptionNameText(const RoomSetOptionSlotData& set, int placed);
    // A set row's bonus for n placed members over a line-up of that base performance: "+bonus(percent%)",
    // empty below two members.
    static std::string SetOptionBonusText(const RoomSetOptionSlotData& set, int placed,
                                          float basePerformance);
    // The places a room level unlocks (0 for a level the table lacks).
    static int RunnerSlotCount(int roomLevel);

    void UpdateRoomUI();

    // ---- the sponsorship
    void UpdateSponsorshipProgressData(std::chrono::system_clock::time_point time, float performance);
    void UpdateProgress();
    void OnAcceptSponsorship(std::int32_t id);
    void AcceptSponsorship(std::int32_t id);
    void OnGetSponsorshipRewards();
    // The progress the segments give up to now: the sum of performance × 0.1 × seconds, each segment
    // lasting until the next one starts and the last one until now.
    static float SponsorshipProgress(std::span<const SponsorshipProgressData> segments,
                                     std::chrono::system_clock::time_point now);
    std::int32_t SponsorshipID() const { return _sponsorshipID; }
    float CurrentSponsorshipProgress() const { return _currentSponsorshipProgress; }
    float TargetSponsorshipProgress() const { return _targetSponsorshipProgress; }
    const std::vector<SponsorshipProgressData>& ProgressDataList() const { return _progressDataList; }

    // ---- the upgrade
    void OnUpgradeRoom();
    void UpgradeRoom() { OnUpgradeRoom(); }

    // ---- the popups
    void OpenPopUpSelectRunners();
    void OpenPopUpSetOptions();
    void OpenPopUpSponsorship();
    void OpenPopUpUpgrade();
    void SelectTargetRunner(std::int32_t heroID);
    void SelectHeroSlot(int slotIndex);
    void SelectSetOption(std::int32_t id);
    void SelectSponsorship(std::int32_t id);
    std::int32_t GetTargetHeroID() const;
    RoomLineup GetSelectedHeroIDs() const;
    float GetSelectedBonusValue() const;

    // ---- visibility and the animation's steps
    void SetRoomVisible();
    void DisableRoomCamera();
    void CloseRoomUI();
    void OnBackButtonClicked();
    void OnActivePanelToggleValueChanged(bool isOn);
    bool OnAnimationEvent(const Platform::AnimationEvent& animationEvent) override;

    // The UTC clock of the sponsorship (the system clock unless set).
    void SetUtcClock(UtcClock clock) { _utcNow = std::move(clock); }
    std::chrono::system_clock::time_point UtcNow() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(RoomUI, _layerType, "layerType");
    Platform::Ref<RoomPopUpSelectRunners> _popUpSelectRunners;
    VANTREL_FIELD(RoomUI, _popUpSelectRunners);
    Platform::Ref<RoomPopUpSetOptions> _popUpSetOptions;
    VANTREL_FIELD(RoomUI, _popUpSetOptions);
    Platform::Ref<RoomPopUpSponsorship> _popUpSponsorship;
    VANTREL_FIELD(RoomUI, _popUpSponsorship);
    Platform::Ref<RoomPopUpUpgrade> _popUpUpgrade;
    VANTREL_FIELD(RoomUI, _popUpUpgrade);
    Platform::Ref<Platform::Button> _btnBackButton;
    VANTREL_FIELD(RoomUI, _btnBackButton);
    Platform::Ref<Platform::Text> _textTotalPerformance;
    VANTREL_FIELD(RoomUI, _textTotalPerformance);
    Platform::Ref<RoomSponsorshipButton> _btnRoomSponsorship;
    VANTREL_FIELD(RoomUI, _btnRoomSponsorship);
    Platform::Ref<Platform::Toggle> _toggleActivePanel;
    VANTREL_FIELD(RoomUI, _toggleActivePanel);
    std::vector<Platform::Ref<RoomActiveRunnerSlotUI>> _runnerSlots;
    VANTREL_FIELD(RoomUI, _runnerSlots);
    Platform::Ref<Core::UI::VTScrollListUIBase> _activeSetOptionList;
    VANTREL_FIELD(RoomUI, _activeSetOptionList);
    // The buttons that open the line-up, set and upgrade popups.
    Platform::Ref<Platform::Button> _btnSelectRunners;
    VANTREL_FIELD(RoomUI, _btnSelectRunners);
    Platform::Ref<Platform::Button> _btnSetOptions;
    VANTREL_FIELD(RoomUI, _btnSetOptions);
    Platform::Ref<Platform::Button> _btnUpgrade;
    VANTREL_FIELD(RoomUI, _btnUpgrade);
    // The sponsorship button's own button.
    Platform::Ref<Platform::Button> _btnSponsorship;
    VANTREL_FIELD(RoomUI, _btnSponsorship);

    Platform::Ref<Platform::Canvas> _canvas;
    Platform::Ref<Platform::CanvasGroup> _canvasGroup;
    Platform::Ref<Platform::Animator> _animator;
    int _animTriggerPanelOn = 0;
    int _animTriggerPanelOff = 0;
    int _animTriggerDeactive = 0;

    int _roomLevel = 1;
    RoomLineup _currentHeroIDs{};
    float _cachedPerformanceValue = 1.0f;
    std::vector<SponsorshipProgressData> _progressDataList;
    std::int32_t _sponsorshipID = 0;
    float _currentSponsorshipProgress = 0.0f;
    float _targetSponsorshipProgress = 0.0f;
    std::vector<std::shared_ptr<RoomSetOptionSlotData>> _activeSetOptionData;
    UtcClock _utcNow;

    Platform::UIEvent<>::ListenerId _backListener{};
    Platform::UIEvent<bool>::ListenerId _toggleListener{};
    Platform::UIEvent<>::ListenerId _selectRunnersListener{};
    Platform::UIEvent<>::ListenerId _setOptionsListener{};
    Platform::UIEvent<>::ListenerId _upgradeListener{};
    Platform::UIEvent<>::ListenerId _sponsorshipListener{};
};

} // namespace Vantrel::UI
