#pragma once

#include "data/localization/LocalizationKey.h"
#include "framework/ui/IBaseUI.h"
#include "match/core/skills/deck/DeckItem.h"
#include "platform/anim/Animator.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/VideoPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/shop/DeckItemInfoUI.h"
#include "ui/shop/IDeckCardInformationUI.h"
#include "ui/shop/SkillViewStatListUI.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel::UI
{

// The card information popup over the deck screen (and, view only, over the stadium and the rank
// leaderboard): the item's face, name, description, its stats at this and the next level, its demo video,
// and the Equip and Upgrade buttons, which only a card opened from the deck screen offers. Upgrading calls
// the backend behind the loading overlay with the back key locked, then redraws from the account.
class DeckCardInformationUI final : public Platform::Behaviour,
                                    public Core::IBaseUI,
                                    public IDeckCardInformationUI
{
public:
    static constexpr const char* kLogTag = "DeckCardInformationUI";
    static constexpr int kUpgradeSoundId = 20006;
    static constexpr std::int32_t kMaxStatLevel = 10;
    static constexpr int kVideoWidth = 640;
    static constexpr int kVideoHeight = 360;

    // The Equip button of a card: its text and whether it can be pressed.
    struct EquipState
    {
        Engine::Data::LocalizationKey Key = Engine::Data::LocalizationKey::EQUIP_BUTTON_LOCKED;
        bool Enabled = false;
    };
    // The Upgrade button: whether it can be pressed and its cost text.
    struct UpgradeState
    {
        bool Enabled = false;
        std::string CostText;
    };
    // For a card opened from the deck screen or not, with the account's level and gold (no item: null).
    static EquipState EquipStateOf(const Engine::DeckItem* item, bool isOpenedByDeckUI,
                                   std::int32_t accountLevel);
    static UpgradeState UpgradeStateOf(const Engine::DeckItem* item, bool isOpenedByDeckUI,
                                       std::int32_t gold);

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    void OnClose() override;

    // An item with id 0 is no item: only the disabled buttons show.
    void SetCardInfo(const Engine::DeckItem& deckItem, bool isOpenedByDeckUI) override;

    void OnClickClose();
    void OnClickEquip();
    void OnClickUpgrade();
    void OnToggleInfo(bool isOn);
    Platform::Task<void> PlayUpgradeEffect(Engine::Data::RarityType rarity);
    Platform::Task<void> SyncItemUpgrade(std::int32_t itemId);

    const std::optional<Engine::DeckItem>& ShownItem() const { return _deckItem; }
    bool IsUpgradableState() const { return _isUpgradableState; }
    bool IsEffectRunning() const { return _effectTokenSource.has_value(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Platform::Task<void> RunEffect(Platform::Ref<DeckCardInformationUI> self,
                                          Engine::Data::RarityType rarity, float seconds,
                                          Platform::CancellationToken token);
    static Platform::Task<void> RunUpgrade(Platform::Ref<DeckCardInformationUI> self, std::int32_t itemId);
    void HideAllEffects();
    void StopEffect();
    void ShowPage(bool info);
    void PlayVideo();
    void StopVideo();

    Core::UILayerType _layerType = Core::UILayerType::Top;
    VANTREL_FIELD_NAMED(DeckCardInformationUI, _layerType, "layerType");
    Platform::Ref<DeckItemInfoUI> _itemInfoUI;
    VANTREL_FIELD(DeckCardInformationUI, _itemInfoUI);
    Platform::Ref<Platform::Text> _itemNameText;
    VANTREL_FIELD(DeckCardInformationUI, _itemNameText);
    Platform::Ref<Platform::Text> _itemDescText;
    VANTREL_FIELD(DeckCardInformationUI, _itemDescText);
    Platform::Ref<Platform::Text> _unEquippableText;
    VANTREL_FIELD(DeckCardInformationUI, _unEquippableText);
    Platform::Ref<Platform::Text> _upgradeCostText;
    VANTREL_FIELD(DeckCardInformationUI, _upgradeCostText);
    Platform::Ref<SkillViewStatListUI> _skillViewStatListUI;
    VANTREL_FIELD(DeckCardInformationUI, _skillViewStatListUI);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(DeckCardInformationUI, _btnClose);
    Platform::Ref<Platform::Button> _btnEquip;
    VANTREL_FIELD(DeckCardInformationUI, _btnEquip);
    Platform::Ref<Platform::Button> _btnUpgrade;
    VANTREL_FIELD(DeckCardInformationUI, _btnUpgrade);
    Platform::Ref<Platform::Toggle> _toggleHideInfo;
    VANTREL_FIELD(DeckCardInformationUI, _toggleHideInfo);
    Platform::Ref<Platform::GameObject> _infoParent;
    VANTREL_FIELD(DeckCardInformationUI, _infoParent);
    Platform::Ref<Platform::GameObject> _videoParent;
    VANTREL_FIELD(DeckCardInformationUI, _videoParent);
    Platform::Ref<Platform::GameObject> _infoIndicator;
    VANTREL_FIELD(DeckCardInformationUI, _infoIndicator);
    Platform::Ref<Platform::GameObject> _vidoeIndicator;
    VANTREL_FIELD(DeckCardInformationUI, _vidoeIndicator);
    Platform::Ref<Platform::RawImage> _videoRawImage;
    VANTREL_FIELD(DeckCardInformationUI, _videoRawImage);
    Platform::Ref<Platform::VideoPlayer> _videoPlayer;
    VANTREL_FIELD(DeckCardInformationUI, _videoPlayer);
    // The upgrade effect of each rarity: the child named by the rarity in lower case ("epic").
    Platform::Ref<Platform::GameObject> _rarityEffectMap;
    VANTREL_FIELD(DeckCardInformationUI, _rarityEffectMap);
    Platform::Ref<Platform::Animator> _upgradeAnimator;
    VANTREL_FIELD(DeckCardInformationUI, _upgradeAnimator);
    Platform::Ref<Platform::GameObject> _upgradableAnimLayer;
    VANTREL_FIELD(DeckCardInformationUI, _upgradableAnimLayer);
    float _effectDuration = 3.0f;
    VANTREL_FIELD(DeckCardInformationUI, _effectDuration);

    std::optional<Engine::DeckItem> _deckItem;
    bool _isUpgradableState = false;
    std::optional<Platform::CancellationTokenSource> _effectTokenSource;
    std::shared_ptr<Platform::RenderTexture> _renderTexture;
    Platform::UIEvent<>::ListenerId _closeListener{};
    Platform::UIEvent<>::ListenerId _equipListener{};
    Platform::UIEvent<>::ListenerId _upgradeListener{};
    Platform::UIEvent<bool>::ListenerId _toggleListener{};
};

} // namespace Vantrel::UI
