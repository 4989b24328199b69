#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/MmrTierIcon.h"
#include "ui/hud/HudPeer.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine
{
class IPlayer;
} // namespace Vantrel::Engine

namespace Vantrel::UI
{

// The match's result screen for the local player: the final place, the five gains counting up over the
// account's values, and the lobby button, which claims the match loot box on the way when a box ticket is
// available. Hidden when made; OnOpen shows and fills it once per showing with the values SetValue stored.
class RaceResultUI final : public Platform::Cloneable<RaceResultUI>, public Core::IBaseUI
{
public:
    static constexpr float kCountUpSeconds = 2.0f;
    static constexpr const char* kRankBadgeSprite = "IMG_ui_rank_gold";
    static constexpr const char* kMatchInProgressText = "Match in progress...";

    RaceResultUI() = default;
    RaceResultUI(const RaceResultUI& other);

    // IBaseUI
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    bool IsOverlay() const override { return true; }
    Platform::Task<void> OnOpen() override;
    void OnClose() override;

    // Stores the local player's gains of the match; shows nothing.
    void SetValue(int gold, int accountExp, float mmr, int masteryExp, int passPoints);
    // Empties the amounts, the experience, trophy and mastery values and the rank.
    void Clear();
    void SetRunner(const Engine::IPlayer& player, int gold, int accountExp, float mmrDiff, int masteryExp,
                   int passPoints);
    static const char* GetRankSuffix(int rank);
    void RefreshButtonText();
    Platform::Task<void> OnClickLobby();
    // Leaves the match for the lobby.
    void GoToLobby();

    HudPeer& Peer() { return _peer; }
    int HeroId() const { return _heroId; }

    // A gain's colours.
    static constexpr Platform::Color kPositiveColor{0.6509804f, 1.0f, 0.05882353f, 1.0f};
    static constexpr Platform::Color kNegativeColor{1.0f, 0.0f, 0.0f, 1.0f};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<void> OpenAfterFrame();
    // Shows `value` and counts `amount` up from 0 in `amountText` over `duration`, one step a frame.
    void StartCountUp(Platform::Ref<Platform::Text> valueText, Platform::Ref<Platform::Text> amountText,
                      std::int64_t value, int amount, float duration);
    static Platform::Task<void> CountUp(Platform::Ref<RaceResultUI> self,
                                        Platform::Ref<Platform::Text> amountText, int amount, float duration);
    static void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value);

    Core::UILayerType _layerType = Core::UILayerType::Top;
    VANTREL_FIELD_NAMED(RaceResultUI, _layerType, "layerType");
    Platform::Ref<Platform::Text> _acquiredExpTxt;
    VANTREL_FIELD(RaceResultUI, _acquiredExpTxt);
    Platform::Ref<Platform::Text> _acquiredMmrTxt;
    VANTREL_FIELD(RaceResultUI, _acquiredMmrTxt);
    Platform::Ref<Platform::Text> _acquiredGoldTxt;
    VANTREL_FIELD(RaceResultUI, _acquiredGoldTxt);
    Platform::Ref<Platform::Text> _acquiredMasteryTxt;
    VANTREL_FIELD(RaceResultUI, _acquiredMasteryTxt);
    Platform::Ref<Platform::Text> _acquiredPassPointsTxt;
    VANTREL_FIELD(RaceResultUI, _acquiredPassPointsTxt);
    Platform::Ref<Platform::Text> _currentExpTxt;
    VANTREL_FIELD(RaceResultUI, _currentExpTxt);
    Platform::Ref<Platform::Text> _currentMmrTxt;
    VANTREL_FIELD(RaceResultUI, _currentMmrTxt);
    Platform::Ref<Platform::Text> _currentMasteryTxt;
    VANTREL_FIELD(RaceResultUI, _currentMasteryTxt);
    Platform::Ref<Platform::Text> _currentGoldTxt;
    VANTREL_FIELD(RaceResultUI, _currentGoldTxt);
    Platform::Ref<Platform::Text> _currentPassPointTxt;
    VANTREL_FIELD(RaceResultUI, _currentPassPointTxt);
    Platform::Ref<Platform::Image> _tierImg;
    VANTREL_FIELD(RaceResultUI, _tierImg);
    Platform::Ref<Platform::Text> _rankTxt;
    VANTREL_FIELD(RaceResultUI, _rankTxt);
    Platform::Ref<Platform::Text> _textTotalPlayer;
    VANTREL_FIELD(RaceResultUI, _textTotalPlayer);
    Platform::Ref<Platform::Text> _rankSuffix;
    VANTREL_FIELD(RaceResultUI, _rankSuffix);
    Platform::Ref<Platform::Image> _heroPictureImg;
    VANTREL_FIELD(RaceResultUI, _heroPictureImg);
    Platform::Ref<Platform::Text> _btnLobbyTxt;
    VANTREL_FIELD(RaceResultUI, _btnLobbyTxt);
    Platform::Ref<Platform::Button> _btnLobby;
    VANTREL_FIELD(RaceResultUI, _btnLobby);
    Platform::Ref<MmrTierIcon> _mmrTierIcon;
    VANTREL_FIELD(RaceResultUI, _mmrTierIcon);

    int _heroId = 0;
    int _gold = 0;
    int _accountExp = 0;
    float _mmr = 0.0f;
    int _masteryExp = 0;
    int _passPoints = 0;
    std::string _lootBoxFailedText;
    HudPeer _peer;
};

} // namespace Vantrel::UI
