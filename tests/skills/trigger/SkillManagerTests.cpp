/*
 * Tests the skill manager, which finds a player's records by the player's string id and passes
 * cooldown calls on to the connected trigger. Skills are added after a trigger is connected, and
 * cooldowns are then read back in ticks of the host. The expected spans follow from the fixture's
 * stats: cost 100, recovery 20 per second and a combo cooldown of 3 s.
 */
#include "tests/skills/trigger/SkillTriggerFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using Data::StatType;

// The manager in front of the host's trigger of Rivud's chain (301 then 302, both Combo) and Vuva's skill.
class SkillManagerTest : public SkillTriggerFixture
{
protected:
    void SetUp() override
    {
        SkillTriggerFixture::SetUp();
        scenes.type = SceneType::TEST_ROOM;
        manager = &SkillManager::Instance();
        manager->Initialize();
        guid = player.ToString();
    }
    SkillManager* manager = nullptr;
    std::string guid;
};

TEST_F(SkillManagerTest, ThePlayersTriggerIsTheFirstConnectedAndAPlayerWithoutOneAnswersNothing)
{
    EXPECT_EQ(ISkillManager::Instance(), manager) << "the manager is the process's skill manager";
    // Without a trigger the skill is still recorded for the player, but all questions about its
    // cooldown are answered with no or nothing.
    manager->AddSkill(player, kNormalSkill);
    EXPECT_TRUE(manager->HasSkill(guid, kNormalSkill));
    EXPECT_FALSE(manager->StartCooldown(guid, kNormalSkill)) << "no trigger connected";
    EXPECT_FALSE(manager->IsSkillReady(guid, kNormalSkill));
    EXPECT_FALSE(manager->GetSkillCooldown(guid, kNormalSkill).has_value());
    EXPECT_FALSE(manager->ExpiredLastSkill(guid));

    // Drops what was recorded without a trigger, so the list checked below holds only what is
    // added from here on.
    manager->Remove(guid);
    manager->ConnectTrigger(guid, onHost);
    manager->ConnectTrigger(guid, onClient); // ignored
    manager->AddSkill(player, kNormalSkill);
    manager->AddSkill(player, kNormalSkill);
    manager->AddSkill(player, 999999); // not in the skill table
    // One entry remains from three calls: the repeated skill is not added twice and the unknown
    // one is left out.
    EXPECT_EQ(onHost->SkillIds(), std::vector<std::int32_t>{kNormalSkill});
    EXPECT_FALSE(manager->HasSkill(guid, 999999));
    EXPECT_TRUE(manager->IsSkillReady(guid, 0)) << "the 0 that ends a chain waits for nothing";

    stats->SetValue(StatType::SkillGauge, 100.0f);
    EXPECT_TRUE(manager->StartCooldown(guid, kNormalSkill));
    ASSERT_TRUE(manager->GetSkillCooldown(guid, kNormalSkill).has_value());
    // A cost of 100 refilled at 20 per second takes 5 s.
    EXPECT_EQ(manager->GetSkillCooldown(guid, kNormalSkill)->RemainingTicks(*host), Ticks(5.0f));
    EXPECT_FALSE(manager->IsSkillReady(guid, kNormalSkill));
    EXPECT_FALSE(manager->ExpiredLastSkill(guid));

    manager->Remove(guid);
    EXPECT_FALSE(manager->HasSkill(guid, kNormalSkill));
    EXPECT_FALSE(manager->StartCooldown(guid, kNormalSkill));
}

TEST_F(SkillManagerTest, TheLastSkillOfAChainTakesTheComboCooldownAndTheOthersAreReset)
{
    manager->ConnectTrigger(guid, onHost);
    manager->AddSkill(player, kComboSkill);
    manager->AddSkill(player, kComboNext);
    ASSERT_TRUE(manager->StartComboCooldown(guid, Row(kComboSkill)));
    EXPECT_FALSE(manager->IsSkillReady(guid, kComboSkill));

    manager->StartLastSkillCooldown(guid);
    EXPECT_TRUE(manager->IsSkillReady(guid, kComboSkill)) << "every skill but the last is reset";
    // The 3 s are the combo cooldown from the stats, not the 5 s of a normal skill.
    EXPECT_EQ(manager->GetSkillCooldown(guid, kComboNext)->RemainingTicks(*host), Ticks(3.0f));
    EXPECT_FALSE(manager->ExpiredLastSkill(guid));

    ASSERT_TRUE(manager->StartComboCooldown(guid, Row(kComboSkill)));
    manager->ResetCooldownParentSkillAll(guid, kComboSkill);
    EXPECT_FALSE(manager->IsSkillReady(guid, kComboSkill)) << "the named skill keeps its cooldown";
    EXPECT_TRUE(manager->IsSkillReady(guid, kComboNext));
    // The chain's last skill is 302, and the reset has just ended its cooldown.
    EXPECT_TRUE(manager->ExpiredLastSkill(guid));
}

TEST_F(SkillManagerTest, EventGaugeCreditsTheNextSkillOfTheHerosChainOrElseTheHerosSkill)
{
    constexpr int kRivud = 3; // skill 301, next 302
    constexpr int kVuva = 1;  // skill 101
    manager->ConnectTrigger(guid, onHost);
    manager->AddSkill(player, kNormalSkill);
    stats->SetValue(StatType::SkillGauge, 100.0f);
    ASSERT_TRUE(manager->StartCooldown(guid, kNormalSkill));
    manager->RecoveryGauge(player, kVuva, 20.0f);
    EXPECT_FLOAT_EQ(Gauge(), 20.0f);
    // A credit of 20 at 20 per second is worth 1 s, so 4 of the 5 s are left.
    EXPECT_EQ(manager->GetSkillCooldown(guid, kNormalSkill)->RemainingTicks(*host), Ticks(4.0f));

    manager->RecoveryGauge(player, kRivud, 20.0f); // credits 302, which this player has no record of
    EXPECT_FLOAT_EQ(Gauge(), 20.0f);
    manager->RecoveryGauge(PlayerRef::FromRaw(9), kVuva, 20.0f); // no trigger for that player
    EXPECT_FLOAT_EQ(Gauge(), 20.0f);
}

} // namespace
} // namespace Vantrel::Engine::Testing
