#pragma once

#include "definition/common.pb.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::UI::Lobby
{

// The leaderboard row of one numbered level: the four best times of the level's entry (the map entry whose
// name is the level number) and the player's own row, which stands in place of the player's record among the
// four, or in place of the fourth when the player ranks lower. The row's button calls the callback with the
// level number as text.
class CustomLevelSlotAlpha final : public Platform::Cloneable<CustomLevelSlotAlpha>
{
public:
    static constexpr int kRecordCount = 4;
    static constexpr const char* kEmptyTime = "--:--.--";

    CustomLevelSlotAlpha() = default;
    CustomLevelSlotAlpha(const CustomLevelSlotAlpha& other);

    void SetSlot(const std::vector<commons::MapEntry>& entries);
    void EmptySlot();
    void SetRecord(int index, const commons::LeaderboardEntry& entry);
    // The player's row with the record of that leaderboard index (its rank is index + 1).
    void SetPlayerRecord(int index, const commons::LeaderboardEntry& entry);
    void EmptyRecord(int index);
    void OnSlotClicked();
    void SetCallback(std::function<void(const std::string&)> callback) { _callback = std::move(callback); }
    int LevelID() const { return _levelID; }
    void SetLevelID(int levelID) { _levelID = levelID; }

    // A clear time in seconds as "mm:ss.cc" (whole hundredths, truncated); a time that is not a finite,
    // non-negative number of representable hundredths shows as the empty time.
    static std::string FormatTime(float score);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void ResetRows();
    void ShowRecord(int index, bool shown);
    void ShowPlayerRecord(bool shown);

    std::vector<Platform::Ref<Platform::GameObject>> _records;
    VANTREL_FIELD(CustomLevelSlotAlpha, _records);
    std::vector<Platform::Ref<Platform::Text>> _textBestNames;
    VANTREL_FIELD(CustomLevelSlotAlpha, _textBestNames);
    std::vector<Platform::Ref<Platform::Text>> _textBestTimes;
    VANTREL_FIELD(CustomLevelSlotAlpha, _textBestTimes);
    Platform::Ref<Platform::GameObject> _playerRecord;
    VANTREL_FIELD(CustomLevelSlotAlpha, _playerRecord);
    Platform::Ref<Platform::Text> _textPlayerRank;
    VANTREL_FIELD(CustomLevelSlotAlpha, _textPlayerRank);
    Platform::Ref<Platform::Text> _textPlayerName;
    VANTREL_FIELD(CustomLevelSlotAlpha, _textPlayerName);
    Platform::Ref<Platform::Text> _textPlayerTime;
    VANTREL_FIELD(CustomLevelSlotAlpha, _textPlayerTime);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(CustomLevelSlotAlpha, _btnSlot);
    int _levelID = 0;
    VANTREL_FIELD(CustomLevelSlotAlpha, _levelID);

    std::function<void(const std::string&)> _callback;
    // Where the player's row stands among its siblings as authored; each filling starts from there.
    int _playerRecordSibling = -1;
    Platform::UIEvent<>::ListenerId _slotListener{};
};

} // namespace Vantrel::UI::Lobby
