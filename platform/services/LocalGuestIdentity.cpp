/*
 * Keeps one guest account in a JSON file and answers identity requests from it. The data lives in
 * a State shared with the pool jobs, so a job still running when the service is destroyed has
 * valid data to work on. Requests that return a task run through State::OnPool, which turns a
 * thrown exception into a failed task, while CurrentUser and SignOut work on the calling thread.
 * Changes are made and saved under the mutex, and the token event is posted to the scheduler once
 * the mutex is released.
 */
#include "platform/services/LocalGuestIdentity.h"

#include "platform/async/AsyncScheduler.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/services/IdentityException.h"
#include "platform/services/SecureRandom.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <mutex>

namespace Vantrel::Platform::Services
{

namespace
{

// Load compares kept ids with this length, so changing it makes existing guests unreadable and the
// next sign-in draws a new account.
constexpr std::size_t kUserIdLength = 28;
constexpr std::size_t kTokenRandomLength = 32;

bool IsBase62(std::string_view text)
{
    // Empty text passes, so callers check the length as well.
    return text.find_first_not_of(SecureRandom::Base62) == std::string_view::npos;
}

} // namespace

// The mutex guards userId, signedIn and token, and also the file, since Save runs under it. The
// folder and the scheduler are set in the constructor and then read without the lock.
struct LocalGuestIdentity::State
{
    std::filesystem::path folder;
    // Not owned: it must outlive this state and the jobs that use it.
    AsyncScheduler* scheduler = nullptr;
    mutable std::mutex mutex;
    std::string userId; // kept even while signed out
    bool signedIn = false;
    std::string token;    // the token held; empty: none made yet
    Event<> tokenChanged; // main thread only

    std::filesystem::path File() const { return folder / FileName; }

    void Load()
    {
        std::ifstream in(File(), std::ios::binary);
        if (!in)
        {
            return;
        }
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // With exceptions turned off, broken JSON gives a discarded value, which is not an object
        // and so ends the load below.
        const auto document = nlohmann::json::parse(text, nullptr, false);
        if (!document.is_object())
        {
            return;
        }
        const auto id = document.find("userId");
        const auto in_ = document.find("signedIn");
        if (id == document.end() || !id->is_string() || in_ == document.end() || !in_->is_boolean())
        {
            return;
        }
        const auto kept = id->get<std::string>();
        if (kept.size() != kUserIdLength || !IsBase62(kept))
        {
            return;
        }
        // Both fields are set only after the whole document has passed, so a damaged file leaves
        // the defaults: no id and nobody signed in. The file itself stays until the next Save
        // replaces it.
        userId = kept;
        signedIn = in_->get<bool>();
    }

    // Under the lock.
    void Save() const
    {
        std::error_code error;
        // A failure here is reported by the write below, which cannot open its file without the
        // folder.
        std::filesystem::create_directories(folder, error);
        const auto temporary = folder / (std::string(FileName) + ".tmp");
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << nlohmann::json{{"userId", userId}, {"signedIn", signedIn}}.dump() << '\n';
            if (!out.good())
            {
                throw IdentityException(IdentityErrorCode::StorageFailed,
                                        "the guest identity could not be written to " + File().string());
            }
        }
        // The side file is closed by now, and the rename swaps it in whole, so a later Load does
        // not find a partly written document under the real name.
        std::filesystem::rename(temporary, File(), error);
        if (error)
        {
            throw IdentityException(IdentityErrorCode::StorageFailed,
                                    "the guest identity could not be kept in " + File().string());
        }
    }

    // The caller must hold the mutex, as the id is read here.
    IdentityUser UserLocked() const { return IdentityUser{userId, "", "Guest", true}; }

    static void RaiseTokenChanged(const std::shared_ptr<State>& state)
    {
        // A weak pointer keeps a queued event from prolonging the state's life; if the service is
        // gone by the time the event runs, nothing is raised.
        std::weak_ptr<State> weak = state;
        state->scheduler->Post(
            [weak]
            {
                if (auto alive = weak.lock())
                {
                    alive->tokenChanged.Invoke();
                }
            });
    }

    // Runs `work` on the pool and completes the task with its result there.
    template <class T, class Work> static Task<T> OnPool(const std::shared_ptr<State>& state, Work work)
    {
        TaskCompletionSource<T> source;
        Task<T> task = source.GetTask();
        state->scheduler->RunOnPool(
            [state, source, work = std::move(work)]() mutable
            {
                try
                {
                    source.TrySetResult(work(*state));
                }
                catch (...)
                {
                    source.TrySetException(std::current_exception());
                }
            });
        return task;
    }
};

LocalGuestIdentity::LocalGuestIdentity(std::filesystem::path folder) : _state(std::make_shared<State>())
{
    _state->folder = std::move(folder);
    _state->scheduler = &AsyncScheduler::Current();
    // No lock is needed, as no other thread can know the state yet.
    _state->Load();
}

LocalGuestIdentity::~LocalGuestIdentity() = default;

std::optional<IdentityUser> LocalGuestIdentity::CurrentUser() const
{
    std::lock_guard lock(_state->mutex);
    if (!_state->signedIn)
    {
        return std::nullopt;
    }
    return _state->UserLocked();
}

Task<IdentityUser> LocalGuestIdentity::SignInAnonymously()
{
    return State::OnPool<IdentityUser>(_state,
                                       [weakSelf = std::weak_ptr<State>(_state)](State& state)
                                       {
                                           IdentityUser user;
                                           {
                                               std::lock_guard lock(state.mutex);
                                               // An id is drawn once only. After a sign-out the old
                                               // one is still here, so signing in again returns the
                                               // same account.
                                               if (state.userId.empty())
                                               {
                                                   state.userId = SecureRandom::Text(kUserIdLength);
                                               }
                                               state.signedIn = true;
                                               // The token is dropped even if the guest was already
                                               // signed in, so the next GetIdToken makes a new one.
                                               state.token.clear();
                                               state.Save();
                                               user = state.UserLocked();
                                           }
                                           // The lock is already released, so a handler that calls
                                           // back into the service does not wait on this job. The
                                           // work receives a plain reference, and the weak pointer
                                           // recovers the shared one that RaiseTokenChanged needs.
                                           if (auto self = weakSelf.lock())
                                           {
                                               State::RaiseTokenChanged(self);
                                           }
                                           return user;
                                       });
}

Task<IdentityUser> LocalGuestIdentity::SignInWithCredential(IdentityCredential credential)
{
    return State::OnPool<IdentityUser>(_state,
                                       [provider = std::move(credential.ProviderId)](State&) -> IdentityUser
                                       {
                                           throw IdentityException(
                                               IdentityErrorCode::ProviderUnavailable,
                                               "signing in with " +
                                                   (provider.empty() ? std::string("a provider") : provider) +
                                                   " is not available on this platform");
                                       });
}

Task<IdentityUser> LocalGuestIdentity::LinkWithCredential(IdentityCredential credential)
{
    return State::OnPool<IdentityUser>(
        _state,
        [provider = std::move(credential.ProviderId)](State& state) -> IdentityUser
        {
            {
                // The sign-in check comes first, so a caller without a user gets NoCurrentUser,
                // whatever the provider.
                std::lock_guard lock(state.mutex);
                if (!state.signedIn)
                {
                    throw IdentityException(IdentityErrorCode::NoCurrentUser,
                                            "no user is signed in to link to");
                }
            }
            throw IdentityException(IdentityErrorCode::ProviderUnavailable,
                                    "linking " + (provider.empty() ? std::string("a provider") : provider) +
                                        " is not available on this platform");
        });
}

Task<std::string> LocalGuestIdentity::GetIdToken(bool forceRefresh)
{
    return State::OnPool<std::string>(
        _state,
        [forceRefresh, weakSelf = std::weak_ptr<State>(_state)](State& state)
        {
            std::string token;
            bool made = false;
            {
                std::lock_guard lock(state.mutex);
                if (!state.signedIn)
                {
                    throw IdentityException(IdentityErrorCode::NoCurrentUser, "no user is signed in");
                }
                // The held token is reused until a forced refresh, a sign-in or a sign-out. It is
                // not saved, so a relaunch starts without one.
                if (forceRefresh || state.token.empty())
                {
                    // The parts add up to 67 characters: 6 for "guest.", 28 for the id, 1 for the
                    // dot and 32 random ones.
                    state.token = "guest." + state.userId + "." + SecureRandom::Text(kTokenRandomLength);
                    made = true;
                }
                token = state.token;
            }
            // Reusing a token raises nothing. A TokenChanged handler may therefore ask for the
            // token without forcing, whereas a forced refresh from the handler would raise the
            // event again each time.
            if (made)
            {
                if (auto self = weakSelf.lock())
                {
                    State::RaiseTokenChanged(self);
                }
            }
            return token;
        });
}

// The file is written on the calling thread, so a StorageFailed exception reaches the caller
// directly and not through a task. Signing out twice does nothing the second time.
void LocalGuestIdentity::SignOut()
{
    {
        std::lock_guard lock(_state->mutex);
        if (!_state->signedIn)
        {
            return;
        }
        _state->signedIn = false;
        // The user id is left in place and saved with signedIn false.
        _state->token.clear();
        _state->Save();
    }
    State::RaiseTokenChanged(_state);
}

// The reference points into the state, so it must not be used after the service is destroyed.
Event<>& LocalGuestIdentity::TokenChanged()
{
    return _state->tokenChanged;
}

bool LocalGuestIdentity::IsGuestToken(std::string_view token, std::string_view userId)
{
    // The closing dot is part of the prefix, so the random part starts right after it.
    const std::string prefix = "guest." + std::string(userId) + ".";
    if (userId.size() != kUserIdLength || token.substr(0, prefix.size()) != prefix)
    {
        return false;
    }
    const auto random = token.substr(prefix.size());
    // Only the form is compared, not the token currently held, so an older token of the same user
    // passes too.
    return random.size() == kTokenRandomLength && IsBase62(random);
}

} // namespace Vantrel::Platform::Services
