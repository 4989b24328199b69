/*
 * Runs a UIManager against a real in-process Engine and checks how it keeps its stack of open
 * screens. Stub screens write their lifecycle calls to one shared log, and the fixture records
 * depth events next to it, so a test can compare call order, stack order, visibility and
 * notifications after each operation. Screens must be registered under a layer before they can be
 * opened. The later tests step the engine by hand to drive the back key, the transition overlay
 * and a scene switch that carries cached screens into a new manager.
 */
#include "framework/scene/SceneLoadingHandler.h"
#include "framework/ui/IBaseUI.h"
#include "framework/ui/ScreenTransitionUI.h"
#include "framework/ui/UICache.h"
#include "framework/ui/UIDepthChangeEvent.h"
#include "framework/ui/UIManager.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/toolkit/EventSubscription.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vantrel::Core;
using Vantrel::Engine::UIDepthChangeEvent;
using Vantrel::Platform::Engine;
using Vantrel::Platform::GameObject;
using Vantrel::Platform::InputSystem;
using Vantrel::Platform::KeyCode;
using Vantrel::Platform::SceneManager;
using Vantrel::Platform::Task;
using Vantrel::Platform::Transform;

namespace
{

// One log shared by all stub screens, in call order. It is a function static and outlives each
// test, so tests clear it before the part they want to check; otherwise entries from earlier steps
// would show up in the exact comparisons.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// Stub screen that logs "<object name>.<method>" instead of doing work. The prefix is the name of
// the game object, not of the class, so PageA registered as "A" logs "A.OnOpen". The cache and
// overlay flags are public, and subclasses choose their kind by setting them in their
// constructors.
class TestScreen : public Vantrel::Platform::Behaviour, public IBaseUI
{
public:
    bool IsCache() const override { return cache; }
    bool IsOverlay() const override { return overlay; }
    UILayerType LayerType() const override { return _layer; }
    void SetLayerType(UILayerType layerType) override { _layer = layerType; }
    // Logs before handing back an already completed task, so the entry is in place as soon as the
    // call returns and no engine step is needed to see it.
    Task<void> OnOpen() override
    {
        Calls().push_back(Name() + ".OnOpen");
        return Task<void>::CompletedTask();
    }
    void BeforeOtherUIOpen() override { Calls().push_back(Name() + ".BeforeOtherUIOpen"); }
    void OnClose() override { Calls().push_back(Name() + ".OnClose"); }
    void Refresh() override { Calls().push_back(Name() + ".Refresh"); }

    bool cache = false;
    bool overlay = false;

private:
    UILayerType _layer = UILayerType::Center;
};

// Screens are looked up by class, so each one a test tells apart needs a type of its own, even an
// empty one. With both flags left false this is a full page, which hides the page below it when
// opened.
class PageA : public TestScreen
{
};
class PageB : public TestScreen
{
};
class PageC : public TestScreen
{
};
// An overlay: opening it leaves the page underneath visible. The flag is set in the constructor
// body, which runs after the base has initialised it to false.
class PopupUI : public TestScreen
{
public:
    PopupUI() { overlay = true; }
};
class ToastUI : public TestScreen
{
public:
    ToastUI() { overlay = true; }
};
class SettingsUI : public TestScreen
{
public:
    SettingsUI() { overlay = true; }
};
// Both an overlay and cached, so it outlives its scene and, if it was open, goes back on the next
// manager's stack.
class CachedPopupUI : public TestScreen
{
public:
    CachedPopupUI()
    {
        overlay = true;
        cache = true;
    }
};
// Cached but not an overlay: it also outlives its scene, but arrives hidden and is not reopened.
class CachedPageUI : public TestScreen
{
public:
    CachedPageUI() { cache = true; }
};
class DerivedPageA : public PageA
{
};
// Concrete Graphic with nothing added, used for its raycast flag, which shows whether the
// transition overlay is blocking input.
class BlockPanel : public Vantrel::Platform::Graphic
{
};

// Builds a UI root with its three layers and a manager, then wakes it.
UIManager& BuildUIRoot(const std::string& rootName = "UIRoot")
{
    GameObject& root = GameObject::Create(rootName);
    // The root stays inactive while the manager is added and its layers are assigned, so the
    // manager does not wake up before its layers are in place.
    root.SetActive(false);
    auto& manager = root.AddComponent<UIManager>();
    manager.SetUILayer(UILayerType::Top, GameObject::Create("Top", &root.Transform()).Transform());
    manager.SetUILayer(UILayerType::Center, GameObject::Create("Center", &root.Transform()).Transform());
    manager.SetUILayer(UILayerType::Bottom, GameObject::Create("Bottom", &root.Transform()).Transform());
    // Names the class the back key opens. No SettingsUI object is registered here, so opening it
    // yields nullptr until a test adds one.
    manager.SetBackKeyUI<SettingsUI>();
    root.SetActive(true);
    return manager;
}

// Creates and registers a screen the way a scene handler does.
template <class T>
T& AddScreen(UIManager& manager, const std::string& name, UILayerType layer = UILayerType::Center)
{
    // The order matters. The component has to be on the object before AddUI, which ignores objects
    // without a screen, and the layer is set before registration. The object is switched off last,
    // so a screen starts out registered but hidden and a test can see OpenUI activate it.
    GameObject& object = GameObject::Create(name, &manager.GetUILayer(layer));
    T& screen = object.AddComponent<T>();
    screen.SetLayerType(layer);
    manager.AddUI(object);
    screen.OnLoad(layer, object);
    object.SetActive(false);
    return screen;
}

// Copy of one depth event. The shared pointer keeps the entry alive after it has left the stack,
// so its name can still be checked later; it is null when the stack became empty.
struct DepthEvent
{
    std::shared_ptr<TypeUIInfo> ui;
    int depth;
};

// Starts each test with five registered, closed screens in the Center layer, leaving the Top and
// Bottom layers empty. The screen pointers are non-owning views of objects living in the engine.
class UIManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Calls().clear();
        manager = &BuildUIRoot();
        a = &AddScreen<PageA>(*manager, "A");
        b = &AddScreen<PageB>(*manager, "B");
        c = &AddScreen<PageC>(*manager, "C");
        popup = &AddScreen<PopupUI>(*manager, "Popup");
        toast = &AddScreen<ToastUI>(*manager, "Toast");
        events.clear();
        // Subscribes after the setup work, so events start from a clean list. The handler captures
        // this, which is why the subscription is a member and not a local: it must not outlive the
        // fixture.
        subscription = Vantrel::Platform::EventSubscription<UIDepthChangeEvent>::To(
            [this](const UIDepthChangeEvent& e) {
                events.push_back({e.CurrentUI, e.CurrentUIDepth});
            });
    }

    // Names on the stack from bottom to top: after opening A and then B it returns {"A", "B"}, and
    // the last element is the screen on top.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : manager->OpenedUI())
        {
            names.push_back(entry->UIObject->Name());
        }
        return names;
    }

    // Declared first, so it exists before the other members and SetUp, and is destroyed after
    // them. The subscription is declared last and therefore goes first, while the event list it
    // writes to still exists.
    Engine engine;
    UIManager* manager = nullptr;
    PageA* a = nullptr;
    PageB* b = nullptr;
    PageC* c = nullptr;
    PopupUI* popup = nullptr;
    ToastUI* toast = nullptr;
    std::vector<DepthEvent> events;
    Vantrel::Platform::EventSubscription<UIDepthChangeEvent> subscription;
};

} // namespace

// The current top screen is told before the lookup result matters: A gets BeforeOtherUIOpen
// although the call ends in nullptr. The stack stays as it was and no depth event is raised.
TEST_F(UIManagerTest, OpeningAnUnregisteredScreenStillTellsTheTopScreen)
{
    ASSERT_EQ(manager->OpenUI<PageA>(), a);
    Calls().clear();
    events.clear();
    EXPECT_EQ(manager->OpenUI<SettingsUI>(), nullptr);
    EXPECT_EQ(Calls(), std::vector<std::string>{"A.BeforeOtherUIOpen"});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    // A subclass does not match its base class's registration.
    EXPECT_EQ(manager->OpenUI<DerivedPageA>(), nullptr);
}

// Even the screen being reopened gets BeforeOtherUIOpen when it is already on top, but neither
// OnClose nor OnOpen follows. The stack keeps its single entry, so there is no depth change to
// report.
TEST_F(UIManagerTest, OpeningTheTopPageAgainPushesNothing)
{
    manager->OpenUI<PageA>();
    Calls().clear();
    events.clear();
    EXPECT_EQ(manager->OpenUI<PageA>(), a);
    EXPECT_EQ(Calls(), std::vector<std::string>{"A.BeforeOtherUIOpen"});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(manager->CountUIList(), 1);
}

// Fixes the call order for a page change: the old page is warned, then closed, and only then is
// the new one opened. The depth in the event counts every entry including hidden ones, so B over A
// reports 2.
TEST_F(UIManagerTest, APageOverAPageHidesItAndClosingShowsItAgain)
{
    manager->OpenUI<PageA>();
    Calls().clear();
    events.clear();
    manager->OpenUI<PageB>();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.BeforeOtherUIOpen", "A.OnClose", "B.OnOpen"}));
    EXPECT_FALSE(a->gameObject().ActiveSelf());
    EXPECT_TRUE(b->gameObject().ActiveSelf());
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].ui->UIObject->Name(), "B");
    EXPECT_EQ(events[0].depth, 2);
    EXPECT_TRUE(manager->IsOpenedUI<PageB>());
    EXPECT_FALSE(manager->IsOpenedUI<PageA>()); // on the stack, but hidden

    // Closing B uncovers A by activating its object again. Closing a screen that is no longer on
    // the stack returns false.
    Calls().clear();
    EXPECT_TRUE(manager->CloseUI<PageB>());
    EXPECT_EQ(Calls(), std::vector<std::string>{"B.OnClose"}); // no second OnOpen for A
    EXPECT_TRUE(a->gameObject().ActiveSelf());
    EXPECT_FALSE(b->gameObject().ActiveSelf());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].ui->UIObject->Name(), "A");
    EXPECT_EQ(events[1].depth, 1);
    EXPECT_FALSE(manager->CloseUI<PageB>());
}

// With A and B on the stack, reopening A takes out its lower entry and adds it on top, giving B, A
// rather than A, B, A. Unlike uncovering by a close, this is a real open, so A.OnOpen runs again.
TEST_F(UIManagerTest, ReopeningACoveredPageMovesItsOneEntryToTheTop)
{
    manager->OpenUI<PageA>();
    manager->OpenUI<PageB>();
    Calls().clear();
    manager->OpenUI<PageA>();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"B.BeforeOtherUIOpen", "B.OnClose", "A.OnOpen"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A"}));
    EXPECT_FALSE(b->gameObject().ActiveSelf());
    EXPECT_TRUE(a->gameObject().ActiveSelf());
}

TEST_F(UIManagerTest, OverlaysKeepThePageVisibleAndMoveToTheTopWithoutDuplicates)
{
    manager->OpenUI<PageA>();
    manager->OpenUI<PopupUI>();
    EXPECT_TRUE(a->gameObject().ActiveSelf());
    EXPECT_TRUE(popup->gameObject().ActiveSelf());
    Transform& layer = manager->GetUILayer(UILayerType::Center);
    // Opening also moves the object to the end of its layer's children, so the sibling order
    // follows the stack order. The same check is repeated once Popup has been raised above Toast.
    EXPECT_EQ(&layer.GetChild(layer.ChildCount() - 1), &popup->transform());

    manager->OpenUI<ToastUI>();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "Popup", "Toast"}));
    manager->OpenUI<PopupUI>();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "Toast", "Popup"}));
    EXPECT_EQ(&layer.GetChild(layer.ChildCount() - 1), &popup->transform());

    // Overlays over overlays only: reopening moves the entry, once.
    manager->CloseAllUI();
    // CloseAllUI leaves the bottom entry A, so A has to be closed separately to reach an empty
    // stack. Popup, Toast, Popup must then end as Toast, Popup with no page involved.
    manager->CloseUI<PageA>();
    manager->OpenUI<PopupUI>();
    manager->OpenUI<ToastUI>();
    manager->OpenUI<PopupUI>();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Toast", "Popup"}));
}

// Screens are closed from the top down, Popup before B, and A is shown again because B had hidden
// it. Closing two screens still gives one event, for the entry that remains.
TEST_F(UIManagerTest, CloseAllLeavesTheBottomEntryAndRaisesOneEvent)
{
    manager->OpenUI<PageA>();
    manager->OpenUI<PageB>();
    manager->OpenUI<PopupUI>();
    events.clear();
    Calls().clear();
    manager->CloseAllUI();
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_TRUE(a->gameObject().ActiveSelf());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Popup.OnClose", "B.OnClose"}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].ui->UIObject->Name(), "A");
    EXPECT_EQ(events[0].depth, 1);

    // Closing the last open screen by class: none and 0; CloseAll on an empty stack: the same.
    EXPECT_TRUE(manager->CloseUI<PageA>());
    // With nothing left on the stack the event is still raised, carrying a null entry and depth 0.
    // Subscribers must therefore check the entry before using it.
    EXPECT_EQ(events.back().ui, nullptr);
    EXPECT_EQ(events.back().depth, 0);
    manager->CloseAllUI();
    // Three events since the clear: one from the first CloseAllUI, one from CloseUI<PageA> and one
    // from CloseAllUI on the empty stack.
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(events.back().ui, nullptr);
    EXPECT_EQ(events.back().depth, 0);
}

// CloseLastUI is the bare pop. Unlike CloseUI it neither activates the page below nor raises a
// depth event, so code calling it has to do both if they are wanted. On an empty stack it returns
// without throwing.
TEST_F(UIManagerTest, CloseLastRaisesNothingAndWarnsOnAnEmptyStack)
{
    manager->OpenUI<PageA>();
    manager->OpenUI<PageB>();
    events.clear();
    manager->CloseLastUI();
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_FALSE(a->gameObject().ActiveSelf()); // the caller shows the next one
    EXPECT_TRUE(events.empty());
    manager->CloseLastUI();
    EXPECT_EQ(manager->CountUIList(), 0);
    EXPECT_NO_THROW(manager->CloseLastUI());
    EXPECT_TRUE(manager->EmptyUIList());
}

TEST_F(UIManagerTest, LookupsAndRefreshNeverOpen)
{
    EXPECT_EQ(manager->GetUI<PageB>(), b);
    // Activates the object without putting it on the stack. B is then visible and yet not opened:
    // IsOpenedUI needs a stack entry as well as an active object.
    EXPECT_EQ(manager->ActiveUI<PageB>(true), b);
    EXPECT_TRUE(b->gameObject().ActiveSelf());
    EXPECT_EQ(manager->CountUIList(), 0);
    EXPECT_FALSE(manager->IsOpenedUI<PageB>());
    // Refresh reaches a registered screen even though it was never opened or activated, while an
    // unregistered class is ignored without an error. The log check below also shows that ActiveUI
    // did not run B.OnOpen.
    manager->RefreshUI<PageC>();
    manager->RefreshUI<SettingsUI>();
    EXPECT_EQ(Calls(), std::vector<std::string>{"C.Refresh"});
    EXPECT_EQ(manager->GetUI<SettingsUI>(), nullptr);
    EXPECT_EQ(manager->ActiveUI<SettingsUI>(true), nullptr);

    std::shared_ptr<TypeUIInfo> last;
    EXPECT_FALSE(manager->TryGetLastUI(last, false));
    manager->OpenUI<PageA>();
    manager->OpenUI<PopupUI>();
    // The second argument chooses whether overlays are skipped. With A and Popup on the stack,
    // false gives the top entry Popup and true goes down to the page A.
    ASSERT_TRUE(manager->TryGetLastUI(last, false));
    EXPECT_EQ(last->UIObject->Name(), "Popup");
    ASSERT_TRUE(manager->TryGetLastUI(last, true));
    EXPECT_EQ(last->UIObject->Name(), "A");
}

// Two ways into the registry. AddUI needs a screen component and leaves the registry unchanged
// without one; RegisterSceneUI stores an entry whose BaseUI is still null, and the first OpenUI of
// that class finds the component and fills it in.
TEST_F(UIManagerTest, AddUIIgnoresObjectsWithoutAScreenAndSceneEntriesFillTheirComponentLater)
{
    const std::size_t before = manager->Registry().size();
    GameObject& plain = GameObject::Create("Plain", &manager->GetUILayer(UILayerType::Top));
    manager->AddUI(plain);
    EXPECT_EQ(manager->Registry().size(), before);

    GameObject& placed = GameObject::Create("Placed", &manager->GetUILayer(UILayerType::Top));
    auto& settings = placed.AddComponent<SettingsUI>();
    manager->RegisterSceneUI(placed);
    EXPECT_EQ(manager->Registry().back()->BaseUI.Get(), nullptr);
    EXPECT_EQ(manager->OpenUI<SettingsUI>(), &settings);
    EXPECT_EQ(manager->Registry().back()->BaseUI.Get(), &settings);
}

// Reparenting must not switch an object on or off, so one inactive and one active object are
// moved. The Top layer starts empty in this fixture: the first object takes index 0, which makes 1
// the next position.
TEST_F(UIManagerTest, SetParentAndSetSiblingKeepsTheActiveState)
{
    GameObject& loose = GameObject::Create("Loose");
    loose.SetActive(false);
    manager->SetParentAndSetSibling(UILayerType::Top, loose, 0);
    EXPECT_EQ(loose.Transform().Parent(), &manager->GetUILayer(UILayerType::Top));
    EXPECT_FALSE(loose.ActiveSelf());
    GameObject& first = GameObject::Create("First");
    manager->SetParentAndSetSibling(UILayerType::Top, first, 1);
    EXPECT_EQ(first.Transform().GetSiblingIndex(), 1);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_EQ(&manager->GetUILayer(UILayerType::Bottom).gameObject(), GameObject::Find("UIRoot/Bottom"));
}

// ---- the back key -----------------------------------------------------------------------------------------

namespace
{
// Lets a test switch the loading state on and off while the handler holds the same shared object.
class LoadingServices : public ISceneLoadingServices
{
public:
    bool IsLoadingSceneType() const override { return loading; }
    bool loading = false;
};
} // namespace

TEST_F(UIManagerTest, BackKeyOpensTheSettingsWithOneScreenAndClosesTheTopOtherwise)
{
    InputSystem& input = InputSystem::Of(engine);
    auto services = std::make_shared<LoadingServices>();
    // The services are set on the class, not on an instance, so the test puts nullptr back at its
    // end. Otherwise later tests would still see this object.
    SceneLoadingHandler::SetServices(services);
    auto& settings = AddScreen<SettingsUI>(*manager, "Settings", UILayerType::Top);
    // One press is a tap followed by two frames. A single step is enough for the reaction, as the
    // next back key test shows; the second puts a further frame between this press and the next
    // one.
    auto pressBack = [&]
    {
        input.TapKey(KeyCode::Escape);
        engine.Step(0.016f);
        engine.Step(0.016f);
    };

    // With one screen open the back key does not close it but opens the settings on top, so A
    // alone becomes A, Settings.
    manager->OpenUI<PageA>();
    pressBack();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "Settings"}));
    EXPECT_TRUE(settings.gameObject().ActiveSelf());

    // Two or more open: the top one closes, the new top is shown and the stack's followers hear of it.
    manager->OpenUI<PageB>();
    events.clear();
    pressBack();
    // A, Settings, B loses B and leaves two entries, so the event reports depth 2. The next press
    // removes Settings and reports A at depth 1, so the last page is still there.
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "Settings"}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.back().ui, manager->OpenedUI().back());
    EXPECT_EQ(events.back().depth, 2);
    pressBack();
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_TRUE(a->gameObject().ActiveSelf());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back().ui, manager->OpenedUI().front());
    EXPECT_EQ(events.back().depth, 1);

    // Locked, or while loading: nothing.
    manager->OpenUI<PageB>();
    // The lock and the loading state are tested one at a time, each with A and B open, where a
    // working press would bring the count down to 1. The last press, with both lifted, does
    // exactly that.
    manager->SetIsEscapeLocked(true);
    pressBack();
    EXPECT_EQ(manager->CountUIList(), 2);
    manager->SetIsEscapeLocked(false);
    services->loading = true;
    pressBack();
    EXPECT_EQ(manager->CountUIList(), 2);
    services->loading = false;
    pressBack();
    EXPECT_EQ(manager->CountUIList(), 1);
    SceneLoadingHandler::SetServices(nullptr);
}

// The back key takes its one-screen path here, but the class it should open has no registered
// screen. The attempt ends after A has been notified, and A itself stays open.
TEST_F(UIManagerTest, BackKeyWithoutTheSettingsRegisteredOnlyTellsTheTopScreen)
{
    InputSystem& input = InputSystem::Of(engine);
    manager->OpenUI<PageA>();
    Calls().clear();
    input.TapKey(KeyCode::Escape);
    engine.Step(0.016f);
    EXPECT_EQ(Calls(), std::vector<std::string>{"A.BeforeOtherUIOpen"});
    EXPECT_EQ(manager->CountUIList(), 1);
}

// ---- the transition overlay -------------------------------------------------------------------------------

TEST_F(UIManagerTest, TransitionQueueRunsAtTheEventAndARestartDropsEarlierActions)
{
    // This overlay has no Animator, so no clip fires the two transition callbacks. The test calls
    // them by hand and can look at the queue between them.
    GameObject& overlayObject = GameObject::Create("Transition", &manager->GetUILayer(UILayerType::Top));
    overlayObject.AddComponent<Vantrel::Platform::Canvas>();
    auto& panel =
        GameObject::CreateWith<Vantrel::Platform::RectTransform>("Block", &overlayObject.Transform())
            .AddComponent<BlockPanel>();
    auto& overlay = overlayObject.AddComponent<ScreenTransitionUI>();
    overlay.SetBlockPanel(&panel);
    manager->SetScreenTransitionUI(&overlay);

    std::vector<int> ran;
    manager->StartTransition([&] { ran.push_back(1); });
    EXPECT_TRUE(overlay.IsVisible());
    EXPECT_TRUE(panel.RaycastTarget());
    manager->StartTransition([&] { ran.push_back(2); }); // restarts: drops action 1
    manager->StartTransition({});
    manager->StartTransition([&] { ran.push_back(3); });
    // Every start drops what was queued before, so after 1, 2, an empty action and 3, only action
    // 3 is left.
    EXPECT_EQ(overlay.SceneTransformCallbacks.size(), 1u);
    // Calling an empty std::function throws std::bad_function_call, so the run has to skip such
    // entries. The queue is now empty, 3, 4 and must produce {3, 4} in that order.
    overlay.SceneTransformCallbacks.insert(overlay.SceneTransformCallbacks.begin(), std::function<void()>());
    overlay.SceneTransformCallbacks.push_back([&] { ran.push_back(4); });
    overlay.OnSceneTransition();
    EXPECT_EQ(ran, (std::vector<int>{3, 4}));
    // The end callback hides the overlay and lets input through again. Until it runs, the panel
    // keeps blocking, even though the queued actions are already done.
    overlay.OnSceneTransitionEnded();
    EXPECT_FALSE(overlay.IsVisible());
    EXPECT_FALSE(panel.RaycastTarget());
    EXPECT_TRUE(overlay.SceneTransformCallbacks.empty());

    // A failing action ends the run and propagates.
    manager->StartTransition([] { throw std::runtime_error("boom"); });
    // Queued behind the throwing action. The list still has its two earlier results afterwards, so
    // 5 never ran.
    overlay.SceneTransformCallbacks.push_back([&] { ran.push_back(5); });
    EXPECT_THROW(overlay.OnSceneTransition(), std::runtime_error);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(UIManagerTest, TheTransitionAnimationRunsTheQueueAtItsEventAndHidesAtItsEnd)
{
    auto controller = std::make_shared<Vantrel::Platform::AnimatorController>("Transition");
    controller->AddLayer("Base Layer");
    auto idle = controller->AddClip("idle", 1.0f, true);
    auto clip = controller->AddClip("transition", 1.0f, false);
    // The clip calls the overlay by method name: at 0.3 s the queue runs, at 0.9 s the overlay
    // hides. The clip is one second long and does not loop, so one playback reaches each event
    // once.
    clip->events.push_back({0.3f, "OnSceneTransition", "", 0.0f, 0});
    clip->events.push_back({0.9f, "OnSceneTransitionEnded", "", 0.0f, 0});
    controller->AddState(0, "Idle", idle);
    controller->AddState(0, ScreenTransitionUI::kTransitionState, clip);

    GameObject& overlayObject = GameObject::Create("Transition", &manager->GetUILayer(UILayerType::Top));
    overlayObject.AddComponent<Vantrel::Platform::Canvas>();
    overlayObject.AddComponent<Vantrel::Platform::Animator>().SetController(controller);
    auto& panel =
        GameObject::CreateWith<Vantrel::Platform::RectTransform>("Block", &overlayObject.Transform())
            .AddComponent<BlockPanel>();
    auto& overlay = overlayObject.AddComponent<ScreenTransitionUI>();
    overlay.SetBlockPanel(&panel);
    manager->SetScreenTransitionUI(&overlay);

    std::vector<std::string> ran;
    manager->StartTransition([&] { ran.push_back("first"); });
    engine.Step(0.1f);
    // Restarted before its event: the first action is dropped.
    manager->StartTransition(
        [&]
        {
            ran.push_back("second");
            // Opens a screen from inside the queued action, which works while the overlay still
            // covers the view.
            manager->OpenUI<PageA>();
        });
    // The restart rewinds the clip, so this step brings it to 0.2 s, short of the event. Without
    // the rewind, the 0.1 s already played would put it at about 0.3 s. The next step reaches 0.4
    // s and runs the queue.
    engine.Step(0.2f);
    EXPECT_TRUE(ran.empty());
    engine.Step(0.2f); // past 0.3 of the restarted clip
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_TRUE(manager->IsOpenedUI<PageA>());
    EXPECT_TRUE(overlay.IsVisible());
    EXPECT_TRUE(panel.RaycastTarget());
    // Two steps of 0.3 s take the clip from 0.4 s to about 1.0 s, past the end event. The action
    // count stays at 1, so the queue was not run a second time.
    engine.Step(0.3f);
    engine.Step(0.3f); // past 0.9
    EXPECT_FALSE(overlay.IsVisible());
    EXPECT_FALSE(panel.RaycastTarget());
    EXPECT_TRUE(overlay.SceneTransformCallbacks.empty());
    EXPECT_EQ(ran.size(), 1u);
}

// ---- the cross-scene cache --------------------------------------------------------------------------------

TEST(UIManagerSceneTest, CachedScreensSurviveASceneSwitchAndWinOverTheScenesCopy)
{
    // Creates its own engine instead of using the fixture, because the managers here have to come
    // from scene builders.
    Engine engine;
    Calls().clear();
    GameObject* placedCopy = nullptr;
    UIManager* second = nullptr;
    SceneManager::RegisterScene("First", [](Vantrel::Platform::Scene) { BuildUIRoot("FirstRoot"); });
    SceneManager::RegisterScene(
        "Second",
        [&](Vantrel::Platform::Scene)
        {
            GameObject& root = GameObject::Create("SecondRoot");
            auto& manager = root.AddComponent<UIManager>();
            for (auto [type, name] :
                 {std::pair{UILayerType::Top, "Top"}, std::pair{UILayerType::Center, "Center"},
                  std::pair{UILayerType::Bottom, "Bottom"}})
            {
                manager.SetUILayer(type, GameObject::Create(name, &root.Transform()).Transform());
            }
            // The scene brings its own copy of a screen that is cached already.
            placedCopy = &GameObject::Create("PlacedPopup", &manager.GetUILayer(UILayerType::Top));
            placedCopy->AddComponent<CachedPopupUI>();
            // The cache already holds a CachedPopupUI from the first scene by the time this
            // builder runs, so the manager has to choose between the two.
            manager.RegisterSceneUI(*placedCopy);
            second = &manager;
        });
    // The load takes effect during the following step, so the manager instance is read only after
    // it.
    SceneManager::LoadScene("First");
    engine.Step(0.016f);
    UIManager& first = UIManager::Instance();
    auto& popup = AddScreen<CachedPopupUI>(first, "CachedPopup", UILayerType::Top);
    auto& cachedPage = AddScreen<CachedPageUI>(first, "CachedPage");
    auto& page = AddScreen<PageA>(first, "A");
    // The stack ends as A, CachedPage, CachedPopup. The page hides A, while the popup leaves the
    // page visible, so both cached screens are showing when the scene changes. A is not cached,
    // hence the cache size of 2.
    first.OpenUI<PageA>();
    first.OpenUI<CachedPageUI>();
    first.OpenUI<CachedPopupUI>();
    ASSERT_EQ(UICache::Instance().Cache().size(), 2u);
    // These Ref handles compare equal to nullptr once their object is destroyed. The plain
    // references page and first must not be used after the switch, whereas popup and cachedPage
    // stay valid because their objects survive.
    Vantrel::Platform::Ref<PageA> pageRef(page);
    Vantrel::Platform::Ref<UIManager> firstRef(first);

    SceneManager::LoadScene("Second");
    engine.Step(0.016f);
    engine.Step(0.016f);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&UIManager::Instance(), second);
    EXPECT_TRUE(firstRef == nullptr);
    EXPECT_TRUE(pageRef == nullptr); // a plain screen goes with its scene's manager
    EXPECT_EQ(GameObject::Find("PlacedPopup"), nullptr);

    // The cached overlay that was open arrives visible under the new layer; the cached page hidden.
    EXPECT_TRUE(popup.gameObject().ActiveInHierarchy());
    EXPECT_EQ(popup.transform().Parent(), &second->GetUILayer(UILayerType::Top));
    EXPECT_FALSE(cachedPage.gameObject().ActiveSelf());
    EXPECT_EQ(cachedPage.transform().Parent(), &second->GetUILayer(UILayerType::Center));
    // One entry for each cached screen. The scene's own popup did not add a third, and the lookup
    // by class returns the instance carried over.
    ASSERT_EQ(second->Registry().size(), 2u);
    EXPECT_EQ(second->GetUI<CachedPopupUI>(), &popup);
    // The popup is visible but not yet counted as open, since the new manager starts with an empty
    // stack.
    EXPECT_EQ(second->CountUIList(), 0);

    // After the switch completes, the open cached overlay is back on the stack; nothing else.
    SceneLoadingHandler::OnEverySceneLoaded().Invoke();
    ASSERT_EQ(second->CountUIList(), 1);
    EXPECT_EQ(second->OpenedUI()[0]->Screen(), &popup);
    EXPECT_TRUE(second->IsOpenedUI<CachedPopupUI>());
    // Raising the event again must not push the popup a second time, so the count stays at 1.
    SceneLoadingHandler::OnEverySceneLoaded().Invoke();
    EXPECT_EQ(second->CountUIList(), 1);
    EXPECT_TRUE(second->CloseUI<CachedPopupUI>());
}
