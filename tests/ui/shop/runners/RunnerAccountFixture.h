/*
 * Gives the runner tests real game tables and texts together with an account made up by the test.
 * SetUp loads the unedited tables and the texts into their shared managers before each test; a
 * test may then load the tables again with changed hero rows, and describes its account last. The
 * code under test is called with ids alone, so what the test sets reaches it through these
 * managers and not through arguments.
 */
#pragma once

#include "backend/account/UserDataManager.h"
#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/HeroData.h"
#include "match/core/backend/UserData.h"
#include "match/core/backend/UserHero.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI::Testing
{

// The content set's tables and texts and an account manager holding an account the test describes: the
// runners it owns (hero id, level, owned skins, worn skin), its runner cards, gold and selected runner.
class RunnerAccountFixture : public ::testing::Test
{
protected:
    struct Owned
    {
        std::int32_t HeroId = 0;
        std::int32_t Level = 1;
        std::vector<std::int32_t> Skins;
        // 0 means that no skin is worn.
        std::int32_t Worn = 0;
    };

    void SetUp() override
    {
        // An empty function skips the editing, so a test starts from the plain tables even if the
        // one before it changed them.
        LoadTables({});
        Engine::Data::LocalizationManager::Instance().ConvertToData(
            *Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET));
    }

    // The content set's tables, each hero row first passed through edit (which may change it).
    static void LoadTables(const std::function<void(Engine::Data::HeroData&)>& edit)
    {
        std::shared_ptr<Engine::Data::GameDataAsset> asset =
            Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        if (edit)
        {
            for (std::int32_t id : asset->Heroes.Keys())
            {
                // The stored rows are shared and const, so the edit works on a copy, which then
                // replaces the row under the same id.
                Engine::Data::HeroData row = *asset->Heroes[id];
                edit(row);
                asset->Heroes.Set(id, std::make_shared<const Engine::Data::HeroData>(row));
            }
        }
        Engine::Data::DataManager::Instance().ConvertToData(*asset);
    }

    void Account(const std::vector<Owned>& heroes, std::int32_t material = 0, std::int32_t gold = 0,
                 std::int32_t selected = 0)
    {
        auto account = std::make_shared<Engine::UserData>();
        for (const Owned& hero : heroes)
        {
            account->Heroes.emplace_back(hero.HeroId, hero.Level, 1, 0.0f, hero.Skins, hero.Worn);
        }
        account->SetHeroMaterial(material);
        account->SetGold(gold);
        account->SetSelectedHeroId(selected);
        // Replaces the whole account, so a second call starts afresh and adds nothing to the
        // first.
        _accounts.SetUserData(std::move(account));
    }

    // A missing id is reported as a failure, and an empty row is returned so that the test can go
    // on without a null reference.
    static const Engine::Data::HeroData& Hero(std::int32_t id)
    {
        const Engine::Data::HeroData* hero = Engine::Data::DataManager::Instance().GetHero(id);
        EXPECT_NE(hero, nullptr) << "hero " << id;
        static const Engine::Data::HeroData kNone;
        return hero != nullptr ? *hero : kNone;
    }
    static std::string Text(const std::string& key)
    {
        return Engine::Data::LocalizationManager::Instance().Get(key);
    }

    // Declared before the account manager, so the engine is built first and destroyed last.
    std::unique_ptr<Platform::Engine> _engine = std::make_unique<Platform::Engine>();
    Engine::UserDataManager _accounts;
};

} // namespace Vantrel::UI::Testing
