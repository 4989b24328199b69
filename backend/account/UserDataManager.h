#pragma once

#include "backend/account/AccountJson.h"
#include "backend/account/GameOptionSaveData.h"
#include "backend/account/IGameOptionsHost.h"
#include "match/core/backend/DailyMission.h"
#include "match/core/backend/DateTime.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/backend/UserHero.h"
#include "platform/engine/Debug.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantrel::Engine
{

// The holder of the local account and of the player's game options, kept on the device as JSON text in the
// player preferences "UserData" and "GameOptionData". It registers itself as the process's account manager
// for its lifetime. Main thread only.
class UserDataManager final : public IUserDataManager, public IGameOptionsHost
{
public:
    static constexpr const char* UserDataKey = "UserData";
    static constexpr const char* GameOptionDataKey = "GameOptionData";

    UserDataManager();
    ~UserDataManager() override;
    UserDataManager(const UserDataManager&) = delete;
    UserDataManager& operator=(const UserDataManager&) = delete;

    // ---- the account
    const Engine::UserData& UserData() const override;
    std::shared_ptr<const Engine::UserData> UserDataPtr() const override { return _userData; }
    // The held account for the screens that change it (null when none is held).
    const std::shared_ptr<Engine::UserData>& HeldUserData() const { return _userData; }
    void SetUserData(std::shared_ptr<Engine::UserData> data) override { _userData = std::move(data); }
    void SaveUserData() override;

    // ---- the options (null until the first LoadGameOptionData)
    GameOptionSaveData* GameOptions() { return _gameOptionSaveData.get(); }
    void LoadGameOptionData() override;
    void SaveGameOptions() override;
    void SetGameQualitySetting() override;
    void SetScreenModeSetting() override;
    // Sets English when no language is chosen (which saves); otherwise nothing.
    void SetLocale();
    int GameOptionInputType() const override;
    void SetGameOptionInputType(int inputType) override;

    // The account (restored when saved), then the options; after a content download when no account is held.
    void LoadData();
    void SaveData();
    // Deletes both preferences, empties the held account, resets the options and flushes the preferences.
    void DeleteSaveData();

    // ---- look-ups on the held account
    // The owned runner (the first of that id), null without one.
    const UserHero* GetHeroData(std::int32_t heroId) const;
    std::int32_t GetHeroEquippedSkin(std::int32_t heroId) const override;
    bool HasHeroSkin(std::int32_t heroId, std::int32_t skinId) const;
    // 1 to 5: the daily slot; 6 to 10: pass slot n - 5; else an empty record.
    DailyMission GetMissionWithNumber(std::int32_t missionNumber) const;

    // ---- tolerant member readers of the saved forms
    // The member's value, or null when it is null; a missing member logs a warning and gives null. A value
    // of the wrong kind throws nlohmann::json::exception.
    template <class T>
    static std::optional<T> TryGetValue_Class(const nlohmann::json& info, std::string_view name);
    // The member's value; a missing member logs a warning and gives the current UTC time for a date, 0 of an
    // enumeration, else 0 (false). A value of the wrong kind (null among them) throws.
    template <class T> static T TryGetValue_Struct(const nlohmann::json& info, std::string_view name);

private:
    void LoadUserData();
    void SetDefaultDeck();
    // The text under the key, "" when absent.
    static std::string LoadPrefs(const char* key);
    // The parsed object, or nothing (with the warning for a malformed text) for an empty, malformed, null or
    // non-object text.
    static std::optional<nlohmann::json> ParseSaved(const std::string& text);

    std::unique_ptr<GameOptionSaveData> _gameOptionSaveData;
    std::shared_ptr<Engine::UserData> _userData;
    const Engine::UserData _noUserData;
};

template <class T>
std::optional<T> UserDataManager::TryGetValue_Class(const nlohmann::json& info, std::string_view name)
{
    const auto found = info.find(name);
    if (found == info.end())
    {
        Platform::Debug::LogWarning("TryGetValue_Class Exception: member \"" + std::string(name) +
                                    "\" not found in the saved object");
        return std::nullopt;
    }
    if (found->is_null())
    {
        return std::nullopt;
    }
    return found->template get<T>();
}

template <class T> T UserDataManager::TryGetValue_Struct(const nlohmann::json& info, std::string_view name)
{
    const auto found = info.find(name);
    if (found == info.end())
    {
        Platform::Debug::LogWarning("Failed TryGetValue_Struct. Reason: member \"" + std::string(name) +
                                    "\" not found");
        if constexpr (std::is_same_v<T, DateTime>)
        {
            return std::chrono::time_point_cast<DateTimeTicks>(std::chrono::system_clock::now());
        }
        else
        {
            return static_cast<T>(0);
        }
    }
    if constexpr (std::is_same_v<T, DateTime>)
    {
        return ParseDateTime(found->template get_ref<const std::string&>());
    }
    else if constexpr (std::is_enum_v<T>)
    {
        return static_cast<T>(found->template get<std::underlying_type_t<T>>());
    }
    else
    {
        return found->template get<T>();
    }
}

} // namespace Vantrel::Engine
