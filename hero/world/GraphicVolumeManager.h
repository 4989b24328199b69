#pragma once

#include "platform/engine/FieldDeclaration.h"
#include "platform/render/Volume.h"

#include "hero/world/GraphicVolumeManagerEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/render/AntialiasingMode.h"
#include "platform/render/VolumeProfile.h"
#include "platform/toolkit/EventListener.h"

#include <memory>
#include <vector>

namespace Vantrel::Platform
{
class CameraRenderData;
class Volume;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

// Picks the scene's post-processing profile and the camera's anti-aliasing mode for the graphics quality
// level: at start and whenever the quality option changes (listening only while enabled).
class GraphicVolumeManager : public Platform::Cloneable<GraphicVolumeManager, Platform::Behaviour>,
                             public Platform::EventListener<GraphicVolumeManagerEvent>
{
public:
    GraphicVolumeManager() = default;
    GraphicVolumeManager(const GraphicVolumeManager& other);
    ~GraphicVolumeManager() override;

    void SetVolume(Platform::Volume* volume) { _volume = volume; }
    VANTREL_SETTER_FIELD(GraphicVolumeManager, "volume", SetVolume);
    void SetCameraData(Platform::CameraRenderData* cameraData) { _cameraData = cameraData; }
    // One profile and one mode per quality level (index = level); the modes at least as many as the profiles.
    void SetProfiles(std::vector<std::shared_ptr<Platform::VolumeProfile>> profiles,
                     std::vector<Platform::AntialiasingMode> modes);

    // Profile and mode of the level, or of index 0 for a level without a profile.
    void OnGameQualityChanged(int level);
    void OnEvent(const GraphicVolumeManagerEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Platform::Volume* _volume = nullptr;
    Platform::CameraRenderData* _cameraData = nullptr;
    std::vector<std::shared_ptr<Platform::VolumeProfile>> _profiles;
    std::vector<Platform::AntialiasingMode> _modes;
};

} // namespace Vantrel::Engine
