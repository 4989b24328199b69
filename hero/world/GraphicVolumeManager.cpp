/*
 * Applies the post-processing profile and anti-aliasing mode that belong to a quality level. Start
 * and the quality event both end in OnGameQualityChanged, which uses the level as an index into
 * two parallel lists. SetProfiles stores the lists without applying them, so a call after Start
 * shows at the next quality change.
 */
#include "hero/world/GraphicVolumeManager.h"

#include "platform/engine/Debug.h"
#include "platform/render/CameraRenderData.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Volume.h"
#include "platform/toolkit/EventBus.h"

#include <cstddef>

namespace Vantrel::Engine
{

// The profiles are shared pointers, so a copy refers to the same profile objects; its event
// registration waits for its own OnEnable.
GraphicVolumeManager::GraphicVolumeManager(const GraphicVolumeManager& other)
    : Cloneable(other), Platform::EventListener<GraphicVolumeManagerEvent>(), _volume(other._volume),
      _cameraData(other._cameraData), _profiles(other._profiles), _modes(other._modes)
{
}

GraphicVolumeManager::~GraphicVolumeManager()
{
    Platform::EventBus::Unregister<GraphicVolumeManagerEvent>(*this);
}

void GraphicVolumeManager::SetProfiles(std::vector<std::shared_ptr<Platform::VolumeProfile>> profiles,
                                       std::vector<Platform::AntialiasingMode> modes)
{
    // OnGameQualityChanged checks its index against the profiles alone, so a shorter mode list
    // would be read out of range. With four profiles and two modes, levels 2 and 3 get None.
    if (modes.size() < profiles.size())
    {
        Platform::Debug::LogError(
            "GraphicVolumeManager: fewer anti-aliasing modes than profiles; the missing "
            "ones are None");
        modes.resize(profiles.size(), Platform::AntialiasingMode::None);
    }
    _profiles = std::move(profiles);
    _modes = std::move(modes);
}

void GraphicVolumeManager::OnEnable()
{
    Platform::EventBus::Register<GraphicVolumeManagerEvent>(*this);
}

void GraphicVolumeManager::OnDisable()
{
    Platform::EventBus::Unregister<GraphicVolumeManagerEvent>(*this);
}

void GraphicVolumeManager::Start()
{
    // Events raised before this component was enabled did not reach it, so the current level is
    // read directly.
    OnGameQualityChanged(Platform::QualitySettings::GetQualityLevel());
}

void GraphicVolumeManager::OnEvent(const GraphicVolumeManagerEvent& e)
{
    OnGameQualityChanged(e.Level);
}

void GraphicVolumeManager::OnGameQualityChanged(int level)
{
    if (_profiles.empty())
    {
        return;
    }
    // With three profiles, level 5 and level -1 both fall back to index 0.
    const std::size_t index = level >= 0 && static_cast<std::size_t>(level) < _profiles.size()
                                  ? static_cast<std::size_t>(level)
                                  : 0;
    if (_volume != nullptr)
    {
        _volume->SetProfile(_profiles[index]);
    }
    if (_cameraData != nullptr)
    {
        _cameraData->SetAntialiasing(_modes[index]);
    }
}

} // namespace Vantrel::Engine
