/*
 * LayoutTest builds each control set twice, once in the game and once in the configuration screen,
 * with the same object names below both roots, and creates the VTInputManager when all of it
 * stands. The fakes answer from public fields and count the calls they get, so a test sets a
 * field, acts on the manager and reads the counters. ControlSets does not depend on the fixture,
 * so tests that run a session of their own can build the same objects.
 */
#pragma once

// The control layouts' surroundings built in code: a screen manager with the in-game control sets, a
// configuration screen with its copies, the HUD controls, sign-in and saved options fakes, and saved
// preferences in a temporary folder.

#include "framework/ui/UIManager.h"
#include "hero/layouts/VTInputManager.h"
#include "match/core/backend/IAuthManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/ui/hud/IInGameConfigUI.h"
#include "match/core/ui/hud/ITouchAutoHideFourWayStick.h"
#include "match/core/ui/hud/ITouchAutoHideJoystick.h"
#include "match/core/ui/hud/IVTDirectionButton.h"
#include "match/core/ui/hud/IVTJoystick.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

using Type = VTInputManager::VTInputType;
using Button = VTInputManager::InGameButtons;

// Both answers follow the one flag, so the id and the signed-in state cannot contradict each
// other.
class FakeDeviceAuth final : public IAuthManager
{
public:
    bool signedIn = false;
    std::string Uid() const override { return signedIn ? "user:device" : ""; }
    bool HasSignedInUser() const override { return signedIn; }
};

class FakeUserData final : public IUserDataManager
{
public:
    // The saved layout choice as a plain number, which a test can set directly to stand for an
    // earlier session.
    int inputType = 0;
    // Goes up only in SaveGameOptions. Setting the input type does not count, so a test can tell a
    // changed option from a saved one.
    int saves = 0;
    Engine::UserData account;
    // The method hides the type of the same name inside this class, which is why the type is
    // written with its namespace.
    const Engine::UserData& UserData() const override { return account; }
    // The account is held by value: the pointer does not own it.
    std::shared_ptr<const Engine::UserData> UserDataPtr() const override
    {
        // Shares ownership with an empty pointer, so nothing is ever deleted through the result.
        // It is valid only as long as this fake lives and sees later changes to the account.
        return {std::shared_ptr<void>{}, &account};
    }
    void SetUserData(std::shared_ptr<Engine::UserData> data) override
    {
        // Copies the data, so later changes to the caller's object do not show here; null resets
        // the account to a blank one.
        account = data ? *data : Engine::UserData{};
    }
    // Nothing of the account is kept on the device.
    void SaveUserData() override {}
    std::int32_t GetHeroEquippedSkin(std::int32_t) const override { return 0; }
    void LoadGameOptionData() override {}
    void SetGameQualitySetting() override {}
    int GameOptionInputType() const override { return inputType; }
    void SetGameOptionInputType(int value) override { inputType = value; }
    void SaveGameOptions() override { ++saves; }
};

class FakeConfigScreen final : public Platform::Behaviour, public IInGameConfigUI
{
public:
    Platform::Transform& ScreenTransform() override { return transform(); }
};

// Tests play the finger by invoking the two events themselves. The counters are never reset, so
// expectations have to be running totals.
class FakeJoystick final : public Platform::Behaviour, public ITouchAutoHideJoystick
{
public:
    Platform::Event<Platform::Vector2> value;
    Platform::Event<> released;
    int neutrals = 0, resets = 0, clears = 0;
    bool interactable = true;
    Platform::Event<Platform::Vector2>& ValueChanged() override { return value; }
    Platform::Event<>& PointerReleased() override { return released; }
    void ReturnToNeutral() override { ++neutrals; }
    void ResetJoystick() override { ++resets; }
    void Clear() override { ++clears; }
    // The parameter hides the event member of the same name; what is stored is the flag passed in.
    void SetInteractable(bool value) override { interactable = value; }
};

class FakeFourWayStick final : public Platform::Behaviour, public ITouchAutoHideFourWayStick
{
public:
    // Calls made through the interface reach these same events, so invoking them here notifies
    // whoever subscribed.
    Platform::Event<Platform::Vector2> value;
    Platform::Event<> released;
    Platform::Event<Platform::Vector2>& ValueChanged() override { return value; }
    Platform::Event<>& PointerReleased() override { return released; }
};

class FakeDirectionButton final : public Platform::Behaviour, public IVTDirectionButton
{
public:
    // The direction is fixed to the right, so a button that takes effect shows as an x of 1.
    Platform::Vector2 Direction() const override { return {1.0f, 0.0f}; }
};

// A touch joystick on a button; it may refuse to re-centre.
class FakeButtonJoystick final : public Platform::Behaviour, public IVTJoystick
{
public:
    bool throws = false;
    int recentred = 0;
    void SetNeutralPosition() override
    {
        // Throws before counting, so recentred holds only the calls that succeeded.
        if (throws)
        {
            throw std::runtime_error("joystick not ready");
        }
        ++recentred;
    }
};

// The in-game and configuration control sets as the screens hold them, built from named objects.
struct ControlSets
{
    // Makes a chain of objects, each the child of the one before, and returns the innermost; with
    // no names it returns the parent itself. It does not look for objects that exist already, so a
    // second call with the same names adds a second chain.
    static Platform::Transform& Path(Platform::Transform& parent, std::initializer_list<const char*> names)
    {
        Platform::Transform* at = &parent;
        for (const char* name : names)
        {
            at = &Platform::UIFactory::CreateObject(name, at).transform();
        }
        return *at;
    }

    // A layout's set with every button of the layouts.
    static Platform::GameObject& BuildSet(Platform::Transform& parent, Type type)
    {
        Platform::GameObject& set =
            Platform::UIFactory::CreateObject(std::string(VTInputManager::Name(type)), &parent);
        // ButtonIn looks the buttons up by this same path, so the two have to change together.
        Platform::Transform& buttons = Path(set.transform(), {"ActiveSkillUI", "SkillButtons"});
        // Relies on the button values running from 0 to kButtonCount - 1 without gaps.
        for (int b = 0; b < VTInputManager::kButtonCount; ++b)
        {
            Platform::UIFactory::CreateObject(std::string(VTInputManager::Name(static_cast<Button>(b))),
                                              &buttons);
        }
        return set;
    }

    // Where the in-game sets hang: the control buttons' screen on the screen manager's centre layer, under
    // the prefab's own name, as the level scene leaves its copies (without the "(Clone)" of a copy).
    static Platform::Transform& InGameRoot(Platform::GameObject& screens)
    {
        // Creates the branch anew on each call, so call it once per screen object and keep the
        // result.
        return Path(screens.transform(), {"Root", "Center", "ControlButtons"});
    }
};

class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name keeps the tests of one run apart, and the seed is there to separate
        // runs.
        _folder = std::filesystem::temp_directory_path() /
                  ("vantrel-layouts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run with the same seed that broke off may have left its folder behind, and old
        // preferences must not reach this test.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        _engine = std::make_unique<Platform::Engine>();
        Platform::Application::SetPersistentDataPath(_folder.string());
        // The sink captures this fixture, so TearDown has to remove it before the fixture goes
        // away.
        Platform::Debug::SetSink(
            [this](Platform::LogType type, std::string_view message)
            {
                if (type == Platform::LogType::Error)
                {
                    // Stores its own copy, because the view is not sure to outlive the call. Other
                    // kinds of message are dropped, so a test can expect an empty list even when
                    // warnings were logged.
                    errors.emplace_back(message);
                }
            });
        IAuthManager::SetInstance(&auth);
        IUserDataManager::SetInstance(&userData);

        Platform::GameObject& screens = Platform::GameObject::Create("UIManager");
        screens.AddComponent<Core::UIManager>();
        Platform::Transform& inGameRoot = ControlSets::InGameRoot(screens);
        Platform::GameObject& config = Platform::UIFactory::CreateObject("InGameConfigUI");
        configScreen = &config.AddComponent<FakeConfigScreen>();
        Platform::Transform& configRoot = ControlSets::Path(config.transform(), {"Root", "ControlButtons"});
        for (int t = 0; t < VTInputManager::kInputTypeCount; ++t)
        {
            const auto type = static_cast<Type>(t);
            inGameSets[t] = &ControlSets::BuildSet(inGameRoot, type);
            configSets[t] = &ControlSets::BuildSet(configRoot, type);
        }
        // The HUD fakes go on the in-game sets only. The auto-run layout gets two of them, the
        // four-way stick and the direction button.
        joystick = &inGameSets[static_cast<int>(Type::JOYSTICK)]->AddComponent<FakeJoystick>();
        fourWay = &inGameSets[static_cast<int>(Type::JOYSTICK_AUTORUN)]->AddComponent<FakeFourWayStick>();
        direction =
            &inGameSets[static_cast<int>(Type::JOYSTICK_AUTORUN)]->AddComponent<FakeDirectionButton>();

        // Created last, so that the sign-in and option fakes, the screens and the control sets are
        // there from the manager's first moment.
        manager = &Platform::GameObject::Create("VTInputManager").AddComponent<VTInputManager>();
        // The recorder is shared with the manager, and the test reads the logged events from its
        // own pointer.
        manager->SetAnalytics(analytics);
    }

    // The fakes and the sink are unhooked before the engine goes, so errors logged during its
    // shutdown are not collected. The folder goes last, which also removes anything written while
    // the engine shuts down.
    void TearDown() override
    {
        IAuthManager::SetInstance(nullptr);
        IUserDataManager::SetInstance(nullptr);
        Platform::Debug::SetSink(nullptr);
        _engine.reset();
        // With an error code remove_all reports a failure instead of throwing, so a file still in
        // use does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // The button's rect in the in-game (or configuration) set of a layout.
    Platform::RectTransform& ButtonIn(Type type, Button button, bool config = false)
    {
        Platform::GameObject* set = (config ? configSets : inGameSets)[static_cast<int>(type)];
        // The cast gives null both when no such child exists and when it is not a RectTransform.
        auto* rect = dynamic_cast<Platform::RectTransform*>(
            set->transform().Find("ActiveSkillUI/SkillButtons/" + std::string(VTInputManager::Name(button))));
        if (rect == nullptr)
        {
            // An exception and not an expectation, since a missing button is a mistake in the
            // test's own set-up and there is no rect to return.
            throw std::logic_error("button missing from the test set");
        }
        return *rect;
    }

    // The layouts reported to analytics, in the order they were logged.
    std::vector<std::string> InputTypeEvents() const
    {
        std::vector<std::string> types;
        for (const auto& entry : analytics->Entries())
        {
            if (entry.kind == "event" && entry.name == "input_type")
            {
                // Expects the layout as text in the event's first parameter; an event without
                // parameters or with another type there throws and so fails the test.
                types.push_back(std::get<std::string>(entry.parameters.at(0).value));
            }
        }
        return types;
    }

    FakeDeviceAuth auth;
    FakeUserData userData;
    std::shared_ptr<Platform::Services::RecordingAnalytics> analytics =
        std::make_shared<Platform::Services::RecordingAnalytics>();
    std::vector<std::string> errors;
    // Both arrays are indexed by the number of the layout. The objects belong to the engine, so
    // these pointers and those below are dead once TearDown has reset it.
    Platform::GameObject* inGameSets[VTInputManager::kInputTypeCount]{};
    Platform::GameObject* configSets[VTInputManager::kInputTypeCount]{};
    FakeConfigScreen* configScreen = nullptr;
    FakeJoystick* joystick = nullptr;
    FakeFourWayStick* fourWay = nullptr;
    FakeDirectionButton* direction = nullptr;
    VTInputManager* manager = nullptr;

private:
    std::filesystem::path _folder;
    // Declared last, so it is destroyed before the fakes above even if TearDown did not get to
    // reset it.
    std::unique_ptr<Platform::Engine> _engine;
};

} // namespace Vantrel::Engine::Testing
