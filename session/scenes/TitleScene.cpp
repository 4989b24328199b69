/*
 * Brings up the title scene: screens and atlases load side by side, fonts follow if none are
 * there, and the title screen's bar is then completed. LoadStartupScreens and LoadUIObjects both
 * go through LoadScreen, where the cache check lets the later pass skip screens that already
 * stand. LoadScreen remembers the title screen in _titleUI for Load to finish and let go. A screen
 * that fails is logged and shown as a popup there, so it does not stop the others.
 */
#include "session/scenes/TitleScene.h"

#include "framework/debug/DebugPrint.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/LogText.h"
#include "framework/tools/StopwatchUtils.h"
#include "framework/tools/UtilsFailure.h"
#include "framework/ui/IBaseUI.h"
#include "framework/ui/UICache.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"
#include "match/core/ui/title/ITitleUI.h"
#include "platform/async/WhenAll.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/services/IAnalytics.h"
#include "session/assets/AssetManager.h"
#include "session/assets/NetworkErrorPopup.h"
#include "session/scenes/GameSceneManager.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Vantrel::Engine
{

TitleScene::TitleScene(SceneHandlerContents contents) : GameSceneBase(kHandlerName, std::move(contents)) {}

void TitleScene::SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
{
    _analytics = std::move(analytics);
}

// A missing asset manager also counts as having no fonts; Load then goes on to
// AssetManager::Instance(), and TotalLoadCount includes the font share.
bool TitleScene::HasFonts()
{
    const AssetManager* assets = AssetManager::Current();
    return assets != nullptr && !assets->FontAssets().empty();
}

Platform::Routine TitleScene::Init()
{
    if (!Core::CommandLineUtils::IsHeadlessMode())
    {
        // The event and both properties are sent before the base initialization is waited for.
        // Without an endpoint factory the stage is reported as Unknown rather than left out.
        if (_analytics)
        {
            _analytics->LogEvent(kAppOpenEvent);
            const IVTServiceEndpointFactory* endpoints = IVTServiceEndpointFactory::Instance();
            _analytics->SetUserProperty(
                "stage", StageName(endpoints != nullptr ? endpoints->CurrentStage() : Stage::Unknown));
            _analytics->SetUserProperty("platform", Platform::Application::Platform());
        }
    }
    co_yield GameSceneBase::Init();
    if (GameSceneManager* manager = GameSceneManager::Current())
    {
        // The type is set only after the base Init has run to its end, so until then the scene
        // manager keeps the type it had.
        manager->SetSceneType(Engine::SceneType::TITLE);
    }
    co_yield nullptr;
}

Platform::Task<void> TitleScene::LoadUIObjects()
{
    std::vector<Platform::Task<void>> loads;
    loads.reserve(UIObjectAssetDataList().size());
    for (const UIObjectAssetData& record : UIObjectAssetDataList())
    {
        loads.push_back(LoadScreen(record));
    }
    return Platform::WhenAll(std::move(loads));
}

Platform::Task<void> TitleScene::LoadStartupScreens()
{
    std::vector<Platform::Task<void>> loads;
    for (const UIObjectAssetData& record : UIObjectAssetDataList())
    {
        // Records whose class does not resolve are left to LoadUIObjects, which takes the whole
        // list.
        if (record.UIClassType.Type() != nullptr)
        {
            loads.push_back(LoadScreen(record));
        }
    }
    return Platform::WhenAll(std::move(loads));
}

Platform::Task<void> TitleScene::LoadScreen(UIObjectAssetData record)
{
    // This check makes a second pass over the same list harmless: a screen loaded by
    // LoadStartupScreens and kept by the cache is not made again by Load.
    if (IsCachedScreen(record))
    {
        co_return;
    }
    // No exception from the block leaves this task. WhenAll sees a screen that failed as finished,
    // and the rest of the scene still loads.
    try
    {
        Platform::Content::ContentSystem& content = Platform::Content::ContentSystem::Require();
        const Platform::Content::ContentKey key(record.Reference.RuntimeKey());
        Platform::Task<Platform::Content::ResourceLocationList> locate =
            content.LoadResourceLocationsAsync(key).GetTask();
        const Platform::Content::ResourceLocationList locations = co_await locate;
        // An address that leads nowhere is reported with its key before an instantiation is tried;
        // the catch below turns the exception into the log entry and the popup.
        if (locations.empty())
        {
            throw std::runtime_error("no UI object at '" + record.Reference.RuntimeKey() + "'");
        }
        // A screen the cache keeps (its record names its class) is made in its layer, where it stands from
        // then on: made outside the screen root, its own canvas would take the whole window as a root
        // canvas's does and keep that rectangle (anchored at the corner) once moved into the layer.
        Platform::Content::InstantiationParameters where;
        Core::UIManager& ui = Core::UIManager::Instance();
        // GetUILayer is called only for a layer that exists. Otherwise the parent stays at its
        // default and the object is placed by the calls after the instantiation.
        if (record.UIClassType.Type() != nullptr && ui.HasUILayer(record.UILayerType))
        {
            where.Parent = &ui.GetUILayer(record.UILayerType);
        }
        Platform::Task<Platform::Ref<Platform::GameObject>> instantiate =
            content.InstantiateAsync(record.Reference, where).GetTask();
        const Platform::Ref<Platform::GameObject> instance = co_await instantiate;
        Platform::GameObject* object = instance.Get();
        if (object == nullptr)
        {
            throw std::runtime_error("the UI object '" + record.Reference.RuntimeKey() +
                                     "' went before it loaded");
        }
        Core::IBaseUI* screen = object->GetComponent<Core::IBaseUI>();
        if (screen != nullptr)
        {
            // The screen learns its layer before AddUI hands the object to the UI manager.
            screen->OnLoad(record.UILayerType, *object);
            if (auto* title = dynamic_cast<UI::ITitleUI*>(screen))
            {
                _titleUI = Platform::Ref<UI::ITitleUI>(title);
            }
        }
        Core::UIManager::Instance().AddUI(*object);
        DropCopySuffix(*object);
        if (screen != nullptr && screen->IsCache())
        {
            // The screen cache took the object under its own; it stands in the title's layer like the rest.
            Core::UIManager::Instance().SetParentAndSetSibling(record.UILayerType, *object, 0);
        }
        // Only screens outside the cache join the scene's own instances. A cached one has to
        // outlive the scene, so it must not be listed among the objects that belong to it.
        if (screen != nullptr && !screen->IsCache())
        {
            MutableUIObjectInstances().push_back(instance);
        }
    }
    catch (...)
    {
        Core::DebugPrint::LogError(Tools::Utils::DescribeFailure(std::current_exception()));
        ShowNetworkErrorPopup();
    }
}

Platform::Task<void> TitleScene::Load()
{
    Tools::StopwatchUtils::StartStopwatch(kLoadStopwatch);
    Platform::Task<void> screens = LoadUIObjects();
    Platform::Task<void> atlases = LoadAtlas();
    Platform::Task<void> both = Platform::WhenAll(std::move(screens), std::move(atlases));
    co_await both;
    // The fonts are checked after the screens and atlases are done, so fonts that arrived in the
    // meantime are not loaded again.
    if (!HasFonts())
    {
        Platform::Task<void> fonts = AssetManager::Instance().LoadFont();
        co_await fonts;
    }
    const std::shared_ptr<Tools::Stopwatch> stopwatch = Tools::StopwatchUtils::StopStopwatch(kLoadStopwatch);
    // Milliseconds become seconds, so 2350 is logged as 2.35; if no stopwatch comes back, the log
    // shows zero.
    const double seconds = stopwatch ? static_cast<double>(stopwatch->ElapsedMilliseconds()) / 1000.0 : 0.0;
    Core::DebugPrint::Log("TitleScene.Load: " + Tools::ToLogText(seconds) + "s");
    // The reference is empty when no title screen was loaded or when it has gone since, and the
    // bar is then left alone.
    if (UI::ITitleUI* title = _titleUI.Get())
    {
        title->SetProgress("", 1.0f);
        title->Refresh();
    }
    // Dropped so that a later Load does not refresh a title screen remembered from this one.
    _titleUI = {};
}

// With 5 UI objects and no fonts this is the base count + 2 + 10; once fonts are loaded it is the
// base count + 10. The result depends on the moment of the call, so asking again after Load can
// give 2 less.
std::int32_t TitleScene::TotalLoadCount()
{
    return GameSceneBase::TotalLoadCount() + (HasFonts() ? 0 : 2) +
           2 * static_cast<std::int32_t>(UIObjectAssetDataList().size());
}

} // namespace Vantrel::Engine
