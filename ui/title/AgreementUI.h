#pragma once

#include "platform/anim/Animator.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEvent.h"
#include "ui/title/IAgreementServices.h"

#include <functional>
#include <memory>

namespace Vantrel::UI
{

// The terms-of-service and privacy popup of the title layout. Agree uploads an acceptance record
// (AgreementRecord) to the cloud storage; only when that upload succeeds is the acceptance remembered on the
// device (the preference "AgreePolicyAndService") and the stored callback run. Any failure, a cancelled
// upload included, shows the notice "failed_to_upload_agreement", writes nothing and runs no callback. Hiding
// the popup drops its callback; showing it plays "OpenUI".
class AgreementUI final : public Platform::Cloneable<AgreementUI>
{
public:
    static constexpr const char* kLogTag = "AgreementUI";
    static constexpr const char* PreferenceKey = "AgreePolicyAndService";
    static constexpr const char* FailedNoticeKey = "failed_to_upload_agreement";
    static constexpr const char* OpenState = "OpenUI";

    AgreementUI();
    AgreementUI(const AgreementUI& other);
    ~AgreementUI() override;

    void OnOpen();
    void OnOpen(std::function<void()> onCloseCallback);
    void SetOnCloseCallback(std::function<void()> callback) { _onCloseCallback = std::move(callback); }
    bool HasOnCloseCallback() const { return static_cast<bool>(_onCloseCallback); }

    // The agree button: starts the agreement without waiting (AgreeTask is its task).
    void OnClickClose();
    Platform::Task<void> OnClickCloseAsync();
    const Platform::Task<void>& AgreeTask() const { return _agreeing; }
    Platform::Task<void> UploadAgreement();

    // The services the upload goes through (the running game's by default).
    void SetServices(std::shared_ptr<IAgreementServices> services) { _services = std::move(services); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Hide();

    std::function<void()> _onCloseCallback;
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(AgreementUI, _animator);
    Platform::Ref<Platform::Button> _btnAgree;
    VANTREL_FIELD(AgreementUI, _btnAgree);
    std::shared_ptr<IAgreementServices> _services;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    Platform::UIEvent<>::ListenerId _agreeListener{};
    bool _listening = false;
    Platform::Task<void> _agreeing;
};

} // namespace Vantrel::UI
