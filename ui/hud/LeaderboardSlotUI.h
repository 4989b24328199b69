#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/hud/LeaderboardInfo.h"

#include <string>

namespace Vantrel::UI
{

// One row of the match leaderboard: place, name, time and the hero's portrait. The name is set without
// rich text, so a player's name cannot bring markup.
class LeaderboardSlotUI final : public Platform::Cloneable<LeaderboardSlotUI>
{
public:
    static constexpr const char* kEmptyTime = "--:--.--";

    // Below 0: no place shown.
    void SetRank(int rank);
    void SetSlot(const LeaderboardInfo& info);
    // Empty name and time; place and portrait stay.
    void EmptySlot();
    // "mm:ss.hh" of whole hundredths; minutes are not wrapped into hours.
    static std::string FormatTime(float seconds);

private:
    Platform::Ref<Platform::Text> _textNumber;
    VANTREL_FIELD(LeaderboardSlotUI, _textNumber);
    Platform::Ref<Platform::Text> _textName;
    VANTREL_FIELD(LeaderboardSlotUI, _textName);
    Platform::Ref<Platform::Text> _textTime;
    VANTREL_FIELD(LeaderboardSlotUI, _textTime);
    Platform::Ref<Platform::Image> _imageCharacter;
    VANTREL_FIELD(LeaderboardSlotUI, _imageCharacter);
};

} // namespace Vantrel::UI
