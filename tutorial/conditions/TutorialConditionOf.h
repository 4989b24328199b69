#pragma once

#include "tutorial/conditions/TutorialCondition.h"
#include "tutorial/observers/TutorialConditionObserver.h"

#include <concepts>
#include <memory>
#include <typeindex>

namespace Vantrel::Engine::Tutorial
{

// A condition evaluated by the observer class TObserver, which every condition of that class shares.
template <class TObserver>
requires std::derived_from<TObserver, TutorialConditionObserver> && std::default_initializable<TObserver>
class TutorialConditionOf : public TutorialCondition
{
public:
    std::optional<std::type_index> ObserverType() const override
    {
        return std::type_index(typeid(TObserver));
    }
    std::unique_ptr<TutorialConditionObserver> CreateObserver() const override
    {
        return std::make_unique<TObserver>();
    }
    bool CheckDirty(TutorialConditionObserver& observer) override
    {
        const bool wasComplete = IsComplete();
        if (auto* typed = dynamic_cast<TObserver*>(&observer))
        {
            CheckCondition(*typed);
        }
        return !wasComplete && IsComplete();
    }

protected:
    // Sets the flag from the observer's facts (or leaves it where the facts are missing).
    virtual void CheckCondition(TObserver& observer) = 0;
};

} // namespace Vantrel::Engine::Tutorial
