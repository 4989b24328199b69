/*
 * Follows changes from an EnumStateMachine over the EventBus to a listener that records them in
 * order. The listener is registered before the first change, since nothing raised earlier would
 * reach it. A second machine, with events turned off, shows that its state still moves while the
 * listener hears nothing.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EnumStateMachine.h"
#include "platform/toolkit/EventBus.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

enum class Phase
{
    Idle,
    Start,
    Update,
};

class PhaseChanges final : public EventListener<StateChangeEvent<Phase>>
{
public:
    PhaseChanges() { EventBus::Register<StateChangeEvent<Phase>>(*this); }
    // The bus outlives this object, so the registration made in the constructor ends here.
    ~PhaseChanges() override { EventBus::Unregister<StateChangeEvent<Phase>>(*this); }
    void OnEvent(const StateChangeEvent<Phase>& e) override
    {
        seen.emplace_back(e.PreviousState, e.NewState);
        target = e.Target;
    }
    std::vector<std::pair<Phase, Phase>> seen;
    GameObject* target = nullptr;
};

TEST(EnumStateMachineTest, EachRealChangeIsAnnouncedWithItsObjectAndTheStateBefore)
{
    Engine engine;
    GameObject& owner = GameObject::Create("Ability");
    PhaseChanges changes;
    EnumStateMachine<Phase> machine(&owner, true);
    machine.ChangeState(Phase::Start);
    machine.ChangeState(Phase::Start); // no change
    machine.ChangeState(Phase::Update);
    // Goes back from Update to Start, and is announced like an ordinary change, as the third pair.
    machine.RestorePreviousState();
    const std::vector<std::pair<Phase, Phase>> expected{
        {Phase::Idle, Phase::Start}, {Phase::Start, Phase::Update}, {Phase::Update, Phase::Start}};
    EXPECT_EQ(changes.seen, expected);
    EXPECT_EQ(changes.target, &owner);
    EXPECT_EQ(machine.CurrentState(), Phase::Start);

    EnumStateMachine<Phase> quiet(&owner, false);
    quiet.ChangeState(Phase::Update);
    EXPECT_EQ(changes.seen.size(), 3u) << "events off: nothing announced";
    EXPECT_EQ(quiet.CurrentState(), Phase::Update);
}

} // namespace
} // namespace Vantrel::Platform
