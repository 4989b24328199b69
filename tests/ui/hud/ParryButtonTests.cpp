// The parry button's parts for a parry state (usable charges, recovery of the next charge, cooldown), as its
// prefab shows them: the charges above 0, the ring strictly between 0 and 1, the percent while no charge is
// usable, the cover while cooling down.

#include "app/startup/StartupPrefabs.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Image.h"
#include "ui/hud/ParryButtonUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel;

// Runs the parry button's prefab through five states and checks what its parts then show. Each row
// pairs the inputs of the button's setters with the expected visibility, text and fill. The
// fixture loads the startup prefabs, instantiates the button and switches it on. The test then
// calls the four setters and reads the parts back by their paths under the root, so those paths
// must match the prefab's child names.
struct ParryLook
{
    const char* name;
    std::int32_t count;
    float recovery;
    float cooldown;
    bool iconShown;
    const char* countText;   // nullptr: hidden
    const char* percentText; // nullptr: hidden
    bool ringShown;
    bool coverShown;
};

class ParryButtonParts : public ::testing::TestWithParam<ParryLook>
{
protected:
    void SetUp() override
    {
        Platform::Application::SetContentPath(VANTREL_CONTENT_DIR);
        _prefabs = Engine::StartupPrefabs::Load(*_content, Engine::StartupPrefabs::Folder());
        Platform::GameObject* made = Platform::PrefabRegistry::Instantiate("ui/hud/ParryButtonUI");
        // A fatal failure in SetUp keeps the test body from running, so the body can use the
        // button and the root without null checks.
        ASSERT_NE(made, nullptr);
        _button = made->GetComponent<UI::ParryButtonUI>();
        ASSERT_NE(_button, nullptr);
        EXPECT_FALSE(made->ActiveSelf()) << "hidden until the control layout shows it";
        made->SetActive(true);
        _root = made;
    }
    // Reads the part's own active flag, not its ancestors', so a hidden ring says nothing about
    // its gauge.
    bool Shown(const char* path) const { return _root->transform().Find(path)->gameObject().ActiveSelf(); }
    std::string TextAt(const char* path) const
    {
        return _root->transform().Find(path)->gameObject().GetComponent<Platform::Text>()->GetText();
    }

    // Declared first, so it is built before the content system and the prefabs and destroyed after
    // them.
    Platform::Engine _engine;
    std::unique_ptr<Platform::Content::ContentSystem> _content =
        std::make_unique<Platform::Content::ContentSystem>();
    std::vector<std::shared_ptr<const Platform::DataPrefab>> _prefabs;
    UI::ParryButtonUI* _button = nullptr;
    Platform::GameObject* _root = nullptr;
};

TEST_P(ParryButtonParts, ShowThePartsTheStateCallsFor)
{
    const ParryLook& c = GetParam();
    _button->SetRemainCount(c.count);
    _button->SetRecoveryRing(c.recovery);
    // The text needs the count as well: at recovery 0 it is hidden with two charges but reads "0"
    // with none.
    _button->SetRecoveryText(c.count, c.recovery);
    _button->SetCoolDownCover(c.cooldown);
    EXPECT_EQ(Shown("Icon"), c.iconShown);
    EXPECT_EQ(Shown("RemainCount"), c.countText != nullptr);
    // The guard also keeps a null pointer out of the string comparison.
    if (c.countText != nullptr)
    {
        EXPECT_EQ(TextAt("RemainCount"), c.countText);
    }
    EXPECT_EQ(Shown("RecoveryRatio"), c.percentText != nullptr);
    if (c.percentText != nullptr)
    {
        EXPECT_EQ(TextAt("RecoveryRatio"), c.percentText);
    }
    EXPECT_EQ(Shown("RecoveryRing"), c.ringShown);
    EXPECT_EQ(Shown("RecoveryRing/Gauge"), c.ringShown);
    // The fill follows the recovery even while the ring is hidden: the full-ring case expects an
    // inactive gauge filled to 1.
    EXPECT_FLOAT_EQ(_root->transform()
                        .Find("RecoveryRing/Gauge")
                        ->gameObject()
                        .GetComponent<Platform::Image>()
                        ->FillAmount(),
                    c.recovery);
    EXPECT_EQ(Shown("CoolDown"), c.coverShown);
    EXPECT_FLOAT_EQ(
        _root->transform().Find("CoolDown")->gameObject().GetComponent<Platform::Image>()->FillAmount(),
        c.cooldown);
}

// A recovery of 0.999 is 99.9 percent and must read "99", where rounding would show "100" before
// the charge is back. The row names end up in the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    States, ParryButtonParts,
    ::testing::Values(ParryLook{"NoChargeRecovering", 0, 0.37f, 0.0f, false, nullptr, "37", true, false},
                      ParryLook{"TwoChargesCoolingDown", 2, 0.0f, 0.5f, true, "2", nullptr, false, true},
                      ParryLook{"PercentIsFloored", 0, 0.999f, 0.0f, false, nullptr, "99", true, false},
                      ParryLook{"AFullRingIsHidden", 1, 1.0f, 0.0f, true, "1", nullptr, false, false},
                      ParryLook{"EmptyAndReady", 0, 0.0f, 0.0f, false, nullptr, "0", false, false}),
    [](const ::testing::TestParamInfo<ParryLook>& info) { return std::string(info.param.name); });

} // namespace
