/*
 * Holds the numbers of one hero at one level as a plain record with no behaviour of its own.
 * HeroLevelDataMap names the sheet column of each field, while VisitFields hands the same fields
 * to a visitor under their asset names. The two lists are kept by hand, so adding a field means
 * changing the struct, VisitFields and the map together.
 */
#pragma once

#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Engine::Data
{

// One level of one hero. Store table HeroesLevelData, nested by hero id and then by Level.
struct HeroLevelData
{
    int32_t Level = 0;
    // Not unique on its own: rows of the same hero repeat it, and only ID together with Level
    // picks out one record.
    int32_t ID = 0;
    // A float, whereas UpgradeCardCost is a whole number, so code handling both costs must not
    // assume one type.
    float UpgradeCost = 0.0f;
    int32_t UpgradeCardCost = 0;
    float MaxHp = 0.0f;
    float MaxSpeed = 0.0f;
    float Endurance = 0.0f;
    float WireShootingSpeed = 0.0f;
    float WireStartMovingSpeed = 0.0f;
    float WireMovingAccel = 0.0f;
    float GroundMaxSpeed = 0.0f;
    float AirMaxSpeed = 0.0f;
    float SlopeMaxSpeed = 0.0f;
    float GroundFriction = 0.0f;
    float AirFriction = 0.0f;
    float SlopeFriction = 0.0f;
    float WallSlideFriction = 0.0f;
    float WallClimbFriction = 0.0f;
    float GravityRatio = 0.0f;
    float GroundAccel = 0.0f;
    float AirAccel = 0.0f;
    float SlideBrake = 0.0f;
    float AirDeceleration = 0.0f;
    float GroundDeceleration = 0.0f;
    float AirMaxSpeedLerpSpeed = 0.0f;
    float GroundMaxSpeedLerpSpeed = 0.0f;
    float SlopeMaxSpeedLerpSpeed = 0.0f;
    float SkillMaxGauge = 0.0f;
    float SkillCost = 0.0f;
    float SkillInitialGauge = 0.0f;
    float SkillRecovery = 0.0f;
    float SkillRecoveryOnEnemyDead = 0.0f;
    float ComboCooldown = 0.0f;
    // Starts empty and takes its length from the data, so check the size before indexing. In the
    // sheet its elements share one cell, separated by "|".
    std::vector<float> WireBoostAngle;
    Platform::Vector3 WireBoostSpeed;
    // Variable in length like WireBoostAngle, and nothing in this record ties the two lengths
    // together.
    std::vector<float> WireAccelerationAngle;
    float WireDecelerationSpeed = 0.0f;
    int32_t GroggyBuffId = 0;
    float GroggyDuration = 0.0f;
    float RoomPerformance = 0.0f;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        // These strings are asset names, not sheet headers: this field is "Level" here but "level"
        // in HeroLevelDataMap. Renaming a member does not require changing its string, and
        // changing the string breaks the match with existing assets.
        visit("Level", self.Level);
        visit("ID", self.ID);
        visit("UpgradeCost", self.UpgradeCost);
        visit("UpgradeCardCost", self.UpgradeCardCost);
        visit("MaxHp", self.MaxHp);
        visit("MaxSpeed", self.MaxSpeed);
        visit("Endurance", self.Endurance);
        visit("WireShootingSpeed", self.WireShootingSpeed);
        visit("WireStartMovingSpeed", self.WireStartMovingSpeed);
        visit("WireMovingAccel", self.WireMovingAccel);
        visit("GroundMaxSpeed", self.GroundMaxSpeed);
        visit("AirMaxSpeed", self.AirMaxSpeed);
        visit("SlopeMaxSpeed", self.SlopeMaxSpeed);
        visit("GroundFriction", self.GroundFriction);
        visit("AirFriction", self.AirFriction);
        visit("SlopeFriction", self.SlopeFriction);
        visit("WallSlideFriction", self.WallSlideFriction);
        visit("WallClimbFriction", self.WallClimbFriction);
        visit("GravityRatio", self.GravityRatio);
        visit("GroundAccel", self.GroundAccel);
        visit("AirAccel", self.AirAccel);
        visit("SlideBrake", self.SlideBrake);
        visit("AirDeceleration", self.AirDeceleration);
        visit("GroundDeceleration", self.GroundDeceleration);
        visit("AirMaxSpeedLerpSpeed", self.AirMaxSpeedLerpSpeed);
        visit("GroundMaxSpeedLerpSpeed", self.GroundMaxSpeedLerpSpeed);
        visit("SlopeMaxSpeedLerpSpeed", self.SlopeMaxSpeedLerpSpeed);
        visit("SkillMaxGauge", self.SkillMaxGauge);
        visit("SkillCost", self.SkillCost);
        visit("SkillInitialGauge", self.SkillInitialGauge);
        visit("SkillRecovery", self.SkillRecovery);
        visit("SkillRecoveryOnEnemyDead", self.SkillRecoveryOnEnemyDead);
        visit("ComboCooldown", self.ComboCooldown);
        // Fields arrive as lvalues of self, so a visitor can fill a record, or only read it when
        // Self is const. It must accept std::vector<float> and Platform::Vector3 besides int32_t
        // and float.
        visit("WireBoostAngle", self.WireBoostAngle);
        visit("WireBoostSpeed", self.WireBoostSpeed);
        visit("WireAccelerationAngle", self.WireAccelerationAngle);
        visit("WireDecelerationSpeed", self.WireDecelerationSpeed);
        visit("GroggyBuffId", self.GroggyBuffId);
        visit("GroggyDuration", self.GroggyDuration);
        visit("RoomPerformance", self.RoomPerformance);
    }
};

} // namespace Vantrel::Engine::Data
