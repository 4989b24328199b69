#pragma once

#include "match/core/modes/IHapticAndCameraShakeManager.h"
#include "modes/HapticAndCameraShakeData.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/PersistentSingleton.h"

#include <memory>

namespace Vantrel::Platform
{
class CameraShakeFeedback;
class FeedbackPlayer;
} // namespace Vantrel::Platform

namespace Vantrel::Platform::Services
{
class IHaptics;
}

namespace Vantrel::Engine
{

// Plays, for a moment of the match, the vibration and the camera shake the content asset
// "HapticAndCameraShakeData" sets for it. A process-wide single instance; it registers itself as the
// match's haptic player while it lives. Without haptics handed to it, vibrations go nowhere (the desktop
// and the dedicated server have no motor).
class HapticAndCameraShakeManager final : public Platform::PersistentSingleton<HapticAndCameraShakeManager>,
                                          public IHapticAndCameraShakeManager
{
public:
    using TriggerEvent = HapticAndCameraShakeData::TriggerEvent;
    using Haptic = HapticAndCameraShakeData::Haptic;
    using CameraShake = HapticAndCameraShakeData::CameraShake;

    // The process's instance (made on first use); the match reaches it through its interface's Instance.
    using Platform::PersistentSingleton<HapticAndCameraShakeManager>::Instance;

    HapticAndCameraShakeManager();
    HapticAndCameraShakeManager(const HapticAndCameraShakeManager& other);
    ~HapticAndCameraShakeManager() override;

    // Loads the asset (waiting for it) and makes sure the object has a feedback player holding the camera
    // shake; a second call replaces the asset and adds nothing. False, after an error log, when the asset
    // could not be loaded; the previous asset is kept then.
    bool LoadData();
    // Uses an asset given directly (a scene without the content system).
    void SetData(std::shared_ptr<const HapticAndCameraShakeData> data);

    void Execute(TriggerEvent triggerEvent) override;
    void ExecuteHaptic(const Haptic& haptic);
    void ExecuteCameraShake(const CameraShake& shake);
    static bool IsExecuteAble(float value) { return value > 0.0f; }

    const std::shared_ptr<const HapticAndCameraShakeData>& Data() const { return _hapticAndCameraShakeData; }
    void SetHaptics(std::shared_ptr<Platform::Services::IHaptics> haptics);
    Platform::CameraShakeFeedback* CameraShakeFeedback() const { return _cameraShake.Get(); }
    Platform::FeedbackPlayer* FeedbackPlayer() const { return _player.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PrepareFeedback();

    std::shared_ptr<const HapticAndCameraShakeData> _hapticAndCameraShakeData;
    std::shared_ptr<Platform::Services::IHaptics> _haptics;
    Platform::Ref<Platform::CameraShakeFeedback> _cameraShake;
    Platform::Ref<Platform::FeedbackPlayer> _player;
};

} // namespace Vantrel::Engine
