/*
 * Holds the movement constants as one flat record and walks them by name for whatever reads or
 * writes them. The struct does no checking or conversion itself: a visitor receives each field's
 * name and a reference to the field, and decides what to do with it. Declaration and visit list
 * run in parallel, so a field has to be added to both, at the same position.
 */
#pragma once

#include <cstdint>

namespace Vantrel::Engine::Data
{

// The single record of race-movement constants (store SystemConsts).
struct SystemConstData
{
    // The zero defaults are what remains when no visitor or caller assigns a field, so an
    // unassigned constant reads as 0 and not as an error.
    float RotationSpeed = 0.0f;
    float SingleJumpInitVerticalSpeed = 0.0f;
    float SingleJumpInitHorizontalSpeed = 0.0f;
    float DoubleJumpInitVerticalSpeed = 0.0f;
    float DoubleJumpInitHorizontalSpeed = 0.0f;
    // The single and double jump have separate initial speeds and durations, but there is one
    // acceleration pair under the plain Jump prefix. The wall jump has a pair of its own.
    float JumpVerticalAccel = 0.0f;
    float JumpHorizontalAccel = 0.0f;
    float WallJumpInitVerticalSpeed = 0.0f;
    float WallJumpInitHorizontalSpeed = 0.0f;
    float WallJumpHorizontalMaxSpeed = 0.0f;
    float WallJumpVerticalAccel = 0.0f;
    float WallJumpHorizontalAccel = 0.0f;
    float WallClimbingMaxSpeed = 0.0f;
    float SingleJumpMaxDuration = 0.0f;
    float DoubleJumpMaxDuration = 0.0f;
    // The one integer among the floats, which matters to visitors: see its visit call.
    int32_t JumpMaxCount = 0;
    float SlopeAngle = 0.0f;
    float FrictionEffectiveness = 0.0f;
    float FallBoostRatio = 0.0f;
    float SlideBrakeRatio = 0.0f;
    float IdleHorizontalThreshold = 0.0f;
    // The end threshold is declared before the begin threshold. Both are floats, so positional
    // initialisation in the wrong order would compile and swap them silently.
    float SlideEndThreshold = 0.0f;
    float SlideBeginThreshold = 0.0f;
    float WallSlideThreshold = 0.0f;
    float GroundToWallSpeed = 0.0f;
    float WallToWallSpeedRatio = 0.0f;
    float HorizontalSpeedMin = 0.0f;
    float SlopeBoostThreshold = 0.0f;
    float TrailRatio = 0.0f;
    float GroundRollMotionRatio = 0.0f;
    float TimingBoostAdditionalSpeed = 0.0f;
    float BoostAdditionalSpeed = 0.0f;
    float WindBoostAdditionalSpeed = 0.0f;
    // Three separate max-speed additions: ground, air, and one without a surface in its name. The
    // strings differ by one word, so take care when matching them to the data.
    float BuffBoostAdditionalGroundMaxSpeed = 0.0f;
    float BuffBoostAdditionalAirMaxSpeed = 0.0f;
    float BuffBoostAdditionalMaxSpeed = 0.0f;
    float BuffBoostGroundAccel = 0.0f;
    float BuffBoostAirAccel = 0.0f;
    float BuffBoostDuration = 0.0f;
    float SlopeBoostRatio = 0.0f;
    float InstantBoostDuration = 0.0f;
    float FeverTimeDelay = 0.0f;
    float FeverTimeGroundMaxAdditionalSpeed = 0.0f;
    float FeverTimeAirMaxAdditionalSpeed = 0.0f;
    // Unlike its ground and air neighbours, this name has no "Max" in it, and the visited string
    // is spelled the same way.
    float FeverTimeSlopeAdditionalSpeed = 0.0f;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        // Self is deduced from the argument, so a const record gives the visitor const references
        // to read, and a mutable one gives references it can write through. The string is
        // independent of the member: renaming the member alone leaves the data name as it was.
        visit("RotationSpeed", self.RotationSpeed);
        visit("SingleJumpInitVerticalSpeed", self.SingleJumpInitVerticalSpeed);
        visit("SingleJumpInitHorizontalSpeed", self.SingleJumpInitHorizontalSpeed);
        visit("DoubleJumpInitVerticalSpeed", self.DoubleJumpInitVerticalSpeed);
        visit("DoubleJumpInitHorizontalSpeed", self.DoubleJumpInitHorizontalSpeed);
        visit("JumpVerticalAccel", self.JumpVerticalAccel);
        visit("JumpHorizontalAccel", self.JumpHorizontalAccel);
        visit("WallJumpInitVerticalSpeed", self.WallJumpInitVerticalSpeed);
        visit("WallJumpInitHorizontalSpeed", self.WallJumpInitHorizontalSpeed);
        visit("WallJumpHorizontalMaxSpeed", self.WallJumpHorizontalMaxSpeed);
        visit("WallJumpVerticalAccel", self.WallJumpVerticalAccel);
        visit("WallJumpHorizontalAccel", self.WallJumpHorizontalAccel);
        visit("WallClimbingMaxSpeed", self.WallClimbingMaxSpeed);
        visit("SingleJumpMaxDuration", self.SingleJumpMaxDuration);
        visit("DoubleJumpMaxDuration", self.DoubleJumpMaxDuration);
        // Passes an int32_t where the other calls pass a float, so a visitor needs a generic
        // parameter or an overload for both. One that takes only float& does not compile here.
        visit("JumpMaxCount", self.JumpMaxCount);
        visit("SlopeAngle", self.SlopeAngle);
        visit("FrictionEffectiveness", self.FrictionEffectiveness);
        visit("FallBoostRatio", self.FallBoostRatio);
        visit("SlideBrakeRatio", self.SlideBrakeRatio);
        visit("IdleHorizontalThreshold", self.IdleHorizontalThreshold);
        visit("SlideEndThreshold", self.SlideEndThreshold);
        visit("SlideBeginThreshold", self.SlideBeginThreshold);
        visit("WallSlideThreshold", self.WallSlideThreshold);
        visit("GroundToWallSpeed", self.GroundToWallSpeed);
        visit("WallToWallSpeedRatio", self.WallToWallSpeedRatio);
        visit("HorizontalSpeedMin", self.HorizontalSpeedMin);
        visit("SlopeBoostThreshold", self.SlopeBoostThreshold);
        visit("TrailRatio", self.TrailRatio);
        visit("GroundRollMotionRatio", self.GroundRollMotionRatio);
        visit("TimingBoostAdditionalSpeed", self.TimingBoostAdditionalSpeed);
        visit("BoostAdditionalSpeed", self.BoostAdditionalSpeed);
        visit("WindBoostAdditionalSpeed", self.WindBoostAdditionalSpeed);
        visit("BuffBoostAdditionalGroundMaxSpeed", self.BuffBoostAdditionalGroundMaxSpeed);
        visit("BuffBoostAdditionalAirMaxSpeed", self.BuffBoostAdditionalAirMaxSpeed);
        visit("BuffBoostAdditionalMaxSpeed", self.BuffBoostAdditionalMaxSpeed);
        visit("BuffBoostGroundAccel", self.BuffBoostGroundAccel);
        visit("BuffBoostAirAccel", self.BuffBoostAirAccel);
        visit("BuffBoostDuration", self.BuffBoostDuration);
        visit("SlopeBoostRatio", self.SlopeBoostRatio);
        visit("InstantBoostDuration", self.InstantBoostDuration);
        visit("FeverTimeDelay", self.FeverTimeDelay);
        visit("FeverTimeGroundMaxAdditionalSpeed", self.FeverTimeGroundMaxAdditionalSpeed);
        visit("FeverTimeAirMaxAdditionalSpeed", self.FeverTimeAirMaxAdditionalSpeed);
        // A new field without a line in this list still compiles, but no visitor sees it and it
        // keeps its default.
        visit("FeverTimeSlopeAdditionalSpeed", self.FeverTimeSlopeAdditionalSpeed);
    }
};

} // namespace Vantrel::Engine::Data
