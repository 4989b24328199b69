/*
 * Holds the option values and carries each change on to whoever must act on it. Setters store
 * first and then, where they save, go through Save to the host, which is also asked to apply
 * display settings; a region change additionally reaches the service endpoints. ToJson and
 * FromJson translate the same fields under the same keys, so a new option needs a line in both as
 * well as a default in Clear.
 */
#include "backend/account/GameOptionSaveData.h"

#include "backend/account/IGameOptionsHost.h"
#include "backend/account/UserDataManager.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"

#include <algorithm>
#include <cctype>

namespace Vantrel::Engine
{

// Writes the fields directly instead of using the setters, so neither saving nor applying is
// triggered. The host pointer is kept, and later changes still reach it.
void GameOptionSaveData::Clear()
{
    _inputType = JoystickInput;
    _gameQuality = Engine::GameQuality::Low;
    _screenMode = ScreenMode::FullScreen;
    _globalVolume = 100;
    _muteAll = false;
    _musicVolume = 100;
    _muteMusic = false;
    _soundVolume = 100;
    _uiSoundVolume = 100;
    _muteSound = false;
    _muteUI = false;
    _selectedGameMode = 0;
    _selectedRegion = std::string();
    _selectedLocale = Data::LocaleType::EN_US;
}

void GameOptionSaveData::Save()
{
    if (_host != nullptr)
    {
        _host->SaveGameOptions();
    }
}

void GameOptionSaveData::SetGameQuality(Engine::GameQuality value)
{
    _gameQuality = value;
    // The value is stored before this call so that the host, when it writes the options, finds the
    // new one; applying comes last.
    Save();
    if (_host != nullptr)
    {
        _host->SetGameQualitySetting();
    }
}

void GameOptionSaveData::SetScreenMode(ScreenMode value)
{
    _screenMode = value;
    Save();
    if (_host != nullptr)
    {
        _host->SetScreenModeSetting();
    }
}

void GameOptionSaveData::SetMuteAll(bool value)
{
    _muteAll = value;
    Save();
}

void GameOptionSaveData::SetMuteMusic(bool value)
{
    _muteMusic = value;
    Save();
}

// One value drives both volumes, so the interface volume cannot be set apart from the game volume
// here. They can differ only after loading a saved form in which they do.
void GameOptionSaveData::SetSoundVolume(std::int32_t value)
{
    _soundVolume = value;
    _uiSoundVolume = value;
}

void GameOptionSaveData::SetMuteSound(bool value)
{
    _muteSound = value;
    _muteUI = value;
    Save();
}

void GameOptionSaveData::SetSelectedGameMode(std::int32_t value)
{
    _selectedGameMode = value;
    Save();
    if (_host != nullptr)
    {
        _host->SetScreenModeSetting();
    }
}

void GameOptionSaveData::SetSelectedRegion(const std::string& value)
{
    std::string lower = value;
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold. "Asia" is stored as "asia".
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    _selectedRegion = lower;
    IVTServiceEndpointFactory* endpoints = IVTServiceEndpointFactory::Instance();
    if (endpoints != nullptr)
    {
        // The region must be set before InitServiceClients runs below, so that the clients are
        // re-created for the new region. Without a factory both steps are skipped, yet the choice
        // is still stored and saved.
        endpoints->SetCurrentRegion(lower);
    }
    Save();
    if (endpoints != nullptr)
    {
        endpoints->InitServiceClients();
    }
}

void GameOptionSaveData::SetSelectedLocale(Data::LocaleType value)
{
    _selectedLocale = value;
    Save();
}

// ordered_json keeps insertion order, so the order of these assignments is the order in the saved
// text. Enumerations are written as their numbers, which makes those numbers part of the saved
// format: renumbering an enumerator changes what existing saves mean.
nlohmann::ordered_json GameOptionSaveData::ToJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_inputType"] = _inputType;
    json["_gameQuality"] = static_cast<std::int32_t>(_gameQuality);
    json["_screenMode"] = static_cast<std::int32_t>(_screenMode);
    json["_globalVolume"] = _globalVolume;
    json["_muteAll"] = _muteAll;
    json["_musicVolume"] = _musicVolume;
    json["_muteSound"] = _muteSound;
    json["_soundVolume"] = _soundVolume;
    json["_muteMusic"] = _muteMusic;
    json["_uiSoundVolume"] = _uiSoundVolume;
    json["_muteUI"] = _muteUI;
    json["_selectedGameMode"] = _selectedGameMode;
    json["_selectedRegion"] =
        _selectedRegion.has_value() ? nlohmann::ordered_json(*_selectedRegion) : nullptr;
    json["_selectedLocale"] = static_cast<std::int32_t>(_selectedLocale);
    return json;
}

// The new object starts with the defaults, but every option is then overwritten, so none of them
// remains. It has no host either: until SetHost is called, its setters change values without
// saving them.
GameOptionSaveData GameOptionSaveData::FromJson(const nlohmann::json& info)
{
    GameOptionSaveData options;
    options._inputType = UserDataManager::TryGetValue_Struct<std::int32_t>(info, "_inputType");
    options._gameQuality = UserDataManager::TryGetValue_Struct<Engine::GameQuality>(info, "_gameQuality");
    options._screenMode = UserDataManager::TryGetValue_Struct<ScreenMode>(info, "_screenMode");
    options._globalVolume = UserDataManager::TryGetValue_Struct<std::int32_t>(info, "_globalVolume");
    options._muteAll = UserDataManager::TryGetValue_Struct<bool>(info, "_muteAll");
    options._musicVolume = UserDataManager::TryGetValue_Struct<std::int32_t>(info, "_musicVolume");
    options._muteSound = UserDataManager::TryGetValue_Struct<bool>(info, "_muteSound");
    options._soundVolume = UserDataManager::TryGetValue_Struct<std::int32_t>(info, "_soundVolume");
    options._muteMusic = UserDataManager::TryGetValue_Struct<bool>(info, "_muteMusic");
    options._uiSoundVolume = UserDataManager::TryGetValue_Struct<std::int32_t>(info, "_uiSoundVolume");
    options._muteUI = UserDataManager::TryGetValue_Struct<bool>(info, "_muteUI");
    options._selectedGameMode = UserDataManager::TryGetValue_Struct<std::int32_t>(info, "_selectedGameMode");
    options._selectedRegion = UserDataManager::TryGetValue_Class<std::string>(info, "_selectedRegion");
    options._selectedLocale = UserDataManager::TryGetValue_Struct<Data::LocaleType>(info, "_selectedLocale");
    return options;
}

} // namespace Vantrel::Engine
