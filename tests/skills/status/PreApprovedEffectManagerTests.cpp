/*
 * Registers status effects under a key with the pre-approval manager, then approves one key and
 * rejects the other. A shared counter shows which path deactivated the effects. The manager is
 * reached through Instance(), and the test leaves both of its keys empty.
 */
#include "tests/skills/status/StatusEffectFixture.h"

#include "skills/status/BaseStatusEffect.h"
#include "skills/status/PreApprovedEffectManager.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// A status effect that counts its deactivations.
class CountingEffect final : public StatusEffect::BaseStatusEffect
{
public:
    explicit CountingEffect(int& deactivations) : _deactivations(deactivations) {}
    void Deactivate() override { ++_deactivations; }

private:
    // A reference, so the test's counter has to outlive the effects that are deactivated.
    int& _deactivations;
};

TEST_F(StatusEffectPeers, EffectsAppliedAheadAreForgottenWhenApprovedAndDeactivatedWhenRejected)
{
    auto& manager = StatusEffect::PreApprovedEffectManager::Instance();
    // The two keys differ only in their third value, 40 against 41, which must be enough to keep
    // their effects apart.
    const StatusEffect::PreApprovedEffectManager::Key hit{runner->NetworkId(), 101, 40,
                                                          Platform::Net::NetworkId{9}};
    const StatusEffect::PreApprovedEffectManager::Key other{runner->NetworkId(), 101, 41,
                                                            Platform::Net::NetworkId{9}};
    int deactivations = 0;
    manager.Register(hit, std::make_shared<CountingEffect>(deactivations));
    // A second effect under the same key is added beside the first, so one rejection has to
    // deactivate both.
    manager.Register(hit, std::make_shared<CountingEffect>(deactivations));
    manager.Register(other, std::make_shared<CountingEffect>(deactivations));
    EXPECT_EQ(manager.Count(hit), 2u);

    manager.Approve(other);
    EXPECT_EQ(manager.Count(other), 0u);
    EXPECT_EQ(deactivations, 0) << "approved effects stay as they are";

    manager.Reject(hit);
    EXPECT_EQ(deactivations, 2);
    EXPECT_EQ(manager.Count(hit), 0u);
    manager.Reject(hit); // nothing left
    EXPECT_EQ(deactivations, 2);
}

} // namespace
} // namespace Vantrel::Engine::Testing
