/*
 * Loads two sets of Google sign-in settings in the background and passes the development set to
 * the sign-in manager. Awake starts LoadConfigs, which awaits LoadConfig for each named address in
 * turn and hands both results to SetConfigs. Until that happens, or if a load fails, the settings
 * already held stay in use, so SignIn and LinkCredential can be called at any time.
 */
#include "ui/title/GoogleSigninHandler.h"

#include "backend/auth/AuthManager.h"
#include "framework/debug/DebugPrint.h"
#include "platform/content/ContentBytes.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentSystem.h"

#include <exception>
#include <string_view>

namespace Vantrel::UI
{

// The parsed settings are shared with the source, which is harmless as they are const. The
// liveness token and the loading task are left out, so each copy tracks its own lifetime.
GoogleSigninHandler::GoogleSigninHandler(const GoogleSigninHandler& other)
    : Cloneable(other), _devConfigAddress(other._devConfigAddress),
      _prodConfigAddress(other._prodConfigAddress), _devConfig(other._devConfig),
      _prodConfig(other._prodConfig)
{
}

void GoogleSigninHandler::Awake()
{
    // Without a content system (a layout shown on its own) the settings stay as they are.
    if (Platform::Content::ContentSystem::Current() != nullptr &&
        (!_devConfigAddress.empty() || !_prodConfigAddress.empty()))
    {
        _loading = LoadConfigs();
    }
}

Platform::Task<void> GoogleSigninHandler::LoadConfigs()
{
    // The handler can be destroyed while a load is awaited. The weak token lives in the
    // coroutine's frame and is tested after each wait, before any member is touched again.
    const std::weak_ptr<int> alive = _alive;
    std::shared_ptr<const Engine::GoogleConfig> dev;
    std::shared_ptr<const Engine::GoogleConfig> prod;
    if (!_devConfigAddress.empty())
    {
        Platform::Task<std::shared_ptr<const Engine::GoogleConfig>> load = LoadConfig(_devConfigAddress);
        dev = co_await load;
    }
    if (alive.expired())
    {
        co_return;
    }
    if (!_prodConfigAddress.empty())
    {
        Platform::Task<std::shared_ptr<const Engine::GoogleConfig>> load = LoadConfig(_prodConfigAddress);
        prod = co_await load;
    }
    if (!alive.expired())
    {
        SetConfigs(std::move(dev), std::move(prod));
    }
}

// Static, with the address taken by value, so the load depends on no handler and stays valid if
// the handler goes away during the wait.
Platform::Task<std::shared_ptr<const Engine::GoogleConfig>>
GoogleSigninHandler::LoadConfig(std::string address)
{
    Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current();
    if (content == nullptr)
    {
        co_return nullptr;
    }
    auto handle =
        content->LoadAssetAsync<Platform::Content::ContentBytes>(Platform::Content::ContentKey(address));
    std::shared_ptr<const Engine::GoogleConfig> config;
    // Failures become text here instead of leaving the coroutine, so the handle is released on
    // success and failure alike and the caller simply gets null.
    std::string failure;
    try
    {
        Platform::Task<std::shared_ptr<Platform::Content::ContentBytes>> load = handle.GetTask();
        const std::shared_ptr<Platform::Content::ContentBytes> bytes = co_await load;
        if (bytes == nullptr)
        {
            throw std::runtime_error("nothing was loaded");
        }
        const std::span<const std::uint8_t> span = bytes->Span();
        // Parsed before the handle is released, while the loaded bytes are still held.
        config = Engine::GoogleConfig::Parse(
            std::string_view(reinterpret_cast<const char*>(span.data()), span.size()));
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    handle.Release();
    // Also covers a parse that returns null without throwing; the logged reason is then empty.
    if (!config)
    {
        Core::DebugPrint::LogError("GoogleSigninHandler",
                                   "The Google settings \"" + address + "\" did not load: " + failure);
    }
    co_return config;
}

void GoogleSigninHandler::SignIn(Engine::AuthManager* auth)
{
    if (auth != nullptr)
    {
        // The pointer can be dereferenced unchecked: it starts as an empty configuration and
        // SetConfigs never stores null. The flag tells signing in (false) from linking (true).
        auth->GoogleSignIn(*_devConfig, false);
    }
}

void GoogleSigninHandler::LinkCredential(Engine::AuthManager* auth)
{
    if (auth != nullptr)
    {
        auth->GoogleSignIn(*_devConfig, true);
    }
}

void GoogleSigninHandler::SetConfigs(std::shared_ptr<const Engine::GoogleConfig> devConfig,
                                     std::shared_ptr<const Engine::GoogleConfig> prodConfig)
{
    // Null means "keep what is there", so one failed load does not disturb the other setting or
    // erase an earlier one.
    if (devConfig)
    {
        _devConfig = std::move(devConfig);
    }
    if (prodConfig)
    {
        _prodConfig = std::move(prodConfig);
    }
}

} // namespace Vantrel::UI
