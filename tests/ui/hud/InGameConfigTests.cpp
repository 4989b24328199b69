// The control-layout panel's button-size slider, as its prefab makes it: it starts at half the saved button
// scale (the scale 1 when none is saved), and a slider value stands for twice itself as a scale, within 0.1
// and 2. Showing and hiding switch the panel's root. Dragging a layout button whose copy carries "(Clone)"
// moves the layout entry of its name by the pointer's movement, and only while the pointer drags. The shipped
// panel holds a draggable copy of every layout button of every control set, which its first frame puts at
// the set's default place.

#include "app/startup/StartupPrefabs.h"
#include "hero/layouts/ControlButtonDefaults.h"
#include "hero/layouts/VTInputManager.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "ui/hud/DraggableConfigButton.h"
#include "ui/hud/InGameConfigUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel;
namespace fs = std::filesystem;

// One start of the panel: the scale saved before it is made, and the slider value expected right
// after.
struct SavedSize
{
    const char* name;
    // Empty means the key is left deleted, so the panel falls back to the scale 1.
    std::optional<float> saved;
    float slider;
};

class ConfigPanelSlider : public ::testing::TestWithParam<SavedSize>
{
protected:
    // The body runs after the members are built, so the content system already exists when the
    // content path is set; the prefabs load last, once both paths are in place. The random number
    // in the folder's name keeps runs at the same time apart.
    ConfigPanelSlider()
        : _folder(fs::temp_directory_path() / ("vantrel-config-" + std::to_string(std::random_device()())))
    {
        Platform::Application::SetPersistentDataPath(_folder.string());
        Platform::Application::SetContentPath(VANTREL_CONTENT_DIR);
        Platform::PlayerPrefs::DeleteAll();
        _prefabs = Engine::StartupPrefabs::Load(*_content, Engine::StartupPrefabs::Folder());
    }
    // The preferences are cleared while the engine member still lives, since members are destroyed
    // after this body. The error code overload keeps a failed removal from throwing out of a
    // destructor.
    ~ConfigPanelSlider() override
    {
        Platform::PlayerPrefs::DeleteAll();
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    Platform::Engine _engine;
    fs::path _folder;
    std::unique_ptr<Platform::Content::ContentSystem> _content =
        std::make_unique<Platform::Content::ContentSystem>();
    // Declared last and so destroyed first: the prefabs are let go before the content system that
    // loaded them and before the engine.
    std::vector<std::shared_ptr<const Platform::DataPrefab>> _prefabs;
};

TEST_P(ConfigPanelSlider, StartsAtHalfTheSavedButtonScaleAndTheRootFollowsShowAndHide)
{
    if (GetParam().saved)
    {
        // This has to come before the panel is made, because the slider is read below with no
        // frame in between.
        Platform::PlayerPrefs::SetFloat(Engine::VTInputManager::kButtonSizeScaleKey, *GetParam().saved);
    }
    Platform::GameObject* panel = Platform::PrefabRegistry::Instantiate("ui/hud/InGameConfigUI");
    ASSERT_NE(panel, nullptr);
    auto* config = panel->GetComponent<UI::InGameConfigUI>();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->ButtonSizeScaler(), nullptr);
    // A saved 1.4 gives 1.4 / 2 = 0.7; with nothing saved, 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(config->ButtonSizeScaler()->Value(), GetParam().slider);
    _engine.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Engine::VTInputManager::FetchButtonSizeScale(), GetParam().saved.value_or(1.0f))
        << "the panel's first frame saves nothing";

    Platform::GameObject& root = panel->transform().Find("Root")->gameObject();
    config->ShowConfigUI();
    EXPECT_TRUE(root.ActiveSelf());
    config->HideConfigUI();
    EXPECT_FALSE(root.ActiveSelf());
}

// The case's name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Saved, ConfigPanelSlider,
                         ::testing::Values(SavedSize{"Saved", 1.4f, 0.7f},
                                           SavedSize{"NoneSaved", std::nullopt, 0.5f}),
                         [](const ::testing::TestParamInfo<SavedSize>& info)
                         { return std::string(info.param.name); });

struct ScaleCase
{
    float slider;
    float scale;
};

// The conversion is a static function, so this fixture needs no engine, panel or preferences.
class ConfigPanelScale : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(ConfigPanelScale, IsTwiceTheSliderWithinItsBounds)
{
    EXPECT_FLOAT_EQ(UI::InGameConfigUI::SliderValueToScale(GetParam().slider), GetParam().scale);
}

// In order: 0.04 is raised to 0.1, 0.6 passes unchanged, 3.0 is cut to 2.0, and -2.0 is raised to
// 0.1.
INSTANTIATE_TEST_SUITE_P(Values, ConfigPanelScale,
                         ::testing::Values(ScaleCase{0.02f, 0.1f}, ScaleCase{0.3f, 0.6f},
                                           ScaleCase{1.5f, 2.0f}, ScaleCase{-1.0f, 0.1f}));

class LayoutButtonDrag : public ::testing::Test
{
protected:
    // The panel's copy of the joystick set with its layout entry "Jump", and a handle for it made as a copy
    // is named.
    LayoutButtonDrag()
    {
        Platform::GameObject& panel =
            Platform::GameObject::CreateWith<Platform::RectTransform>("InGameConfigUI");
        panel.AddComponent<UI::InGameConfigUI>();
        Platform::Transform* at = &panel.transform();
        // Each object becomes the parent of the next, so the entry ends up at
        // Root/ControlButtons/JOYSTICK/ActiveSkillUI/SkillButtons/Jump under the panel. The names
        // and their nesting stand in for the prefab's.
        for (const char* name : {"Root", "ControlButtons", "JOYSTICK", "ActiveSkillUI", "SkillButtons"})
        {
            at = &Platform::GameObject::CreateWith<Platform::RectTransform>(name, at).transform();
        }
        Platform::GameObject& entry = Platform::GameObject::CreateWith<Platform::RectTransform>("Jump", at);
        _entry = dynamic_cast<Platform::RectTransform*>(&entry.transform());
        Platform::GameObject& handle =
            Platform::GameObject::CreateWith<Platform::RectTransform>("Jump(Clone)", &panel.transform());
        _handle = dynamic_cast<Platform::RectTransform*>(&handle.transform());
        // The entry stays at zero while the handle starts here, so the test can tell from whose
        // place a drag is counted.
        _handle->SetAnchoredPosition(Platform::Vector2(100.0f, 50.0f));
        _button = &handle.AddComponent<UI::DraggableConfigButton>();
        // The set in use must match the JOYSTICK object built above, which holds the one entry
        // there is to move.
        Platform::PersistentSingleton<Engine::VTInputManager>::Instance().CurrentInputType =
            Engine::VTInputManager::VTInputType::JOYSTICK;
    }

    Platform::Engine _engine;
    // These three point at objects made in the constructor and don't own them.
    Platform::RectTransform* _entry = nullptr;
    Platform::RectTransform* _handle = nullptr;
    UI::DraggableConfigButton* _button = nullptr;
};

TEST_F(LayoutButtonDrag, MovesTheLayoutEntryOfItsNameByThePointersMovementWhileDragging)
{
    EXPECT_EQ(_button->ButtonName(), "Jump");
    Platform::PointerEventData event(nullptr);
    // Were this move taken, the entry's x would leave zero, where it has been since it was made.
    event.SetDragging(false);
    event.SetDelta(Platform::Vector2(40.0f, 40.0f));
    _button->OnDrag(event);
    EXPECT_FLOAT_EQ(_entry->AnchoredPosition().x, 0.0f) << "a move without a drag is not taken";
    event.SetDragging(true);
    event.SetDelta(Platform::Vector2(12.0f, -5.0f));
    _button->OnDrag(event);
    // 100 + 12 = 112 and 50 - 5 = 45. Adding the movement to the entry's own place would give 12
    // and -5 instead.
    EXPECT_FLOAT_EQ(_entry->AnchoredPosition().x, 112.0f) << "the handle's place moved by the pointer";
    EXPECT_FLOAT_EQ(_entry->AnchoredPosition().y, 45.0f);
}

using ShippedConfigPanel = ConfigPanelSlider;

// The alias gives this test a suite name of its own while reusing the setup. TEST_F supplies no
// parameter, so GetParam() must not be called here.
TEST_F(ShippedConfigPanel, HoldsADraggableCopyOfEveryButtonOfEverySetThatItsFirstFramePutsAtItsDefault)
{
    using Input = Engine::VTInputManager;
    Platform::GameObject* panel = Platform::PrefabRegistry::Instantiate("ui/hud/InGameConfigUI");
    ASSERT_NE(panel, nullptr);
    // The root is shown before any set is chosen, so that the handles below it can wake.
    panel->GetComponent<UI::InGameConfigUI>()->ShowConfigUI();
    Input& input = Platform::PersistentSingleton<Input>::Instance();
    for (int t = 0; t < Input::kInputTypeCount; ++t)
    {
        const auto type = static_cast<Input::VTInputType>(t);
        // Choosing the set shows the panel's copy of it (its handles wake then).
        input.SetInputType(type);
        for (int b = 0; b < Input::kButtonCount; ++b)
        {
            const auto button = static_cast<Input::InGameButtons>(b);
            SCOPED_TRACE(std::string(Input::Name(type)) + " " + std::string(Input::Name(button)));
            // The lookup takes no set, so it depends on the type chosen just above.
            Platform::RectTransform* copy = input.GetConfigButtonTransform(button);
            ASSERT_NE(copy, nullptr);
            const auto* handle = copy->gameObject().GetComponent<UI::DraggableConfigButton>();
            ASSERT_NE(handle, nullptr);
            EXPECT_EQ(handle->ButtonName(), Input::Name(button));
        }
    }
    // The loop leaves the last set chosen. Both the current and the saved type go back to JOYSTICK
    // before the step below, which is the panel's first frame as the loop ran none.
    input.CurrentInputType = Input::VTInputType::JOYSTICK;
    Input::SaveInputType(Input::VTInputType::JOYSTICK);
    _engine.Step(1.0f / 60.0f);
    const Engine::ControlButtonDefaults& defaults = Engine::ControlButtonDefaults::Get();
    for (int b = 0; b < Input::kButtonCount; ++b)
    {
        const auto button = static_cast<Input::InGameButtons>(b);
        SCOPED_TRACE(std::string(Input::Name(button)));
        const std::optional<float> x = defaults.Position(
            Input::GetButtonKey(input.CurrentInputType, button, Input::ButtonPositionAxis::X));
        // A button without a default x in this set has nothing to compare with and is passed over.
        if (!x.has_value())
        {
            continue;
        }
        // The copy isn't checked for null again: the loop above went through this set too and
        // would have ended the test.
        EXPECT_FLOAT_EQ(input.GetConfigButtonTransform(button)->AnchoredPosition().x, *x)
            << "the first frame puts the copy at the set's default";
    }
}

} // namespace
