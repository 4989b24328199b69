#pragma once

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/content/ContentHandle.h"
#include "platform/content/ContentReference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantrel::Tools
{

// One instance of each object template a building step of the level builder needs, by the template's asset
// id. The builder clones from these and releases them all with Clear when the step is over. Main thread.
//
// Loads of one id share one instantiation: a Load while that id's instance is being made waits for the same
// one, and a Load of an id that is stored already changes nothing, so no instance is ever displaced and lost.
class AssetAddressCacheManager
{
public:
    AssetAddressCacheManager() = default;
    ~AssetAddressCacheManager();
    AssetAddressCacheManager(const AssetAddressCacheManager&) = delete;
    AssetAddressCacheManager& operator=(const AssetAddressCacheManager&) = delete;

    bool Contains(const std::string& assetGuid) const;
    // Instantiates the template (no parent, tracked by the content system) and stores the instance under
    // the reference's asset id. The task fails when the instantiation fails; nothing is stored then.
    Platform::Task<void> Load(const Platform::Content::ContentReference& reference);
    // The stored instance; throws std::out_of_range for an id that is not stored.
    Platform::GameObject* Get(const std::string& assetGuid) const;
    // Releases every stored instance through the content system, in the order they were stored, then
    // forgets them. Instances still being made are released as soon as they are done.
    void Clear();

    std::size_t Count() const { return _order.size(); }
    std::size_t PendingCount() const { return _pending.size(); }

private:
    using Handle = Platform::Content::ContentHandle<Platform::Ref<Platform::GameObject>>;

    struct Pending
    {
        std::uint64_t generation = 0;
        std::vector<Platform::TaskCompletionSource<void>> waiters;
    };

    void Complete(const std::string& assetGuid, const Handle& handle);

    std::vector<std::string> _order;
    std::unordered_map<std::string, Handle> _cache;
    std::unordered_map<std::string, std::shared_ptr<Pending>> _pending;
    std::uint64_t _generation = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Vantrel::Tools
