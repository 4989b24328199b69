/*
 * Compares the scene the observer reports with the target on each check, so the flag goes back to
 * false when another scene is reported.
 */
#pragma once

#include "match/core/session/SceneType.h"
#include "tutorial/conditions/TutorialConditionOf.h"
#include "tutorial/observers/SceneInitObserver.h"

namespace Vantrel::Engine::Tutorial
{

// The scene last loaded is the target scene.
class SceneInitCondition final : public TutorialConditionOf<SceneInitObserver>
{
public:
    SceneType TargetScene() const { return _targetScene; }
    void SetTargetScene(SceneType scene) { _targetScene = scene; }

protected:
    void CheckCondition(SceneInitObserver& observer) override
    {
        SetComplete(observer.CurrentInitScene() == _targetScene);
    }

private:
    // NONE until set, which matches only an observer reporting NONE.
    SceneType _targetScene = SceneType::NONE;
};

} // namespace Vantrel::Engine::Tutorial
