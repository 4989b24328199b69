#pragma once

#include "framework/tools/ClassTypeReference.h"
#include "tutorial/conditions/TutorialConditionOf.h"
#include "tutorial/observers/UIDepthChangeObserver.h"

namespace Vantrel::Engine::Tutorial
{

// A screen of the target class is on top and active in the scene.
class UIDepthCondition final : public TutorialConditionOf<UIDepthChangeObserver>
{
public:
    const Tools::ClassTypeReference& TargetUIClass() const { return _targetUIClass; }
    void SetTargetUIClass(Tools::ClassTypeReference type) { _targetUIClass = std::move(type); }

protected:
    void CheckCondition(UIDepthChangeObserver& observer) override;

private:
    Tools::ClassTypeReference _targetUIClass;
};

} // namespace Vantrel::Engine::Tutorial
