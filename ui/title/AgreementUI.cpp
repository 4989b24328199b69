/*
 * Runs the agreement popup from the button click to the stored acceptance. Awake connects the
 * button, whose click starts OnClickCloseAsync under a loading screen; that awaits
 * UploadAgreement, which waits for the cloud services, builds the record and uploads it from a
 * temporary file. Errors are logged and rethrown on the way up, and OnClickCloseAsync turns them
 * into a notice. The popup may be destroyed while the upload is pending, so the code after the
 * wait checks a lifetime token before using members.
 */
#include "ui/title/AgreementUI.h"

#include "data/localization/LocalizationManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/AnnouncementPopup.h"
#include "framework/tools/UtilsFailure.h"
#include "framework/tools/UtilsText.h"
#include "platform/anim/Animator.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/SecureRandom.h"
#include "platform/ui/Button.h"
#include "ui/CommonLoadingUI.h"
#include "ui/title/AgreementRecord.h"
#include "ui/title/GameAgreementServices.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Vantrel::UI
{

namespace
{
using Core::DebugPrint;

// The record's bytes in a file of their own for the upload, removed again with the holder.
class UploadFile
{
public:
    // The random part of the name keeps uploads that overlap from sharing a file.
    explicit UploadFile(const std::string& content)
        : _path(std::filesystem::temp_directory_path() /
                ("vantrel-agreement-" + Platform::Services::SecureRandom::Text(16) + ".txt"))
    {
        Platform::AtomicFile::Write(_path, content);
    }
    // Uses the overload that reports through an error code: a destructor that throws while an
    // upload failure is unwinding would end the program.
    ~UploadFile()
    {
        std::error_code ignored;
        std::filesystem::remove(_path, ignored);
    }
    // Not copyable, since two holders of one path would both remove the file, the first while the
    // other may still need it.
    UploadFile(const UploadFile&) = delete;
    UploadFile& operator=(const UploadFile&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

void CloseLoading()
{
    CommonLoadingUI::Close();
}
} // namespace

AgreementUI::AgreementUI() : _onCloseCallback([] {}), _services(std::make_shared<GameAgreementServices>()) {}

// A copy shares the services and references but starts with its own empty callback. The members
// not listed take their defaults: a fresh lifetime token, no listener and no running task, so a
// copy never counts as alive through its source.
AgreementUI::AgreementUI(const AgreementUI& other)
    : Cloneable(other), _onCloseCallback([] {}), _animator(other._animator), _btnAgree(other._btnAgree),
      _services(other._services)
{
}

AgreementUI::~AgreementUI() = default;

void AgreementUI::Awake()
{
    if (Platform::Button* agree = _btnAgree.Get())
    {
        _agreeListener = agree->OnClick().AddListener([this] { OnClickClose(); });
        _listening = true;
    }
}

void AgreementUI::OnDestroy()
{
    // The flag tells whether _agreeListener came from AddListener; without it a default id could
    // be passed for removal.
    if (Platform::Button* agree = _btnAgree.Get(); agree != nullptr && _listening)
    {
        agree->OnClick().RemoveListener(_agreeListener);
    }
    _listening = false;
}

void AgreementUI::OnEnable()
{
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->Play(OpenState);
    }
}

void AgreementUI::OnDisable()
{
    _onCloseCallback = nullptr;
}

void AgreementUI::OnOpen()
{
    gameObject().SetActive(true);
}

void AgreementUI::OnOpen(std::function<void()> onCloseCallback)
{
    // The callback is stored before activation, so it is already in place for whatever runs when
    // the popup is enabled.
    _onCloseCallback = std::move(onCloseCallback);
    OnOpen();
}

void AgreementUI::Hide()
{
    gameObject().SetActive(false);
}

void AgreementUI::OnClickClose()
{
    // Keeps the task in a member, so the running agreement can be observed through AgreeTask.
    _agreeing = OnClickCloseAsync();
}

Platform::Task<void> AgreementUI::OnClickCloseAsync()
{
    // The token is owned by the popup and expires with it. The weak copy lives in the coroutine,
    // so it can be tested after the popup is gone.
    const std::weak_ptr<int> alive = _alive;
    CommonLoadingUI::Open();
    std::exception_ptr failure;
    try
    {
        Platform::Task<void> upload = UploadAgreement();
        co_await upload;
        if (!alive.expired())
        {
            Platform::PlayerPrefs::SetString(PreferenceKey, "True");
            Platform::PlayerPrefs::Save();
        }
    }
    catch (...)
    {
        // The exception is held rather than handled here, so that success and failure both pass
        // the lifetime check below before any member is used.
        failure = std::current_exception();
    }
    if (failure)
    {
        // Logging uses no members, so a failure is still recorded when the popup no longer exists.
        DebugPrint::LogError(kLogTag,
                             "Failed to upload agreement: " + Tools::Utils::DescribeFailure(failure));
    }
    if (alive.expired())
    {
        co_return;
    }
    if (failure)
    {
        Tools::AnnouncementPopup::Open(Engine::Data::LocalizationManager::Instance().Get(FailedNoticeKey))
            .Forget();
        // Hiding also discards the callback, so a failed attempt leaves none behind for the next
        // showing.
        Hide();
        CloseLoading();
        co_return;
    }
    CloseLoading();
    // Hiding drops the stored callback: take it first.
    std::function<void()> callback = std::move(_onCloseCallback);
    // A moved-from std::function has an unspecified state; the explicit null makes
    // HasOnCloseCallback report false while the callback runs.
    _onCloseCallback = nullptr;
    if (callback)
    {
        callback();
    }
    // The callback may destroy the popup, so the token is tested again before hiding it.
    if (!alive.expired())
    {
        Hide();
    }
}

Platform::Task<void> AgreementUI::UploadAgreement()
{
    // Taken into the coroutine's own frame: the waits below may outlast the popup, and nothing
    // after this line reads its members.
    const std::shared_ptr<IAgreementServices> services = _services;
    if (!services)
    {
        throw std::logic_error("the agreement has no services to upload through");
    }
    // Yields a frame per check, so the game keeps running while the services start. Leaving the
    // loop does not mean success, hence the separate test that follows.
    while (services->IsCloudInitializing())
    {
        Platform::Task<void> frame = Platform::NextFrame();
        co_await frame;
    }
    if (!services->IsCloudInitialized())
    {
        const std::string message = "Cloud services are not initialized";
        DebugPrint::LogError(kLogTag, message);
        throw std::runtime_error(message);
    }
    const std::optional<std::string> userId = services->SignedInUserId();
    if (!userId)
    {
        DebugPrint::LogError(kLogTag, "User is null");
        throw std::runtime_error("User is null");
    }
    const AgreementRecord record = AgreementRecord::Make(services->AgreementBucketUrl(), *userId,
                                                         Tools::Utils::GetAppVersion(), services->Now());
    try
    {
        const std::unique_ptr<Platform::Services::ICloudStorage> storage = services->CreateStorageClient();
        DebugPrint::Log(kLogTag, "Upload agreement to " + record.ObjectPath);
        // The file has to stay on disk until the upload ends. As a local of the coroutine it
        // survives the wait, and it is removed on success and on failure alike; the task declared
        // after it is destroyed first.
        const UploadFile file(record.Content);
        Platform::Task<void> put = storage->PutFile(record.ObjectPath, file.Path());
        // The inner handlers tell a cancelled upload from a faulted one in the log, then rethrow
        // so that the caller does not store the acceptance.
        try
        {
            co_await put;
        }
        catch (const Platform::OperationCanceledException&)
        {
            // A cancelled upload recorded nothing: it fails the agreement like any other failure.
            DebugPrint::LogError(kLogTag, "Upload agreement task canceled");
            throw;
        }
        catch (const std::exception& e)
        {
            DebugPrint::LogError(kLogTag, std::string("Upload agreement task faulted: ") + e.what());
            throw;
        }
    }
    catch (const std::exception& e)
    {
        DebugPrint::LogError(kLogTag, "Failed to upload agreement to " + record.ObjectPath + ": " + e.what());
        throw;
    }
}

} // namespace Vantrel::UI
