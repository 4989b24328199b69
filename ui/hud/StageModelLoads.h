#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/content/ContentHandle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI
{

// The models a camera stage loads under its points: each load is kept until the stage goes, and one
// cancellation source ends every wait still running then.
class StageModelLoads
{
public:
    StageModelLoads();

    Platform::CancellationToken Token() const { return _work->Token(); }

    // Instantiates the content at `address` under `point` at its local origin; the model, or null when the
    // wait was cancelled or the load failed (logged under `logTag`, naming `what`). After a cancellation the
    // stage may be gone: callers check their own reference before touching it.
    Platform::Task<Platform::GameObject*> Instantiate(Platform::GameObject& point, std::string address,
                                                      const char* logTag, std::string what);

    // Cancels the waits and releases every model loaded.
    void Close();

private:
    std::vector<Platform::Content::ContentHandle<Platform::Ref<Platform::GameObject>>> _loads;
    std::unique_ptr<Platform::CancellationTokenSource> _work;
};

} // namespace Vantrel::UI
