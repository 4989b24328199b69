/*
 * Loads the content catalogs of the chosen build and registers their keys for the start-up
 * download. Set stores the continuation and activates the screen; Awake and the two buttons lead
 * to Load, which hides the screen and runs the continuation at the end. A failed load takes the
 * same way out, after a log entry and a notice.
 */
#include "ui/title/PatchUI.h"

#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "data/localization/LocalizationManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/AnnouncementPopup.h"
#include "framework/tools/UtilsFailure.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/StringOps.h"
#include "session/assets/AssetManager.h"
#include "session/scenes/GameSceneManager.h"

#include <stdexcept>

namespace Vantrel::UI
{

// The continuation, listener ids and running load stay with the source; a copy starts without them
// and subscribes in its own Awake.
PatchUI::PatchUI(const PatchUI& other)
    : Cloneable(other), Core::IBaseUI(other), IPatchUI(other), _layerType(other._layerType),
      _btnPullBuild(other._btnPullBuild), _btnRemoteBuild(other._btnRemoteBuild)
{
}

PatchUI::~PatchUI()
{
    // Only the registered screen clears the registration, so destroying an older one does not
    // unregister its successor.
    if (IPatchUI::Instance() == this)
    {
        IPatchUI::SetInstance(nullptr);
    }
}

void PatchUI::OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject)
{
    Core::IBaseUI::OnLoad(layerType, screenObject);
    screenObject.Transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    IPatchUI::SetInstance(this);
}

void PatchUI::Set(std::function<void()> callback)
{
    // Stored before activation, because activation can run Awake, and the load started there reads
    // the continuation when it ends.
    _onDownloadFinished = std::move(callback);
    gameObject().SetActive(true);
}

void PatchUI::Awake()
{
    if (Platform::Button* pull = _btnPullBuild.Get())
    {
        _pullListener = pull->OnClick().AddListener([this] { OnPullBuild(); });
    }
    if (Platform::Button* remote = _btnRemoteBuild.Get())
    {
        _remoteListener = remote->OnClick().AddListener([this] { OnRemoteBuild(); });
    }
    _listening = true;
    OnPullBuild();
    gameObject().SetActive(false);
}

void PatchUI::OnDestroy()
{
    // Awake may never have run on an inactive object; there are then no listeners to remove.
    if (!_listening)
    {
        return;
    }
    if (Platform::Button* pull = _btnPullBuild.Get())
    {
        pull->OnClick().RemoveListener(_pullListener);
    }
    if (Platform::Button* remote = _btnRemoteBuild.Get())
    {
        remote->OnClick().RemoveListener(_remoteListener);
    }
    _listening = false;
}

std::string PatchUI::GetBuildTarget()
{
    return Engine::GameSceneManager::GetBuildTarget();
}

std::vector<std::string> PatchUI::PullBuildCatalogs()
{
    // The target keeps its case here: with runtime path R and target "Android" the result is
    // R/Android/ followed by the catalog file name.
    return {Platform::Content::ContentSystem::Require().RuntimePath() + "/" + GetBuildTarget() + "/" +
            Engine::GameSceneManager::kCatalogFile};
}

std::vector<std::string> PatchUI::RemoteBuildCatalogs()
{
    auto* endpoints =
        dynamic_cast<Engine::VTServiceEndpointFactory*>(Engine::IVTServiceEndpointFactory::Instance());
    if (endpoints == nullptr)
    {
        throw std::runtime_error("no endpoint factory names the remote catalogs");
    }
    // Unlike the installed path, the target is lower-cased: with load path P and target "Android"
    // the first catalog is P/android/asset/catalog_asset.json.
    const std::string base =
        endpoints->GetRemoteLoadPathUrl(false) + "/" + Platform::StringOps::Lower(GetBuildTarget());
    return {base + "/asset/catalog_asset.json", base + "/gamedata/catalog_gamedata.json"};
}

void PatchUI::OnPullBuild()
{
    Platform::PlayerPrefs::SetInt(PreferenceKey, PullBuild);
    _loading = Load(PullBuildCatalogs());
}

void PatchUI::OnRemoteBuild()
{
    Platform::PlayerPrefs::SetInt(PreferenceKey, RemoteBuild);
    std::vector<std::string> catalogs;
    // Without an endpoint factory the list stays empty. Load then registers nothing but still
    // hides the screen and runs the continuation, so the start-up goes on.
    try
    {
        catalogs = RemoteBuildCatalogs();
    }
    catch (const std::exception& e)
    {
        Core::DebugPrint::LogError(e.what());
    }
    _loading = Load(std::move(catalogs));
}

Platform::Task<void> PatchUI::Load(std::vector<std::string> catalogUrls)
{
    const std::weak_ptr<int> alive = _alive;
    // Both buttons are hidden while loading, so no second choice can be clicked meanwhile.
    for (Platform::Ref<Platform::Button>* button : {&_btnPullBuild, &_btnRemoteBuild})
    {
        if (Platform::Button* found = button->Get())
        {
            found->gameObject().SetActive(false);
        }
    }
    std::exception_ptr failure;
    try
    {
        // The list is a by-value parameter held in the coroutine's frame, and the loop uses no
        // member, so it can run on even if the screen is destroyed during a wait.
        for (const std::string& url : catalogUrls)
        {
            Platform::Task<std::shared_ptr<const Platform::Content::ContentCatalog>> load =
                Engine::GameSceneManager::LoadCatalog(url);
            const std::shared_ptr<const Platform::Content::ContentCatalog> catalog = co_await load;
            for (const std::string& key : catalog->Keys())
            {
                Engine::AssetManager::Instance().AddDownloadKey(Platform::Content::ContentKey(key));
            }
        }
    }
    catch (...)
    {
        // Keys registered from earlier catalogs stay registered; only the remaining catalogs are
        // skipped.
        failure = std::current_exception();
    }
    if (failure)
    {
        Core::DebugPrint::LogError(Tools::Utils::DescribeFailure(failure));
        // The notice is not awaited, so the continuation does not depend on the player closing it.
        Tools::AnnouncementPopup::Open(Engine::Data::LocalizationManager::Instance().Get(NetworkErrorKey))
            .Forget();
    }
    if (alive.expired())
    {
        co_return;
    }
    gameObject().SetActive(false);
    // Called through a copy, so the function stays intact if it replaces the stored continuation
    // or destroys this screen.
    std::function<void()> finished = _onDownloadFinished;
    if (finished)
    {
        finished();
    }
}

} // namespace Vantrel::UI
