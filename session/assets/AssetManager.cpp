/*
 * Ties the asset component to the engine's life cycle and leaves the work to its three parts.
 * Construction installs the effect lookup, Awake hooks address translation into the content
 * system, Start may launch the download, and quitting clears the fallback fonts. Awake and Start
 * do their work only on the instance that is Current().
 */
#include "session/assets/AssetManager.h"

#include "platform/async/Routines.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace Vantrel::Engine
{

using Platform::Content::ContentSystem;

AssetManager::AssetManager()
    : _download(*this, onDownloadProgressUpdated, onDownloadFinished, onDownloadFailed), _instances(*this),
      _effects(*this, _instances)
{
    // Current() is asked at each lookup, so the lambda holds no pointer to this particular
    // instance.
    IEffectAssets::SetLookup([]() -> IEffectAssets* { return AssetManager::Current(); });
}

void AssetManager::Awake()
{
    if (Current() != this)
    {
        return; // a duplicate: it destroys itself
    }
    transform().SetPosition(Platform::Vector3(1000.0f, 1000.0f, 1000.0f));
    if (ContentSystem* content = ContentSystem::Current())
    {
        // The transform can outlive this component. Through the Ref a destroyed manager yields the
        // untranslated id instead of a call on a dangling pointer.
        Platform::Ref<AssetManager> self(this);
        content->SetInternalIdTransform(
            [self](const Platform::Content::ResourceLocation& location)
            {
                if (const AssetManager* manager = self.Get())
                {
                    return manager->OnInternalIdTransformFunc(location);
                }
                return location.InternalId();
            });
    }
    else
    {
        Platform::Debug::LogError("AssetManager: no content system exists");
    }
}

void AssetManager::Start()
{
    if (Current() != this)
    {
        return;
    }
    // Only scenes other than the title scene start the download from here.
    if (Platform::SceneManager::GetActiveScene().Name() != kTitleSceneName)
    {
        Platform::StartRoutine(*this, DownloadAssetBundle());
    }
}

void AssetManager::OnApplicationQuit()
{
    _effects.ClearFallbackFonts();
}

void AssetManager::LoadEffect(const Engine::Data::EffectData* effectData, std::function<void()> callback)
{
    // The task is not kept, so the caller gets nothing to wait on.
    _effects.LoadEffectAsync(effectData, std::move(callback)).Forget();
}

} // namespace Vantrel::Engine
