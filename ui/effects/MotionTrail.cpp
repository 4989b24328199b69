#include "ui/effects/MotionTrail.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "ui/effects/MotionTrailRenderer.h"

namespace Vantrel::Effects
{

MotionTrail::MotionTrail(const MotionTrail& other)
    : Cloneable(other), IAfterimageTrail(other), TargetSkinMesh(other.TargetSkinMesh),
      ExportSpeedDelay(other.ExportSpeedDelay), UseLifeTime(other.UseLifeTime),
      EffectLifeTime(other.EffectLifeTime), ValueName(other.ValueName), ValueTimeDelay(other.ValueTimeDelay),
      ValueDetail(other.ValueDetail)
{
}

void MotionTrail::SetTrailTarget(Platform::Transform& model)
{
    TargetSkinMesh = &model;
}

void MotionTrail::OnEnable()
{
    _running = false;
    _timed = false;
    if (TargetSkinMesh.Get() == nullptr || ValueName.empty())
    {
        return;
    }
    _running = true;
    _timed = UseLifeTime;
    _lived = 0.0f;
    // The first ghost is left at once, the next after ExportSpeedDelay.
    PlaceNextGhost();
    _untilNext = ExportSpeedDelay;
}

void MotionTrail::OnDisable()
{
    _running = false;
    _timed = false;
}

void MotionTrail::Update()
{
    if (!_running)
    {
        return;
    }
    const float delta = Platform::Time::DeltaTime();
    if (_timed)
    {
        _lived += delta;
        if (_lived >= EffectLifeTime)
        {
            // The ghosts already left fade out on their own.
            _running = false;
            _timed = false;
            return;
        }
    }
    _untilNext -= delta;
    // A delay of 0 or less leaves one ghost a frame.
    if (ExportSpeedDelay <= 0.0f)
    {
        PlaceNextGhost();
        return;
    }
    while (_untilNext <= 0.0f)
    {
        PlaceNextGhost();
        _untilNext += ExportSpeedDelay;
    }
}

void MotionTrail::PlaceNextGhost()
{
    NeedObject = false;
    // Each failed index either moves on to a free ghost or appends one, so this ends within the pool's size
    // plus one.
    for (std::size_t index = 1; !CreateTrailMotion(index); ++index)
    {
    }
}

bool MotionTrail::CreateTrailMotion(std::size_t index)
{
    Platform::Transform& trail = transform();
    if (trail.ChildCount() == 0)
    {
        // No template to copy: nothing can be placed.
        return true;
    }
    Platform::GameObject& ghostTemplate = trail.GetChild(0).gameObject();
    if (index < trail.ChildCount())
    {
        Platform::Transform& ghost = trail.GetChild(index);
        if (!ghost.gameObject().ActiveSelf())
        {
            Place(ghost);
            return true;
        }
        if (index + 1 < trail.ChildCount())
        {
            return false;
        }
        Platform::GameObject::Instantiate(ghostTemplate, &trail);
        return false;
    }
    Place(Platform::GameObject::Instantiate(ghostTemplate, &trail).transform());
    return true;
}

void MotionTrail::Place(Platform::Transform& ghost)
{
    const Platform::Transform& target = *TargetSkinMesh;
    ghost.SetPositionAndRotation(target.Position(), target.Rotation());
    if (auto* renderer = ghost.GetComponent<MotionTrailRenderer>(); renderer != nullptr)
    {
        renderer->SkinMesh = TargetSkinMesh;
        renderer->ValueName = ValueName;
        renderer->ValueTimeDelay = ValueTimeDelay;
        renderer->ValueDetail = ValueDetail;
    }
    NeedObject = true;
    ghost.gameObject().SetActive(true);
}

} // namespace Vantrel::Effects
