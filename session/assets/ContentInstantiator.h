#pragma once

#include "platform/async/Routine.h"
#include "platform/async/Task.h"
#include "platform/content/ContentHandle.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentReference.h"
#include "platform/content/ResourceLocation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vantrel::Engine
{

// Keeps the resource locations found per label (or per internal id for references) and instantiates object
// templates by label, address, location or reference. Location queries and label instantiations that fail
// are tried again with a doubling delay of unscaled time; retries stop once the owning component is gone.
class ContentInstantiator
{
public:
    // Failed instantiations and location queries are tried this often in all, waiting kRetryDelaySeconds
    // (doubling) of unscaled time before each new try.
    static constexpr int kMaxAttempts = 3;
    static constexpr float kRetryDelaySeconds = 0.5f;

    using Handle = Platform::Content::ContentHandle<Platform::Ref<Platform::GameObject>>;
    using InstanceCallback = std::function<void(const Handle&)>;

    explicit ContentInstantiator(Platform::Behaviour& owner);
    ContentInstantiator(const ContentInstantiator&) = delete;
    ContentInstantiator& operator=(const ContentInstantiator&) = delete;

    Platform::Routine LoadPreloadAsset(std::vector<std::string> labels);
    // Stores the label's resource locations under the label.
    Platform::Routine LoadAsset(std::string labelName);
    // Stores the locations found for the references, each under its internal id.
    Platform::Routine LoadAsset(std::vector<Platform::Content::ContentReference> references);
    Platform::Routine LoadAsset(Platform::Content::ContentReference reference);
    // The locations stored under a label or internal id; null when none.
    const Platform::Content::ResourceLocationList* StoredLocations(const std::string& key) const;

    // Instantiates every location stored under the label; each success goes to callBack. A failed one is
    // tried again on its own (see kMaxAttempts); the last failure is logged as an error.
    void PreInstantiateAsync(const std::string& labelName, InstanceCallback callBack);
    // The same for the first location of the label whose primary key is addressableName.
    void InstantiateAsync(const std::string& labelName, const std::string& addressableName,
                          InstanceCallback callBack);
    Platform::Routine InstantiateAsync(std::vector<Platform::Content::ContentReference> references,
                                       InstanceCallback callBack);
    Platform::Routine InstantiateAsync(Platform::Content::ContentReference reference,
                                       InstanceCallback callBack);
    Platform::Routine InstantiatesAsync(Platform::Content::ContentKey assetKey, InstanceCallback callBack);
    Platform::Routine InstantiateAsync(std::string labelName, InstanceCallback callBack);
    // Instantiates the address at the pool position; a success goes to callBack, a failure is logged.
    Platform::Task<void> InstantiateAddress(std::string address, InstanceCallback callBack);

private:
    struct StoredEntry
    {
        Platform::Content::ResourceLocationList locations;
        Platform::Content::ContentHandle<Platform::Content::ResourceLocationList> handle;
    };

    void StoreLocations(const std::string& key, StoredEntry entry, bool releaseOld);
    void InstantiateWithRetry(std::string labelName, Platform::Content::ResourceLocationPtr location,
                              InstanceCallback callBack, int attempt);

    Platform::Behaviour& _owner;
    std::unordered_map<std::string, StoredEntry> _resourceLocation;
};

} // namespace Vantrel::Engine
