/*
 * Fills a hero's stat storage from the level and parry tables and finds the stats' owner on
 * demand. Initialization runs the base set-up first and then writes the table values, so these are
 * the ones that stand. The level row is the gate: without it the parry table is not read either.
 * The owner is cached between calls and forgotten when the storage is initialized again.
 */
#include "hero/VTHeroStatsStorage.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroLevelData.h"
#include "data/tables/HeroParryData.h"
#include "framework/tools/InvalidOperationException.h"
#include "platform/engine/Debug.h"

#include <string>

namespace Vantrel::Engine
{

void VTHeroStatsStorage::InitializeStats(int heroId, VTObject* obj, int level)
{
    // The storage may now belong to another object, so the cached owner is dropped before anything
    // can ask for it.
    _owner = nullptr;
    StatsStorage::InitializeStats(heroId, obj, level);

    const Data::DataStore& store = Data::DataManager::Instance();
    const Data::HeroLevelData* row = nullptr;
    try
    {
        row = store.GetHeroLevelData(heroId, level);
    }
    catch (const Tools::InvalidOperationException& e)
    {
        // The error is logged and row stays null, so a throwing lookup and one that returns null
        // end in the same early return.
        Platform::Debug::LogError("Hero " + std::to_string(heroId) + " has no level rows: " + e.what());
    }
    if (row == nullptr)
    {
        return;
    }

    using S = StatType;
    SetValue(S::MaxHp, row->MaxHp);
    SetValue(S::MaxSpeed, row->MaxSpeed);
    SetValue(S::Endurance, row->Endurance);
    SetValue(S::WireShootingSpeed, row->WireShootingSpeed);
    SetValue(S::WireStartMovingSpeed, row->WireStartMovingSpeed);
    SetValue(S::WireMovingAccel, row->WireMovingAccel);
    SetValue(S::GroundMaxSpeed, row->GroundMaxSpeed);
    SetValue(S::AirMaxSpeed, row->AirMaxSpeed);
    SetValue(S::SlopeMaxSpeed, row->SlopeMaxSpeed);
    SetValue(S::GroundFriction, row->GroundFriction);
    SetValue(S::AirFriction, row->AirFriction);
    SetValue(S::SlopeFriction, row->SlopeFriction);
    SetValue(S::WallSlideFriction, row->WallSlideFriction);
    SetValue(S::WallClimbFriction, row->WallClimbFriction);
    SetValue(S::GravityRatio, row->GravityRatio);
    SetValue(S::GroundAccel, row->GroundAccel);
    SetValue(S::AirAccel, row->AirAccel);
    SetValue(S::SlideBrake, row->SlideBrake);
    SetValue(S::GroundDeceleration, row->GroundDeceleration);
    SetValue(S::AirDeceleration, row->AirDeceleration);
    SetValue(S::AirMaxSpeedLerpSpeed, row->AirMaxSpeedLerpSpeed);
    SetValue(S::GroundMaxSpeedLerpSpeed, row->GroundMaxSpeedLerpSpeed);
    SetValue(S::SlopeMaxSpeedLerpSpeed, row->SlopeMaxSpeedLerpSpeed);
    // The gauge starts empty here; the initial gauge is stored below as a stat of its own and is
    // not applied to it.
    SetValue(S::SkillGauge, 0.0f);
    SetValue(S::SkillMaxGauge, row->SkillMaxGauge);
    SetValue(S::SkillCost, row->SkillCost);
    SetValue(S::SkillInitialGauge, row->SkillInitialGauge);
    SetValue(S::SkillRecovery, row->SkillRecovery);
    SetValue(S::SkillRecoveryOnEnemyDead, row->SkillRecoveryOnEnemyDead);
    SetValue(S::SkillComboCooldown, row->ComboCooldown);

    const auto* parry = store.HeroesParryData().Find(heroId);
    // Two things can be absent: the entry for this hero, or the row that the entry holds.
    if (parry == nullptr || !*parry)
    {
        return;
    }
    SetValue(S::ParryInitialGauge, (*parry)->InitialGauge);
    SetValue(S::ParryMaxGauge, (*parry)->MaxGauge);
    SetValue(S::ParryCost, (*parry)->Cost);
    SetValue(S::ParryRecovery, (*parry)->Recovery);
    SetValue(S::ParryCooldown, (*parry)->Cooldown);
}

IStatsOwner* VTHeroStatsStorage::Owner() const
{
    if (IStatsOwner* owner = _owner.Get())
    {
        return owner;
    }
    IStatsOwner* found = StatsStorage::Owner();
    // A failed lookup stores null, which reads as not cached, so the next call searches again.
    _owner = found;
    return found;
}

} // namespace Vantrel::Engine
