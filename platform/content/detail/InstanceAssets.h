#pragma once

#include "platform/content/detail/OperationState.h"
#include "platform/engine/DataPrefab.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform::Content::Detail
{

class ContentCore;

// Loads the sprites, clips and animator controllers an instance of a prefab takes (DataPrefab::Assets)
// before it is built, and holds them while the instance lives.
class InstanceAssets
{
public:
    // One hold per asset; Release gives each back.
    using Holds = std::vector<std::shared_ptr<OperationState<std::shared_ptr<void>>>>;
    // `error` is empty when every asset loaded; on a failure the holds are given back already.
    using Done = std::function<void(Holds holds, const std::string& error)>;

    InstanceAssets() = delete;

    // `done` runs once: at once when every asset is loaded already, else on the main thread when the last
    // load ends.
    static void Load(ContentCore& core, const DataPrefab& prefab, Done done);
    static void Release(const Holds& holds);
};

} // namespace Vantrel::Platform::Content::Detail
