#pragma once

#include "platform/anim/AnimatorController.h"

#include <cstdint>
#include <string>

namespace Vantrel::Platform::Content
{

// How a content system finds its built-in catalog, where it caches remote files and how it fetches them.
struct ContentSettings
{
    // The catalog of the content shipped with the program, relative to the runtime path (or absolute).
    std::string BuiltInCatalog = "Android/catalog_vantrel.json";
    // The content shipped with the program; empty: Application::ContentPath().
    std::string RuntimePath;
    // The cache of downloaded files; empty: "<persistent data path>/ContentCache".
    std::string CacheFolder;

    // Transfers. A connection must be made within ConnectTimeoutSeconds; a transfer slower than
    // LowSpeedLimitBytes per second for LowSpeedTimeSeconds is given up; TotalTimeoutSeconds bounds a whole
    // transfer (0 or less: HttpTransferOptions::DefaultTotalTimeout), so a server trickling bytes cannot
    // hold one for ever.
    long ConnectTimeoutSeconds = 10;
    long LowSpeedLimitBytes = 1;
    long LowSpeedTimeSeconds = 20;
    long TotalTimeoutSeconds = 600;
    // A file is fetched at most this many times when a transfer fails for a reason that may pass (a dropped
    // connection, a time-out, a server error, a copy that is cut short or altered); the wait before the next
    // try starts at RetryDelaySeconds and doubles each time. Missing files (4xx answers) are not retried.
    int MaxDownloadAttempts = 3;
    float RetryDelaySeconds = 0.5f;
    // Upper bound of a file whose catalog gives no size, and of a remote catalog.
    std::int64_t MaxUnsizedFileBytes = 512ll * 1024 * 1024;
    // Threads for transfers, file reads and asset decoding.
    int WorkerThreads = 3;

    // The state behaviours that animator controllers loaded by address may name, with their settings (none:
    // a controller that names one fails to load). Called on the worker threads while a controller decodes.
    AnimatorController::BehaviourSettingsResolver ControllerBehaviours;
};

} // namespace Vantrel::Platform::Content
