/*
 * FillLevelSceneTables builds an animation asset and a game asset from literal rows and loads both
 * into the DataManager singleton, which is where code under test looks them up. Participant makes
 * a player record whose hero and item ids can point into those rows. Rows refer to each other by
 * bare id only, so changing an id means following it through the other tables as well.
 */
#pragma once

// Small data tables for the level scenes' load plans: effects chained through hit and end effects (one chain
// coming back on itself), screen effects, items sharing an effect address, buffs with and without addresses,
// runners whose skills chain (one chain coming back to its first skill) and one projectile shooter.

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/EffectUIData.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/HeroData.h"
#include "data/tables/ItemData.h"
#include "data/tables/ProjectileShooterData.h"
#include "data/tables/SkillData.h"
#include "match/core/session/records/PlayerInfoNetworkStruct.h"

#include <array>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

struct EffectRow
{
    std::int32_t Id;
    std::string Path;
    std::int32_t Hit = 0;
    std::int32_t End = 0;
    // Holds the start, hit and end screen effect ids in that order; a row given {} leaves all
    // three at 0.
    std::array<std::int32_t, 3> UI{};
    std::array<std::int32_t, 4> Sounds{}; // start, hit, end, idle
};

// base: the game data whose other tables (configuration, texts) stay; none: empty ones.
inline void FillLevelSceneTables(const Data::GameDataAsset* base = nullptr)
{
    Data::AnimationDataAsset animation;
    // Effect 1 leads to 2 on hit and 3 on end, while 5 and 6 name each other as hit effect, so a
    // walk that does not remember visited ids would never finish. Effects 1 and 4 share "fx/A" but
    // carry different sounds, so merging by path must not drop 41 and 44.
    const std::vector<EffectRow> effects = {
        {1, "fx/A", 2, 3, {501, 0, 0}, {11, 12, 13, 14}},
        {2, "fx/B", 0, 0, {0, 502, 599}, {21, 22, 0, 0}},
        {3, "fx/C", 0, 0, {}, {31, 0, 0, 0}},
        {4, "fx/A", 0, 0, {}, {41, 0, 0, 44}},
        {5, "fx/D", 6, 0, {}, {51, 0, 0, 0}},
        {6, "fx/E", 5, 0, {}, {61, 0, 0, 0}},
    };
    for (const EffectRow& row : effects)
    {
        auto effect = std::make_shared<Data::EffectData>();
        effect->EffectPath = row.Path;
        effect->HitEffectId = row.Hit;
        effect->EndEffectId = row.End;
        effect->StartUIEffectId = row.UI[0];
        effect->HitUIEffectId = row.UI[1];
        effect->EndUIEffectId = row.UI[2];
        effect->StartSoundId = row.Sounds[0];
        effect->HitSoundId = row.Sounds[1];
        effect->EndSoundId = row.Sounds[2];
        effect->IdleSoundId = row.Sounds[3];
        animation.EffectData.Add(row.Id, effect);
    }
    // Effect 2 ends in screen effect 599, which gets no row here, so its lookup has to cope with a
    // missing id.
    for (const auto& [id, path] :
         std::vector<std::pair<std::int32_t, std::string>>{{501, "ui/U1"}, {502, "ui/U2"}})
    {
        auto ui = std::make_shared<Data::EffectUIData>();
        ui->Path = path;
        animation.EffectUIData.Add(id, ui);
    }

    Data::GameDataAsset game = base != nullptr ? *base : Data::GameDataAsset{};
    // Emptying these five tables keeps rows of base from mixing with the ones added below.
    game.Items = {};
    game.Buffs = {};
    game.Heroes = {};
    game.Skills = {};
    game.ProjectileShooterData = {};
    const auto item = [&](std::int32_t id, std::vector<std::int32_t> effectIds)
    {
        auto record = std::make_shared<Data::ItemData>();
        record->EffectIds = std::move(effectIds);
        game.Items.Add(id, record);
    };
    item(20001, {1});
    item(20002, {4});
    item(20003, {5});
    // No effect row has id 99, so this item covers a dangling effect id.
    item(20004, {99});
    const auto buff = [&](std::int32_t id, std::string path, std::string other)
    {
        auto record = std::make_shared<Data::BuffData>();
        record->BuffEffectPath = std::move(path);
        record->OtherBuffEffectPath = std::move(other);
        game.Buffs.Add(id, record);
    };
    buff(1, "buff/X", "");
    buff(2, "", "");
    buff(3, "buff/Y", "buff/Z");
    const auto hero = [&](std::int32_t id, std::int32_t skill)
    {
        auto record = std::make_shared<Data::HeroData>();
        record->SkillId = skill;
        game.Heroes.Add(id, record);
    };
    hero(1, 100);
    hero(2, 200);
    // Skill 300 is not added below, so this runner's chain has no first skill.
    hero(3, 300);
    const auto skill = [&](std::int32_t id, std::vector<std::int32_t> effectIds, std::int32_t next)
    {
        auto record = std::make_shared<Data::SkillData>();
        record->EffectIds = std::move(effectIds);
        record->NextId = next;
        game.Skills.Add(id, record);
    };
    // Runner 1 goes 100, 101 and stops at next id 0, collecting effects 4 and 2. Runner 2 goes
    // 200, 201 and back to 200; its effect 6 also enters the loop between effects 5 and 6.
    skill(100, {4}, 101);
    skill(101, {2}, 0);
    skill(200, {3}, 201);
    skill(201, {6}, 200);
    auto shooter = std::make_shared<Data::ProjectileShooterData>();
    // Effect 3 is also the end effect of 1 and the effect of skill 200, so it can be reached by
    // several routes.
    shooter->EffectID = 3;
    game.ProjectileShooterData.Add(7, shooter);

    Data::DataManager& store = Data::DataManager::Instance();
    store.ConvertToData(game);
    store.ConvertToData(animation);
}

inline PlayerInfoNetworkStruct Participant(std::int32_t heroId, std::vector<std::int32_t> items)
{
    PlayerInfoNetworkStruct player;
    player.HeroId = heroId;
    // The shorter of the two lists sets the end: surplus items are dropped silently, and unfilled
    // slots keep their default values.
    for (std::size_t i = 0; i < items.size() && i < player.DeckItems.size(); ++i)
    {
        player.DeckItems[i].ItemId = items[i];
    }
    return player;
}

} // namespace Vantrel::Engine::Testing
