/*
 * Draws one leaderboard row and handles a touch on it. ApplyData turns a list record into plain
 * values, reading the ids from text and taking the portrait from the skin table, and hands them to
 * RefreshUI, which can also be called directly. RefreshUI stores the user id that OnClickSlot
 * looks up, so a touch follows whatever was drawn last.
 */
#include "ui/lobby/RankLeaderboardSlotUI.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/UtilsText.h"
#include "match/core/backend/UserData.h"
#include "ui/lobby/RankLeaderboardRunnerLookup.h"

#include <charconv>
#include <optional>

namespace Vantrel::UI::Lobby
{

namespace
{
constexpr const char* kRankRowLogTag = "RankLeaderboardSlotUI";

// Accepts a text only if the whole of it is a decimal int: "12" gives 12, while "", "12a", " 12"
// and a number too large for int give nothing.
std::optional<int> RankRowDecimal(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    if (text.empty() || read.ec != std::errc() || read.ptr != end)
    {
        return std::nullopt;
    }
    return value;
}
} // namespace

void RankLeaderboardSlotUI::Awake()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        _clickListener = button->OnClick().AddListener([this] { OnClickSlot(); });
        _listening = true;
    }
}

void RankLeaderboardSlotUI::OnDestroy()
{
    // _listening is false when Awake found no button, and then _clickListener holds no id worth
    // removing.
    if (Platform::Button* button = _btnSlot.Get(); button != nullptr && _listening)
    {
        button->OnClick().RemoveListener(_clickListener);
    }
    _listening = false;
}

void RankLeaderboardSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    VTScrollSlotUIBase::ApplyData(data);
    const RankLeaderboardSlotData* row = SlotData().get();
    if (row == nullptr)
    {
        return;
    }
    const commons::MmrLeaderboardEntry& entry = row->LeaderboardEntry;
    const std::optional<int> heroId = RankRowDecimal(entry.selectedheroid());
    const std::optional<int> skinId = RankRowDecimal(entry.selectedskinid());
    // The table is asked only when both ids read and the data manager exists; any gap ends in the
    // same null as an unknown skin.
    const Engine::Data::CharacterSkinData* skin =
        heroId && skinId && Engine::Data::DataManager::HasInstance()
            ? Engine::Data::DataManager::Instance().GetSkin(*skinId, *heroId)
            : nullptr;
    if (skin == nullptr)
    {
        Core::DebugPrint::LogError(kRankRowLogTag, "no skin \"" + entry.selectedskinid() + "\" of hero \"" +
                                                       entry.selectedheroid() + "\" for " + entry.userid());
        return;
    }
    RefreshUI(entry.userid(), row->Rank, entry.runnertag(), entry.mmr(), entry.ranked(), skin->PortraitPath);
}

void RankLeaderboardSlotUI::RefreshUI(const std::string& userId, std::int64_t rank,
                                      const std::string& nickName, float mmr, bool isRanked,
                                      const std::string& portraitPath)
{
    _userId = userId;
    if (Platform::Text* name = _nickName.Get())
    {
        Tools::Utils::RunnerTagToRichText(nickName, _tagColor, _nameText);
        name->SetText(_nameText);
    }
    if (Platform::Image* portrait = _portrait.Get())
    {
        const Core::AtlasManager* atlases = Core::AtlasManager::Current();
        // Without an atlas manager the sprite is cleared, so a recycled row does not keep the
        // portrait of its previous record.
        portrait->SetSprite(atlases != nullptr ? atlases->GetSprite(portraitPath) : nullptr);
    }
    if (MmrTierIcon* tier = _mmrTierIcon.Get())
    {
        tier->RefreshTierIcon(mmr, isRanked);
    }
    // Unranked wins over the number: rank 7 shows "7" if ranked and "-" if not. A ranked row with
    // a rank below 1 gets a blank place.
    const std::string place = !isRanked ? kUnrankedText : rank < 1 ? std::string() : std::to_string(rank);
    const std::string trophies =
        isRanked ? std::to_string(Engine::UserData::MmrToTrophies(mmr)) : std::string(kUnrankedText);
    if (Platform::Text* text = _rank.Get())
    {
        text->SetText(place);
    }
    if (Platform::Text* text = _mmr.Get())
    {
        text->SetText(trophies);
    }
}

void RankLeaderboardSlotUI::OnClickSlot()
{
    RankLeaderboardRunnerLookup::ShowRunner(_userId).Forget();
}

} // namespace Vantrel::UI::Lobby
