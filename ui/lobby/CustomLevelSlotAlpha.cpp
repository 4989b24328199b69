#include "ui/lobby/CustomLevelSlotAlpha.h"

#include "match/core/backend/IAuthManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace Vantrel::UI::Lobby
{
namespace
{

std::string SignedInUserId()
{
    const Engine::IAuthManager* auth = Engine::IAuthManager::Instance();
    return auth != nullptr ? auth->UserId().value_or("") : std::string();
}

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value)
{
    if (Platform::Text* label = text.Get())
    {
        label->SetText(value);
    }
}

} // namespace

CustomLevelSlotAlpha::CustomLevelSlotAlpha(const CustomLevelSlotAlpha& other)
    : Cloneable(other), _records(other._records), _textBestNames(other._textBestNames),
      _textBestTimes(other._textBestTimes), _playerRecord(other._playerRecord),
      _textPlayerRank(other._textPlayerRank), _textPlayerName(other._textPlayerName),
      _textPlayerTime(other._textPlayerTime), _btnSlot(other._btnSlot), _levelID(other._levelID)
{
}

void CustomLevelSlotAlpha::OnCloned(const Platform::CloneMap& map)
{
    for (Platform::Ref<Platform::GameObject>& record : _records)
    {
        record = map.Map(record);
    }
    for (Platform::Ref<Platform::Text>& text : _textBestNames)
    {
        text = map.Map(text);
    }
    for (Platform::Ref<Platform::Text>& text : _textBestTimes)
    {
        text = map.Map(text);
    }
    _playerRecord = map.Map(_playerRecord);
    _textPlayerRank = map.Map(_textPlayerRank);
    _textPlayerName = map.Map(_textPlayerName);
    _textPlayerTime = map.Map(_textPlayerTime);
    _btnSlot = map.Map(_btnSlot);
}

void CustomLevelSlotAlpha::Awake()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        _slotListener = button->OnClick().AddListener([this] { OnSlotClicked(); });
    }
    if (const Platform::GameObject* player = _playerRecord.Get())
    {
        _playerRecordSibling = player->Transform().GetSiblingIndex();
    }
}

void CustomLevelSlotAlpha::OnDestroy()
{
    if (Platform::Button* button = _btnSlot.Get(); button != nullptr && _slotListener != 0)
    {
        button->OnClick().RemoveListener(_slotListener);
    }
    _slotListener = {};
}

void CustomLevelSlotAlpha::OnSlotClicked()
{
    if (_callback)
    {
        _callback(std::to_string(_levelID));
    }
}

std::string CustomLevelSlotAlpha::FormatTime(float score)
{
    const double hundredths = std::trunc(static_cast<double>(score) * 100.0);
    if (!std::isfinite(hundredths) || hundredths < 0.0 ||
        hundredths > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    {
        return kEmptyTime;
    }
    const auto c = static_cast<std::int32_t>(hundredths);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d.%02d", c / 6000, (c / 100) % 60, c % 100);
    return text;
}

void CustomLevelSlotAlpha::ShowRecord(int index, bool shown)
{
    if (index >= 0 && static_cast<std::size_t>(index) < _records.size())
    {
        if (Platform::GameObject* record = _records[static_cast<std::size_t>(index)].Get())
        {
            record->SetActive(shown);
        }
    }
}

void CustomLevelSlotAlpha::ShowPlayerRecord(bool shown)
{
    if (Platform::GameObject* player = _playerRecord.Get())
    {
        player->SetActive(shown);
    }
}

void CustomLevelSlotAlpha::ResetRows()
{
    for (int i = 0; i < kRecordCount; ++i)
    {
        ShowRecord(i, true);
    }
    ShowPlayerRecord(false);
    if (Platform::GameObject* player = _playerRecord.Get(); player != nullptr && _playerRecordSibling >= 0)
    {
        player->Transform().SetSiblingIndex(_playerRecordSibling);
    }
}

void CustomLevelSlotAlpha::EmptySlot()
{
    ResetRows();
    for (int i = 0; i < kRecordCount; ++i)
    {
        EmptyRecord(i);
    }
}

void CustomLevelSlotAlpha::SetRecord(int index, const commons::LeaderboardEntry& entry)
{
    if (index < 0 || index >= kRecordCount)
    {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    if (i < _textBestNames.size())
    {
        SetText(_textBestNames[i], entry.nickname());
    }
    if (i < _textBestTimes.size())
    {
        SetText(_textBestTimes[i], FormatTime(entry.score()));
    }
}

void CustomLevelSlotAlpha::SetPlayerRecord(int index, const commons::LeaderboardEntry& entry)
{
    SetText(_textPlayerRank, std::to_string(index + 1));
    SetText(_textPlayerName, entry.nickname());
    SetText(_textPlayerTime, FormatTime(entry.score()));
}

void CustomLevelSlotAlpha::EmptyRecord(int index)
{
    if (index < 0 || index >= kRecordCount)
    {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    if (i < _textBestNames.size())
    {
        SetText(_textBestNames[i], "");
    }
    if (i < _textBestTimes.size())
    {
        SetText(_textBestTimes[i], kEmptyTime);
    }
}

void CustomLevelSlotAlpha::SetSlot(const std::vector<commons::MapEntry>& entries)
{
    const std::string levelName = std::to_string(_levelID);
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const commons::MapEntry& e) { return e.mapname() == levelName; });
    if (found == entries.end())
    {
        EmptySlot();
        return;
    }
    ResetRows();
    const auto& board = found->leaderboard();
    // Nobody signed in owns no record (an entry without a user id is not the player's).
    const std::string own = SignedInUserId();
    auto isOwn = [&](const commons::LeaderboardEntry& entry)
    { return !own.empty() && entry.userid() == own; };
    for (int i = 0; i < kRecordCount; ++i)
    {
        if (i >= board.size())
        {
            EmptyRecord(i);
            continue;
        }
        const commons::LeaderboardEntry& entry = board.Get(i);
        if (isOwn(entry))
        {
            ShowRecord(i, false);
            ShowPlayerRecord(true);
            if (Platform::GameObject* player = _playerRecord.Get())
            {
                player->Transform().SetSiblingIndex(i + 1);
            }
            SetPlayerRecord(i, entry);
        }
        else
        {
            SetRecord(i, entry);
        }
    }
    const auto ownAt = std::find_if(board.begin(), board.end(), isOwn);
    const int ownIndex = static_cast<int>(ownAt - board.begin());
    if (ownAt != board.end() && ownIndex >= kRecordCount - 1)
    {
        ShowRecord(kRecordCount - 1, false);
        ShowPlayerRecord(true);
        SetPlayerRecord(ownIndex, *ownAt);
    }
}

} // namespace Vantrel::UI::Lobby
