/*
 * Turns a content row, or a claim entry from the backend, into the fields a reward slot shows. An
 * entry's ids arrive as text, so they are parsed and looked up in the content table before
 * InitializeFields runs. An unknown id leaves a slot with its default fields and a warning in the
 * log, while text that is not a number throws out of the constructor.
 */
#include "ui/rewards/RewardSlotData.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/ItemData.h"
#include "framework/debug/DebugPrint.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace Vantrel::UI::Rewards
{

namespace
{

using Engine::Data::ContentType;
using Engine::Data::RarityType;

const Engine::Data::ContentDetailData* FindContent(int32_t id)
{
    const auto* row = Engine::Data::DataManager::Instance().ContentData().Find(id);
    return row == nullptr ? nullptr : row->get();
}

RarityType RarityOf(const Engine::Data::ContentDetailData& content)
{
    const auto& tables = Engine::Data::DataManager::Instance();
    switch (content.ContentType)
    {
    case ContentType::PowerUp:
        if (const Engine::Data::ItemData* item = tables.GetItem(content.ID))
        {
            return item->RarityType;
        }
        break;
    case ContentType::RunnerSkin:
        if (const Engine::Data::CharacterSkinData* skin = tables.GetSkin(content.ID, 0))
        {
            return skin->RarityType;
        }
        break;
    case ContentType::RunnerCard:
        if (const Engine::Data::HeroData* hero = tables.GetHero(content.ID))
        {
            return hero->RarityType;
        }
        break;
    default:
        break;
    }
    // Reached for the other content types and for a row missing from its own table.
    return RarityType::Common;
}

bool IsSpace(char c)
{
    // isspace is undefined for negative values, which a plain char above 127 may have, hence the
    // cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

RewardSlotData::RewardSlotData(const Engine::Data::ContentDetailData& content, int32_t amount)
{
    InitializeFields(content, amount, nullptr, 0);
}

RewardSlotData::RewardSlotData(const frontend::RewardClaimEntry& entry)
{
    const int32_t contentId = ParseContentId(entry.contentid());
    const Engine::Data::ContentDetailData* content = FindContent(contentId);
    if (content == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag,
                                     "ContentData not found. ContentId : " + std::to_string(contentId));
        return;
    }
    // An empty replacement id means the content is granted as it is; it must be tested before
    // parsing, which throws on empty text.
    if (entry.replacementcontentid().empty())
    {
        InitializeFields(*content, entry.amount(), nullptr, 0);
        return;
    }
    const int32_t replacementId = ParseContentId(entry.replacementcontentid());
    const Engine::Data::ContentDetailData* replacement = FindContent(replacementId);
    if (replacement == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "ContentData not found. ReplaceContent : " +
                                                  std::to_string(replacementId));
        // Nothing has been filled in yet, so an unknown replacement leaves the main content out of
        // the slot too.
        return;
    }
    InitializeFields(*content, entry.amount(), replacement, entry.replacementamount());
}

void RewardSlotData::InitializeFields(const Engine::Data::ContentDetailData& content, int32_t amount,
                                      const Engine::Data::ContentDetailData* replacementContent,
                                      int32_t replacementAmount)
{
    ContentId = content.ID;
    ContentType = content.ContentType;
    RarityType = RarityOf(content);
    Amount = amount;
    ContentNameText = content.ContentName();
    ContentTypeText = content.ContentTypeName();
    if (replacementContent != nullptr)
    {
        ReplacementContentId = replacementContent->ID;
        ReplacementAmount = replacementAmount;
    }
}

int32_t RewardSlotData::ParseContentId(std::string_view text)
{
    std::string_view digits = text;
    // from_chars skips no spaces and takes no plus sign, so both are stripped by hand. A space
    // after the sign, as in "- 5", is still refused.
    while (!digits.empty() && IsSpace(digits.front()))
    {
        digits.remove_prefix(1);
    }
    while (!digits.empty() && IsSpace(digits.back()))
    {
        digits.remove_suffix(1);
    }
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
    {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // A magnitude one past the largest value reads for the most negative one.
    uint32_t magnitude = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, magnitude);
    // "-2147483648" passes, while "2147483648" is one above the positive limit and throws.
    const uint32_t limit = negative ? 2147483648u : 2147483647u;
    // The stop check refuses trailing characters, as in "12a"; the error check also catches
    // numbers too large for 32 bits.
    if (digits.empty() || error != std::errc{} || stop != end || magnitude > limit)
    {
        throw std::invalid_argument("the content id \"" + std::string(text) + "\" is not a decimal integer");
    }
    // The negation is done unsigned, where it wraps: 0 - 5 gives 4294967291, which converts to -5.
    // Negating as int32_t would overflow for the most negative value.
    return negative ? static_cast<int32_t>(0u - magnitude) : static_cast<int32_t>(magnitude);
}

} // namespace Vantrel::UI::Rewards
