#pragma once

#include "backend/account/GameQuality.h"
#include "data/localization/LocaleType.h"
#include "framework/display/ScreenModeWrapper.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Vantrel::Engine
{

class IGameOptionsHost;

// The player's game options. A setter that saves stores the value and has the host (the manager holding the
// options) write them; some also apply their option. Without a host the setters only store.
class GameOptionSaveData
{
public:
    using ScreenMode = Tools::ScreenModeWrapper::ScreenMode;
    // The input layout numbers of the input manager (joystick by default).
    static constexpr std::int32_t JoystickInput = 2;

    // The defaults.
    GameOptionSaveData() { Clear(); }
    // Every option back to its default, without saving.
    void Clear();

    // The manager that saves and applies the options (null: none).
    void SetHost(IGameOptionsHost* host) { _host = host; }

    // Plain: the input manager saves after setting it.
    std::int32_t InputType() const { return _inputType; }
    void SetInputType(std::int32_t value) { _inputType = value; }
    // Stores, saves, applies the quality.
    Engine::GameQuality GameQuality() const { return _gameQuality; }
    void SetGameQuality(Engine::GameQuality value);
    // Stores, saves, applies the screen mode.
    ScreenMode GetScreenMode() const { return _screenMode; }
    void SetScreenMode(ScreenMode value);
    std::int32_t GlobalVolume() const { return _globalVolume; }
    void SetGlobalVolume(std::int32_t value) { _globalVolume = value; }
    bool MuteAll() const { return _muteAll; }
    void SetMuteAll(bool value);
    std::int32_t MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(std::int32_t value) { _musicVolume = value; }
    bool MuteMusic() const { return _muteMusic; }
    void SetMuteMusic(bool value);
    // Sets the game and interface sound volumes; saves nothing (the settings screen saves on release).
    std::int32_t SoundVolume() const { return _soundVolume; }
    std::int32_t UiSoundVolume() const { return _uiSoundVolume; }
    void SetSoundVolume(std::int32_t value);
    // Mutes or unmutes game and interface sounds, saves.
    bool MuteSound() const { return _muteSound; }
    bool MuteUI() const { return _muteUI; }
    void SetMuteSound(bool value);
    // Stores, saves, applies the screen mode again.
    std::int32_t SelectedGameMode() const { return _selectedGameMode; }
    void SetSelectedGameMode(std::int32_t value);
    // Stores the name in lower case, makes it the endpoints' current region, saves, re-creates the service
    // clients. Null only when restored from a text without it.
    const std::optional<std::string>& SelectedRegion() const { return _selectedRegion; }
    void SetSelectedRegion(const std::string& value);
    // Stores, saves.
    Data::LocaleType SelectedLocale() const { return _selectedLocale; }
    void SetSelectedLocale(Data::LocaleType value);

    // The saved form: one object with every stored field, in declaration order but for the sound and music
    // flags (mute sound before sound volume before mute music).
    nlohmann::ordered_json ToJson() const;
    // Restores the options from their saved form through the tolerant readers: a member the text lacks gives
    // 0, false or null (not the default). A member of the wrong kind throws nlohmann::json::exception.
    static GameOptionSaveData FromJson(const nlohmann::json& info);

private:
    void Save();

    IGameOptionsHost* _host = nullptr;
    std::int32_t _inputType = 0;
    Engine::GameQuality _gameQuality{};
    ScreenMode _screenMode{};
    std::int32_t _globalVolume = 0;
    bool _muteAll = false;
    std::int32_t _musicVolume = 0;
    bool _muteMusic = false;
    std::int32_t _soundVolume = 0;
    std::int32_t _uiSoundVolume = 0;
    bool _muteSound = false;
    bool _muteUI = false;
    std::int32_t _selectedGameMode = 0;
    std::optional<std::string> _selectedRegion;
    Data::LocaleType _selectedLocale{};
};

} // namespace Vantrel::Engine
