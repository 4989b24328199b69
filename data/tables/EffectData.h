/*
 * Holds one effect row as plain data and exposes its fields by name through a static visitor.
 * EffectDataMap binds the same fields to spreadsheet columns under other names, so the two sets of
 * names are independent. A new field needs a line in VisitFields and one in the column map, or
 * visitors and the import will pass it by.
 */
#pragma once

#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One visual and gameplay effect. Store table EffectData, keyed by ID.
struct EffectData
{
    int32_t ID = 0;
    std::string EffectPath;
    std::string ParentName;
    float DelayTime = 0.0f;
    float LifeTime = 0.0f;
    Platform::Vector3 Position;
    Platform::Vector3 Scale;
    Platform::Vector3 Rotation;
    Platform::Vector3 Size;
    float MoveSpeed = 0.0f;
    Platform::Vector3 MoveDirection;
    bool FollowRootRotation = false;
    bool RotateByParentVelocity = false;
    bool IgnoreOwner = false;
    int32_t EndEffectId = 0;
    int32_t HitEffectId = 0;
    // Zero is only what a default-constructed record holds; the column map registers
    // EmptyValue(-1) for the UI effect and sound ids.
    int32_t StartUIEffectId = 0;
    int32_t HitUIEffectId = 0;
    int32_t EndUIEffectId = 0;
    int32_t StartSoundId = 0;
    int32_t HitSoundId = 0;
    int32_t EndSoundId = 0;
    int32_t IdleSoundId = 0;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        // Self is deduced as const or non-const, so this one list serves visitors that read the
        // fields and visitors that assign them. The strings are separate from the member names, so
        // renaming a member does not change them.
        visit("ID", self.ID);
        visit("EffectPath", self.EffectPath);
        visit("ParentName", self.ParentName);
        visit("DelayTime", self.DelayTime);
        visit("LifeTime", self.LifeTime);
        visit("Position", self.Position);
        visit("Scale", self.Scale);
        visit("Rotation", self.Rotation);
        visit("Size", self.Size);
        visit("MoveSpeed", self.MoveSpeed);
        visit("MoveDirection", self.MoveDirection);
        visit("FollowRootRotation", self.FollowRootRotation);
        visit("RotateByParentVelocity", self.RotateByParentVelocity);
        visit("IgnoreOwner", self.IgnoreOwner);
        visit("EndEffectId", self.EndEffectId);
        visit("HitEffectId", self.HitEffectId);
        visit("StartUIEffectId", self.StartUIEffectId);
        visit("HitUIEffectId", self.HitUIEffectId);
        visit("EndUIEffectId", self.EndUIEffectId);
        visit("StartSoundId", self.StartSoundId);
        visit("HitSoundId", self.HitSoundId);
        visit("EndSoundId", self.EndSoundId);
        visit("IdleSoundId", self.IdleSoundId);
    }
};

} // namespace Vantrel::Engine::Data
