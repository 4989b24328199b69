#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/VideoPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "ui/shop/RunnerUpgradeBasicUI.h"
#include "ui/shop/RunnerUpgradeCost.h"
#include "ui/shop/RunnerUpgradeStatUI.h"

#include <cstdint>
#include <memory>

namespace Vantrel::Engine::Data
{
struct HeroData;
struct SkillData;
} // namespace Vantrel::Engine::Data

namespace Vantrel::UI
{

// The runner upgrade popup: the skill's name, description and demo video (the video player shows the clip's
// still picture in the player's target, a texture of the popup's own when the player has none), the basic
// panel, the stat table with the change the next level brings, the gold and card costs and the upgrade
// button. The backend checks and charges the upgrade; the popup refuses one the account cannot pay, of a
// runner it lacks or at the last level without calling it.
class RunnerUpgradeUI final : public Platform::Behaviour, public Core::IBaseUI
{
public:
    static constexpr const char* kMaxLevelKey = "runner_ui_upgrade_max_level";
    static constexpr const char* kNotEnoughKey = "runner_ui_upgrade_not_enough";
    static constexpr int kUpgradeSoundId = 20006;
    static constexpr int kVideoWidth = 640;
    static constexpr int kVideoHeight = 360;

    // What the account can do about the runner's next level.
    struct UpgradeState
    {
        bool Owned = false;
        std::int32_t Level = 1;
        bool HasRow = false;
        bool HasNext = false;
        float GoldCost = 0.0f;
        std::int32_t CardCost = 0;
        bool EnoughCards = false;
        bool EnoughGold = false;
        bool IsUpgradable = false;
        bool IsMaxLevel() const { return !HasNext; }
    };
    static UpgradeState StateOf(std::int32_t heroId);
    // The hero's skill row, else the skill table's first row (null for an empty table).
    static const Engine::Data::SkillData* SkillOf(const Engine::Data::HeroData& hero);
    // Opens the popup through the screen manager and fills it for the runner.
    static void OpenFor(std::int32_t heroId);

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;

    void RefreshUI(std::int32_t heroId);
    void OnClickUpgrade();
    void OnClickClose();
    // Upgrades through the backend with the back key and the button locked until the call has ended.
    Platform::Task<void> SyncUpgrade(std::int32_t heroId);

    std::int32_t HeroId() const { return _heroId; }
    bool IsMaxLevel() const { return _isMaxLevel; }
    bool IsUpgradable() const { return _isUpgradable; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshUpgradeButton();
    static Platform::Task<void> RunUpgrade(Platform::Ref<RunnerUpgradeUI> self, std::int32_t heroId);

    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(RunnerUpgradeUI, _layerType, "layerType");
    Platform::Ref<RunnerUpgradeBasicUI> _runnerUpgradeBasicUI;
    VANTREL_FIELD(RunnerUpgradeUI, _runnerUpgradeBasicUI);
    Platform::Ref<RunnerUpgradeStatUI> _runnerUpgradeStatUI;
    VANTREL_FIELD(RunnerUpgradeUI, _runnerUpgradeStatUI);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(RunnerUpgradeUI, _btnClose);
    Platform::Ref<Platform::Button> _btnUpgrade;
    VANTREL_FIELD(RunnerUpgradeUI, _btnUpgrade);
    Platform::Ref<Platform::Text> _upgradeText;
    VANTREL_FIELD(RunnerUpgradeUI, _upgradeText);
    Platform::Ref<RunnerUpgradeCost> _upgradeGoldCost;
    VANTREL_FIELD(RunnerUpgradeUI, _upgradeGoldCost);
    Platform::Ref<RunnerUpgradeCost> _upgradeMaterialCost;
    VANTREL_FIELD(RunnerUpgradeUI, _upgradeMaterialCost);
    Platform::Ref<Platform::Text> _skillNameText;
    VANTREL_FIELD(RunnerUpgradeUI, _skillNameText);
    Platform::Ref<Platform::Text> _skillDescText;
    VANTREL_FIELD(RunnerUpgradeUI, _skillDescText);
    Platform::Ref<Platform::VideoPlayer> _video;
    VANTREL_FIELD(RunnerUpgradeUI, _video);
    Platform::Ref<Platform::RawImage> _videoRawImage;
    VANTREL_FIELD(RunnerUpgradeUI, _videoRawImage);

    void PlaySkillVideo(const Engine::Data::SkillData& skill);

    // The video's target when the player came without one.
    std::shared_ptr<Platform::RenderTexture> _videoTexture;
    std::int32_t _heroId = 0;
    bool _upgradeFlag = false;
    bool _isMaxLevel = false;
    bool _isUpgradable = false;
    Platform::UIEvent<>::ListenerId _closeListener{};
    Platform::UIEvent<>::ListenerId _upgradeListener{};
};

} // namespace Vantrel::UI
