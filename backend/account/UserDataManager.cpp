/*
 * Holds the account and the game options in memory and moves them to and from the preferences. A
 * load reads the text, parses it, converts it and then fills gaps: a starting deck when no item is
 * owned, English when no language is chosen. Loading the options also applies quality and screen
 * mode to the running game. The options object calls back into the manager as its host, so it gets
 * that host before anything uses its saving setters. Without a held account, reads see an empty
 * one and saves do nothing.
 */
#include "backend/account/UserDataManager.h"

#include "backend/account/AccountJson.h"
#include "data/tables/BasicUserData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/ItemData.h"
#include "framework/display/NativeScreen.h"
#include "hero/world/GraphicVolumeManagerEvent.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Engine
{

namespace
{

// Two numbers per quality, because the engine's level and the level sent with the volume event
// part ways for Ultra.
struct QualityLevels
{
    int engine;
    int event;
};

QualityLevels LevelsOf(GameQuality quality)
{
    switch (quality)
    {
    case GameQuality::High:
        return {0, 0};
    case GameQuality::Medium:
        return {1, 1};
    case GameQuality::Low:
        return {2, 2};
    case GameQuality::Ultra:
        // Ultra has an engine level of its own but sends the same event level as High.
        return {3, 0};
    }
    // An enumeration backed by an integer can hold a number without a name, for example from a
    // saved text: 7 gives engine level 7 and event level 0.
    return {static_cast<int>(quality), 0};
}

} // namespace

UserDataManager::UserDataManager()
{
    IUserDataManager::SetInstance(this);
    // The tables' current battle-pass season is the season of whichever account is held when they are asked.
    Data::DataManager::Instance().SetCurrentSeasonIdProvider(
        []
        {
            // Looked up at each call instead of capturing this, so the provider stays usable after
            // the manager is gone and then gives an empty season.
            const IUserDataManager* accounts = IUserDataManager::Instance();
            return accounts != nullptr ? accounts->UserData().BattlePass.SeasonId : std::string();
        });
}

UserDataManager::~UserDataManager()
{
    // Another manager may have registered itself since; its registration must stay.
    if (IUserDataManager::Instance() == this)
    {
        IUserDataManager::SetInstance(nullptr);
    }
}

const Engine::UserData& UserDataManager::UserData() const
{
    // The reference points into the held account, so do not keep it across a load or SetUserData,
    // which can replace that object.
    return _userData != nullptr ? *_userData : _noUserData;
}

std::string UserDataManager::LoadPrefs(const char* key)
{
    return Platform::PlayerPrefs::HasKey(key) ? Platform::PlayerPrefs::GetString(key) : std::string();
}

std::optional<nlohmann::json> UserDataManager::ParseSaved(const std::string& text)
{
    // Nothing saved is a normal first start, so it ends here without the warning that parsing an
    // empty text would log.
    if (text.empty())
    {
        return std::nullopt;
    }
    nlohmann::json parsed;
    try
    {
        parsed = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& error)
    {
        Platform::Debug::LogWarning(std::string("Failed to deserialize. Reason: ") + error.what());
        return std::nullopt;
    }
    // Valid JSON of another kind, such as null or [1], counts as nothing saved and is dropped
    // without a warning.
    if (!parsed.is_object())
    {
        return std::nullopt;
    }
    return parsed;
}

void UserDataManager::SaveUserData()
{
    if (_userData != nullptr)
    {
        Platform::PlayerPrefs::SetString(UserDataKey, UserDataToJson(*_userData).dump());
    }
}

void UserDataManager::SaveGameOptions()
{
    if (_gameOptionSaveData != nullptr)
    {
        Platform::PlayerPrefs::SetString(GameOptionDataKey, _gameOptionSaveData->ToJson().dump());
    }
}

void UserDataManager::SaveData()
{
    SaveUserData();
    SaveGameOptions();
}

void UserDataManager::LoadData()
{
    LoadUserData();
    LoadGameOptionData();
}

void UserDataManager::LoadUserData()
{
    // Clearing works on the object that other holders of the pointer share. When a saved text
    // converts below, a new object takes its place and those holders keep the emptied one.
    if (_userData != nullptr)
    {
        _userData->Clear();
    }
    else
    {
        _userData = std::make_shared<Engine::UserData>();
    }
    if (const std::optional<nlohmann::json> saved = ParseSaved(LoadPrefs(UserDataKey)))
    {
        try
        {
            _userData = UserDataFromJson(*saved);
        }
        catch (const std::exception& error)
        {
            // A stored text of the wrong shape is treated like a malformed one: the empty account stays.
            Platform::Debug::LogWarning(std::string("Failed to deserialize. Reason: ") + error.what());
        }
    }
    SetDefaultDeck();
}

void UserDataManager::SetDefaultDeck()
{
    // A restored deck wins over the starting one, and without tables there is nothing to build a
    // deck from.
    if (!_userData->OwnedDeckItems.empty() || !Data::DataManager::HasInstance())
    {
        return;
    }
    const Data::DataManager& data = Data::DataManager::Instance();
    const Data::BasicUserData* basic = data.BasicUserData();
    if (basic == nullptr)
    {
        return;
    }
    for (const std::int32_t id : basic->StartingDeckItemIds)
    {
        // A starting id without a row throws to the caller of LoadData, unlike an unreadable save,
        // which is only logged.
        const Data::ItemData* row = data.GetItem(id);
        if (row == nullptr)
        {
            throw std::runtime_error("the starting deck's item " + std::to_string(id) +
                                     " is not in the item table");
        }
        // With starting ids 1, 2, 3 and equipped ids 2, 8, all three items are owned, item 2 is in
        // both lists, and 8 is ignored because only starting ids are walked.
        const bool equipped = std::find(basic->EquippedDeckItemIds.begin(), basic->EquippedDeckItemIds.end(),
                                        id) != basic->EquippedDeckItemIds.end();
        DeckItem item(id, equipped, 1, 1, 0);
        item.RarityType = row->RarityType;
        item.ItemType = row->ItemType;
        _userData->OwnedDeckItems.push_back(item);
        if (equipped)
        {
            _userData->EquippedDeckItems.push_back(item);
        }
    }
}

void UserDataManager::LoadGameOptionData()
{
    // The options are cleared or assigned in place, so a pointer from GameOptions() stays valid
    // across reloads.
    if (_gameOptionSaveData != nullptr)
    {
        _gameOptionSaveData->Clear();
    }
    else
    {
        _gameOptionSaveData = std::make_unique<GameOptionSaveData>();
    }
    if (const std::optional<nlohmann::json> saved = ParseSaved(LoadPrefs(GameOptionDataKey)))
    {
        try
        {
            *_gameOptionSaveData = GameOptionSaveData::FromJson(*saved);
        }
        catch (const std::exception& error)
        {
            Platform::Debug::LogWarning(std::string("Failed to deserialize. Reason: ") + error.what());
            _gameOptionSaveData->Clear();
        }
    }
    // The host must be set before SetLocale, whose setter saves through it.
    _gameOptionSaveData->SetHost(this);
    SetGameQualitySetting();
    SetScreenModeSetting();
    SetLocale();
}

void UserDataManager::SetGameQualitySetting()
{
    if (_gameOptionSaveData == nullptr)
    {
        return;
    }
    const QualityLevels levels = LevelsOf(_gameOptionSaveData->GameQuality());
    // The event goes out only with a real change of engine level. Medium to Ultra sets level 3 and
    // sends 0; Ultra on an engine already at 3 does nothing.
    if (Platform::QualitySettings::GetQualityLevel() != levels.engine)
    {
        Platform::QualitySettings::SetQualityLevel(levels.engine);
        GraphicVolumeManagerEvent::Trigger(levels.event);
    }
}

void UserDataManager::SetScreenModeSetting()
{
    if (_gameOptionSaveData == nullptr)
    {
        return;
    }
    Tools::NativeScreen& screen = Tools::NativeScreen::Instance();
    // The current size is handed back unchanged, so only the screen mode differs.
    const Tools::ScreenResolution resolution = screen.GetResolution();
    screen.SetResolution(resolution.width, resolution.height,
                         Tools::ScreenModeWrapper{_gameOptionSaveData->GetScreenMode()});
}

void UserDataManager::SetLocale()
{
    if (_gameOptionSaveData != nullptr && _gameOptionSaveData->SelectedLocale() == Data::LocaleType::None)
    {
        _gameOptionSaveData->SetSelectedLocale(Data::LocaleType::EN_US);
    }
}

int UserDataManager::GameOptionInputType() const
{
    return _gameOptionSaveData != nullptr ? _gameOptionSaveData->InputType()
                                          : GameOptionSaveData::JoystickInput;
}

void UserDataManager::SetGameOptionInputType(int inputType)
{
    // The setter needs an options object. Loading it here also applies the saved quality, screen
    // mode and language.
    if (_gameOptionSaveData == nullptr)
    {
        LoadGameOptionData();
    }
    _gameOptionSaveData->SetInputType(inputType);
}

void UserDataManager::DeleteSaveData()
{
    // Both held objects are emptied, not released, so pointers to them stay valid.
    Platform::PlayerPrefs::DeleteKey(UserDataKey);
    if (_userData != nullptr)
    {
        _userData->Clear();
    }
    Platform::PlayerPrefs::DeleteKey(GameOptionDataKey);
    if (_gameOptionSaveData != nullptr)
    {
        _gameOptionSaveData->Clear();
    }
    Platform::PlayerPrefs::Save();
}

const UserHero* UserDataManager::GetHeroData(std::int32_t heroId) const
{
    if (_userData == nullptr)
    {
        return nullptr;
    }
    const auto found = std::find_if(_userData->Heroes.begin(), _userData->Heroes.end(),
                                    [heroId](const UserHero& hero) { return hero.HeroId == heroId; });
    // Points into the account's own list; it is good only until that list changes or the account
    // is replaced.
    return found != _userData->Heroes.end() ? &*found : nullptr;
}

std::int32_t UserDataManager::GetHeroEquippedSkin(std::int32_t heroId) const
{
    // The choice on an owned hero comes first, then the table's default skin, then 0 when there is
    // no row either.
    if (const UserHero* owned = GetHeroData(heroId))
    {
        return owned->SelectedSkinId;
    }
    const Data::HeroData* row =
        Data::DataManager::HasInstance() ? Data::DataManager::Instance().GetHero(heroId) : nullptr;
    return row != nullptr ? row->DefaultSkin : 0;
}

bool UserDataManager::HasHeroSkin(std::int32_t heroId, std::int32_t skinId) const
{
    const UserHero* owned = GetHeroData(heroId);
    // A hero that is not owned has no skins here, not even the default that GetHeroEquippedSkin
    // would report.
    return owned != nullptr && std::find(owned->OwnedSkinIds.begin(), owned->OwnedSkinIds.end(), skinId) !=
                                   owned->OwnedSkinIds.end();
}

DailyMission UserDataManager::GetMissionWithNumber(std::int32_t missionNumber) const
{
    const Engine::UserData& account = UserData();
    if (missionNumber >= 1 && missionNumber <= Engine::UserData::MissionSlots)
    {
        return account.GetDailyMission(missionNumber);
    }
    // Both kinds share one numbering: 7 is pass slot 7 - 5 = 2, while 0 and 11 fall through to the
    // empty record.
    if (missionNumber > Engine::UserData::MissionSlots && missionNumber <= 2 * Engine::UserData::MissionSlots)
    {
        return account.GetPassMission(missionNumber - Engine::UserData::MissionSlots);
    }
    return {};
}

} // namespace Vantrel::Engine
