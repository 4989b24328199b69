#pragma once

#include "data/tables/ContentDetailData.h"
#include "data/tables/ContentType.h"
#include "data/tables/RarityType.h"
#include "definition/reward.pb.h"
#include "framework/ui/ISlotUIData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::UI::Rewards
{

// One reward as the screens show it: the content, its kind and rarity, the amount, the localised name and
// type texts and, when the backend converted it, what it became. A reward whose content (or replacement) the
// tables do not hold keeps every field at its unset value.
class RewardSlotData : public Core::UI::ISlotUIData
{
public:
    static constexpr const char* kLogTag = "RewardSlotData";

    RewardSlotData() = default;
    RewardSlotData(const Engine::Data::ContentDetailData& content, int32_t amount);
    // From the backend's record. Throws std::invalid_argument when its content id, or a non-empty replacement
    // id, is not a decimal integer.
    explicit RewardSlotData(const frontend::RewardClaimEntry& entry);
    RewardSlotData(const RewardSlotData& copy) = default;
    RewardSlotData& operator=(const RewardSlotData& copy) = default;

    void InitializeFields(const Engine::Data::ContentDetailData& content, int32_t amount,
                          const Engine::Data::ContentDetailData* replacementContent,
                          int32_t replacementAmount);

    // A content id of the backend: a decimal integer, white space around it and one leading sign allowed.
    // Throws std::invalid_argument otherwise (also past the 32-bit range).
    static int32_t ParseContentId(std::string_view text);

    int32_t ContentId = 0;
    Engine::Data::ContentType ContentType = Engine::Data::ContentType::Gold;
    Engine::Data::RarityType RarityType = static_cast<Engine::Data::RarityType>(0);
    int32_t Amount = 0;
    std::optional<std::string> ContentNameText;
    std::optional<std::string> ContentTypeText;
    int32_t ReplacementContentId = 0;
    int32_t ReplacementAmount = 0;
};

} // namespace Vantrel::UI::Rewards
