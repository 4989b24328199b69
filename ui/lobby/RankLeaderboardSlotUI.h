#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/MmrTierIcon.h"
#include "ui/lobby/RankLeaderboardSlotData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantrel::UI::Lobby
{

// One row of the rank leaderboard: place, runner tag (its tag part in the row's tag colour), trophies, tier
// badge and the runner's portrait. Touching the row looks its player up and shows them in the detail view
// (RankLeaderboardRunnerLookup). The screen draws its own row of the local player through RefreshUI.
class RankLeaderboardSlotUI final : public Core::UI::VTScrollSlotUIBase<RankLeaderboardSlotData>
{
public:
    static constexpr const char* kUnrankedText = "-";
    static constexpr const char* kSlotTemplateName = "ui/lobby/RankLeaderboardSlotUI";

    // Binds and draws the record; a row whose hero or skin id does not read, or names no skin, keeps what it
    // showed (the failure is logged).
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void RefreshUI(const std::string& userId, std::int64_t rank, const std::string& nickName, float mmr,
                   bool isRanked, const std::string& portraitPath);
    // Looks the row's player up (fire and forget).
    void OnClickSlot();

    const std::string& UserId() const { return _userId; }
    // The row's size in the list (the prefab gives it).
    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    VANTREL_SETTER_FIELD(RankLeaderboardSlotUI, "preferredSize", SetRowSize);
    Platform::Color _tagColor = Platform::Color(1.0f, 0.8f, 0.0f, 1.0f);
    VANTREL_FIELD(RankLeaderboardSlotUI, _tagColor);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(RankLeaderboardSlotUI, _btnSlot);
    Platform::Ref<Platform::Text> _rank;
    VANTREL_FIELD(RankLeaderboardSlotUI, _rank);
    Platform::Ref<Platform::Text> _nickName;
    VANTREL_FIELD(RankLeaderboardSlotUI, _nickName);
    Platform::Ref<Platform::Text> _mmr;
    VANTREL_FIELD(RankLeaderboardSlotUI, _mmr);
    Platform::Ref<Platform::Image> _portrait;
    VANTREL_FIELD(RankLeaderboardSlotUI, _portrait);
    Platform::Ref<MmrTierIcon> _mmrTierIcon;
    VANTREL_FIELD(RankLeaderboardSlotUI, _mmrTierIcon);

    std::string _userId;
    // The name row's rich text, written over on each bind.
    std::string _nameText;
    Platform::UIEvent<>::ListenerId _clickListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI::Lobby
