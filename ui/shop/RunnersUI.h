#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/anim/Animator.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/rewards/MasteryInfoUI.h"
#include "ui/shop/GalleryControlData.h"
#include "ui/shop/RunnerUIEvent.h"
#include "ui/shop/RunnerUpgradeBasicUI.h"
#include "ui/shop/RunnersListUI.h"
#include "ui/shop/SkinUI.h"

#include <cstdint>
#include <string>

namespace Vantrel::UI
{

class IGalleryController;

// The runners screen: the list of every runner, the focused runner's name, skill, picture, basic panel and
// skins, and the button that makes it the runner the player plays with (or, for a runner the account lacks,
// buys it through the skin preview popup). In a lobby session the choice also goes to the session's host.
class RunnersUI final : public Platform::Behaviour,
                        public Core::IBaseUI,
                        public Platform::EventListener<RunnerUIEvent>
{
public:
    static constexpr const char* kSelectFailedText = "Failed to select runner";
    static constexpr const char* kRefreshFailedText = "Failed to refresh lobby";
    static constexpr const char* kBuyRunnerKey = "buy_runner";
    static constexpr const char* kLockedKey = "runner_ui_locked";
    static constexpr const char* kRunnerChangeState = "RunnerChange";

    // The select button of a runner.
    struct SelectButtonState
    {
        bool Owned = false;
        bool Playable = false;
        bool Selected = false;
        bool Interactable() const { return !Selected && Playable; }
        // The label of the enabled look and of the disabled look.
        std::string Label() const;
        std::string DisabledLabel() const;
    };
    static SelectButtonState SelectButtonStateOf(std::int32_t heroId);
    // The skin a selection of the owned runner sends: its worn skin, its first owned skin when it wears none,
    // the hero's default skin when it owns none. Throws std::runtime_error for a hero missing from the hero
    // table.
    static std::int32_t SkinToSelect(std::int32_t heroId);

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void OnClose() override;
    void Refresh() override;
    void OnEvent(const RunnerUIEvent& e) override;

    void OnBackButtonPressed();
    Platform::Task<void> OnSelectButtonPressed();
    void OnSkillInfoButtonPressed() { OpenUpgradeUI(); }
    void OpenUpgradeUI();
    void OnToggleOverview(bool isOn);
    void ToggleSkinUI(bool isToggle);
    // The runners tab: the list shown, the skins list hidden.
    void ToggleRunnersTab(bool isToggle);
    void ShowRunnerImage(bool show);
    void SelectHero(std::int32_t heroID);
    Platform::Task<void> SyncSelect(std::int32_t heroId, std::int32_t skinId);
    void UpdateSelectHeroToLobbySession();

    std::int32_t FocusedHeroId() const { return _focusedHeroID; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Platform::Task<void> RunOpen(Platform::Ref<RunnersUI> self);
    static Platform::Task<void> RunSelect(Platform::Ref<RunnersUI> self, std::int32_t heroId);
    static Platform::Task<void> RunSyncSelect(Platform::Ref<RunnersUI> self, std::int32_t heroId,
                                              std::int32_t skinId);
    void ShowFocusedHeroInfo(std::int32_t id);
    void RefreshBasicInfo(std::int32_t id);
    void RefreshSelectButton(std::int32_t id);
    void SetRunnerImage(std::int32_t heroId, std::int32_t skinId);
    void BuyRunner(std::int32_t heroId);
    void CloseWithTransition();
    static void ResetHorizontalScroll(Platform::ScrollRect* scroll);
    void ShowTab(bool skins);

    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(RunnersUI, _layerType, "layerType");
    Platform::Ref<Platform::Text> _heroName;
    VANTREL_FIELD(RunnersUI, _heroName);
    Platform::Ref<Platform::Text> _selectBtnText;
    VANTREL_FIELD(RunnersUI, _selectBtnText);
    Platform::Ref<Platform::Text> _selectDisabledText;
    VANTREL_FIELD(RunnersUI, _selectDisabledText);
    Platform::Ref<RunnerUpgradeBasicUI> _runnerUpgradeBasicUI;
    VANTREL_FIELD(RunnersUI, _runnerUpgradeBasicUI);
    // The focused runner's mastery panel (optional).
    Platform::Ref<Rewards::MasteryInfoUI> _masteryInfoUI;
    VANTREL_FIELD(RunnersUI, _masteryInfoUI);
    Platform::Ref<Platform::Button> _btnRunnersBack;
    VANTREL_FIELD(RunnersUI, _btnRunnersBack);
    Platform::Ref<Platform::Button> _btnRunnersSelect;
    VANTREL_FIELD(RunnersUI, _btnRunnersSelect);
    Platform::Ref<Platform::Button> _btnSkillInfo;
    VANTREL_FIELD(RunnersUI, _btnSkillInfo);
    Platform::Ref<Platform::Button> _btnRankUp;
    VANTREL_FIELD(RunnersUI, _btnRankUp);
    Platform::Ref<Platform::Toggle> _toggleShowRunnerImg;
    VANTREL_FIELD(RunnersUI, _toggleShowRunnerImg);
    Platform::Ref<Platform::Image> _runnerImage;
    VANTREL_FIELD(RunnersUI, _runnerImage);
    Platform::Ref<Platform::Animator> _runnerImageAnimator;
    VANTREL_FIELD(RunnersUI, _runnerImageAnimator);
    Platform::Ref<Platform::Image> _runnerSkillImage;
    VANTREL_FIELD(RunnersUI, _runnerSkillImage);
    Platform::Ref<RunnersListUI> _runnerListUI;
    VANTREL_FIELD(RunnersUI, _runnerListUI);
    Platform::Ref<SkinUI> _skinUI;
    VANTREL_FIELD(RunnersUI, _skinUI);
    Platform::Ref<Platform::Toggle> _runnerToggle;
    VANTREL_FIELD(RunnersUI, _runnerToggle);
    Platform::Ref<Platform::Toggle> _skinToggle;
    VANTREL_FIELD(RunnersUI, _skinToggle);
    Platform::Ref<Platform::Toggle> _overViewToggle;
    VANTREL_FIELD(RunnersUI, _overViewToggle);

    // The gallery's camera and runner placement while the screen is shown.
    GalleryControlData _runnerGalleryData;
    VANTREL_FIELD(RunnersUI, _runnerGalleryData);

    IGalleryController* _gallery = nullptr;
    std::int32_t _focusedHeroID = 0;
    Platform::UIEvent<>::ListenerId _backListener{};
    Platform::UIEvent<>::ListenerId _selectListener{};
    Platform::UIEvent<>::ListenerId _skillInfoListener{};
    Platform::UIEvent<>::ListenerId _rankUpListener{};
    Platform::UIEvent<bool>::ListenerId _showImageListener{};
    Platform::UIEvent<bool>::ListenerId _overviewListener{};
    Platform::UIEvent<bool>::ListenerId _skinToggleListener{};
    Platform::UIEvent<bool>::ListenerId _runnerToggleListener{};
};

} // namespace Vantrel::UI
