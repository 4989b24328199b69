/*
 * Starts one load for each asset the prefab lists and joins them into a single callback. The
 * completion lambdas share one Gather, which counts the loads still open and collects error texts.
 * A failure does not stop the other loads; the outcome is decided when the count reaches zero.
 */
#include "platform/content/detail/InstanceAssets.h"

#include "platform/content/ContentAssetKinds.h"
#include "platform/content/detail/ContentCore.h"

namespace Vantrel::Platform::Content::Detail
{

namespace
{

// Takes the first location that is a file, in the order Locate lists them; null when there is
// none, which Load reports as a failure of that asset.
ResourceLocationPtr FileAt(ContentCore& core, const std::string& address)
{
    ResourceLocationList locations;
    core.Locate(ContentKey(address), {}, locations);
    for (const auto& location : locations)
    {
        if (location->IsFile())
        {
            return location;
        }
    }
    return nullptr;
}

} // namespace

void InstanceAssets::Load(ContentCore& core, const DataPrefab& prefab, Done done)
{
    struct Gather
    {
        Holds holds;
        std::size_t remaining = 0;
        std::string errors;
        Done done;
    };
    auto gather = std::make_shared<Gather>();
    gather->done = std::move(done);
    gather->remaining = prefab.Assets().size() + 1; // one for the setting up, so nothing finishes early
    auto finishOne = [gather]
    {
        if (--gather->remaining != 0)
        {
            return;
        }
        if (!gather->errors.empty())
        {
            // One failure gives back every hold, also those whose asset did load.
            Release(gather->holds);
            gather->done({}, gather->errors);
            return;
        }
        gather->done(std::move(gather->holds), {});
    };
    auto fail = [gather](const std::string& error)
    { gather->errors += (gather->errors.empty() ? "" : "; ") + error; };

    for (const AssetDependency& asset : prefab.Assets())
    {
        const std::string what = std::string(AssetKindName(asset.Kind)) + " \"" + asset.Address + "\"";
        const auto decoder = ContentAssetKinds::DecoderOf(asset.Kind, core.Settings());
        // A kind without a decoder skips the lookup and fails like an address without a file.
        const ResourceLocationPtr location = decoder ? FileAt(core, asset.Address) : nullptr;
        if (!location)
        {
            fail("no file of the " + what + " is in the catalogs");
            finishOne();
            continue;
        }
        auto hold = std::make_shared<OperationState<std::shared_ptr<void>>>("LoadAsset " + asset.Address);
        // Recorded before LoadAsset, whose callback may run before it returns.
        gather->holds.push_back(hold);
        core.LoadAsset(location, *decoder, hold,
                       [hold, fail, finishOne, what](std::shared_ptr<void> loaded, const std::string& error)
                       {
                           // The hold is finished before finishOne(), so every hold is done by the
                           // time the caller gets the list.
                           if (loaded)
                           {
                               hold->Succeed(std::move(loaded));
                           }
                           else
                           {
                               hold->Fail(error);
                               fail("the " + what + " did not load: " + error);
                           }
                           finishOne();
                       });
    }
    // Two assets that are loaded already take the count from 3 to 1 in the loop, and this call
    // ends it; a prefab without assets goes from 1 to 0 here and succeeds with no holds.
    finishOne();
}

void InstanceAssets::Release(const Holds& holds)
{
    for (const auto& hold : holds)
    {
        hold->Release();
    }
}

} // namespace Vantrel::Platform::Content::Detail
