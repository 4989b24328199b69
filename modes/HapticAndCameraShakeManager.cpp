/*
 * Plays the phone vibration and camera shake that belong to a match event. LoadData or SetData
 * supplies the table and then prepares the feedback components on the manager's own object;
 * Execute looks the event up and hands its two halves to the haptics service and the camera shake.
 * Until a table is set, Execute only logs an error. Awake publishes the manager as the shared
 * instance, and destruction withdraws it.
 */
#include "modes/HapticAndCameraShakeManager.h"

#include "platform/content/ContentKey.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/services/IHaptics.h"
#include "platform/services/SilentHaptics.h"
#include "platform/toolkit/CameraShakeFeedback.h"
#include "platform/toolkit/Feedback.h"
#include "platform/toolkit/FeedbackPlayer.h"

#include <exception>
#include <string>

namespace Vantrel::Engine
{

using Platform::Debug;

// Starts with the silent service, so Execute can call _haptics before SetHaptics has supplied a
// real one.
HapticAndCameraShakeManager::HapticAndCameraShakeManager()
    : _haptics(std::make_shared<Platform::Services::SilentHaptics>())
{
}

// The copy shares the table and the haptics service but not the feedback components, which
// PrepareFeedback looks up on the copy's own object.
HapticAndCameraShakeManager::HapticAndCameraShakeManager(const HapticAndCameraShakeManager& other)
    : PersistentSingleton(other), IHapticAndCameraShakeManager(other),
      _hapticAndCameraShakeData(other._hapticAndCameraShakeData), _haptics(other._haptics)
{
}

HapticAndCameraShakeManager::~HapticAndCameraShakeManager()
{
    // Withdraws only its own registration, so a manager that has since taken over the instance
    // stays published.
    if (IHapticAndCameraShakeManager::Instance() == this)
    {
        IHapticAndCameraShakeManager::SetInstance(nullptr);
    }
}

void HapticAndCameraShakeManager::Awake()
{
    IHapticAndCameraShakeManager::SetInstance(this);
}

void HapticAndCameraShakeManager::OnDestroy()
{
    if (IHapticAndCameraShakeManager::Instance() == this)
    {
        IHapticAndCameraShakeManager::SetInstance(nullptr);
    }
}

void HapticAndCameraShakeManager::SetHaptics(std::shared_ptr<Platform::Services::IHaptics> haptics)
{
    // Null selects the silent service, which keeps _haptics non-null; ExecuteHaptic relies on that
    // and does not check.
    _haptics =
        haptics != nullptr ? std::move(haptics) : std::make_shared<Platform::Services::SilentHaptics>();
}

bool HapticAndCameraShakeManager::LoadData()
{
    using namespace Platform::Content;
    bool loaded = false;
    try
    {
        auto handle = ContentSystem::Require().LoadAssetAsync<HapticAndCameraShakeData>(
            ContentKey(HapticAndCameraShakeData::kAddress));
        // Blocks the caller until the load has finished, so the result can be read right below.
        handle.WaitForCompletion();
        if (handle.Succeeded() && handle.Result() != nullptr)
        {
            _hapticAndCameraShakeData = handle.Result();
            loaded = true;
        }
        else
        {
            Debug::LogError(std::string("Failed to load ") + HapticAndCameraShakeData::kAddress);
        }
    }
    catch (const std::exception& e)
    {
        Debug::LogError(std::string("Failed to load ") + HapticAndCameraShakeData::kAddress + ": " +
                        e.what());
    }
    // Runs after a failed load too. In that case the earlier table, if there was one, stays in use
    // and only the return value tells of the failure.
    PrepareFeedback();
    return loaded;
}

void HapticAndCameraShakeManager::SetData(std::shared_ptr<const HapticAndCameraShakeData> data)
{
    _hapticAndCameraShakeData = std::move(data);
    PrepareFeedback();
}

// Can be called repeatedly: a component already held is kept, one found on the object is reused,
// and a new one is added only as a last resort.
void HapticAndCameraShakeManager::PrepareFeedback()
{
    Platform::GameObject& object = gameObject();
    if (_player.Get() == nullptr)
    {
        Platform::FeedbackPlayer* player = object.GetComponent<Platform::FeedbackPlayer>();
        _player = player != nullptr ? player : &object.AddComponent<Platform::FeedbackPlayer>();
    }
    if (_cameraShake.Get() == nullptr)
    {
        if (auto* shake = object.GetComponent<Platform::CameraShakeFeedback>())
        {
            _cameraShake = shake;
        }
        else if (_player->GetComponentInChildren<Platform::Feedback>(true) == nullptr)
        {
            // Added only when the player has no feedback of its own. If it has others but the
            // object has no camera shake, _cameraShake stays null and ExecuteCameraShake does
            // nothing.
            _cameraShake = &object.AddComponent<Platform::CameraShakeFeedback>();
        }
    }
}

void HapticAndCameraShakeManager::Execute(TriggerEvent triggerEvent)
{
    const HapticAndCameraShakeData::Info* info =
        _hapticAndCameraShakeData != nullptr ? _hapticAndCameraShakeData->Data().Find(triggerEvent) : nullptr;
    // Covers both a table that was never set and an event the table has no entry for.
    if (info == nullptr)
    {
        Debug::LogError("Invalid TriggerEvent : " +
                        std::string(HapticAndCameraShakeData::NameOf(triggerEvent)));
        return;
    }
    // Each half is judged by its own amplitude, so one can be skipped while the other plays.
    ExecuteHaptic(info->Haptic);
    ExecuteCameraShake(info->CameraShake);
}

void HapticAndCameraShakeManager::ExecuteHaptic(const Haptic& haptic)
{
    if (!IsExecuteAble(haptic.Amplitude))
    {
        return;
    }
    // A duration of 0 plays a single emphasis; 0.2, for example, plays a constant vibration for
    // 0.2 seconds.
    if (haptic.Duration == 0.0f)
    {
        _haptics->PlayEmphasis(haptic.Amplitude, haptic.Frequency);
    }
    else
    {
        _haptics->PlayConstant(haptic.Amplitude, haptic.Frequency, haptic.Duration);
    }
    // Set on every play, so that a looping event does not leave its setting behind for the next
    // one.
    _haptics->SetLooping(haptic.Loop);
}

void HapticAndCameraShakeManager::ExecuteCameraShake(const CameraShake& shake)
{
    if (!IsExecuteAble(shake.Amplitude) || _cameraShake.Get() == nullptr || _player.Get() == nullptr)
    {
        return;
    }
    // The one shake component serves all events, so its values have to be replaced before Play.
    _cameraShake->SetProperties(shake.Duration, shake.Amplitude, shake.Frequency, {0.0f, 0.0f, 0.0f});
    _player->Play(_player->transform().Position(), 1.0f);
}

} // namespace Vantrel::Engine
