#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/anim/Animator.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

#include <memory>

namespace Vantrel::UI::Tutorial
{

// A short announcement of the dead zone in the in-game control course: each opening plays "Open", waits the
// announcement's duration of game time and plays "Close"; opening again restarts it from "Open". The screen
// stays open; "Close" only animates it away.
class InGameTutorialDeadZoneAnnounceUI final : public Platform::Cloneable<InGameTutorialDeadZoneAnnounceUI>,
                                               public Core::IBaseUI
{
public:
    static constexpr const char* kOpenState = "Open";
    static constexpr const char* kCloseState = "Close";

    InGameTutorialDeadZoneAnnounceUI() = default;
    InGameTutorialDeadZoneAnnounceUI(const InGameTutorialDeadZoneAnnounceUI& other);
    ~InGameTutorialDeadZoneAnnounceUI() override;

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    void OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject) override;
    Platform::Task<void> OnOpen() override;

    // Runs one announcement to its "Close".
    Platform::Task<void> Announce(Platform::CancellationToken token);
    // Stops a running announcement.
    void Close();
    float AnnounceDuration() const { return _announceDuration; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    float _announceDuration = 3.0f;
    VANTREL_FIELD(InGameTutorialDeadZoneAnnounceUI, _announceDuration);
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(InGameTutorialDeadZoneAnnounceUI, _animator);
    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD(InGameTutorialDeadZoneAnnounceUI, _layerType);

    std::unique_ptr<Platform::CancellationTokenSource> _cts;
};

} // namespace Vantrel::UI::Tutorial
