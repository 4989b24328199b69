/*
 * Feeds arbitrary bytes to the asset parsers and reports any broken promise as a string, with an
 * empty string meaning that all went well. The first byte selects the asset type and the rest is
 * the text to parse. Input may be refused, but only with a DataFormatException in the project's
 * own words; accepted input must survive a round trip and, for the two table assets, conversion
 * into a store.
 */
#include "DataAssetFuzzEntry.h"

#include "data/localization/LocalizationDataAsset.h"
#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataFormatException.h"
#include "data/tables/DataStore.h"
#include "data/tables/GameDataAsset.h"

#include <string_view>

namespace Vantrel::Engine::Data::Fuzzing
{
namespace
{

// The JSON library starts its messages with "[json.exception.", so finding that text means a
// library error was passed on without being reworded.
std::string Refusal(const std::exception& error)
{
    const std::string_view message = error.what();
    if (message.find("json.exception") != std::string_view::npos)
    {
        return "a refusal carries the JSON library's own text: " + std::string(message);
    }
    return {};
}

template <class Asset> std::string Check(std::string_view text, bool convert)
{
    std::shared_ptr<Asset> asset;
    try
    {
        asset = Asset::Parse(text);
    }
    catch (const DataFormatException& refusal)
    {
        return Refusal(refusal);
    }
    catch (const std::exception& other)
    {
        return std::string("an exception other than DataFormatException: ") + other.what();
    }
    if (!asset)
    {
        return "no asset and no refusal";
    }
    // The first output is the reference, not the input, because accepted input may be spaced
    // differently from what Serialize writes.
    const std::string once = asset->Serialize();
    try
    {
        const std::shared_ptr<Asset> again = Asset::Parse(once);
        if (!again || again->Serialize() != once)
        {
            return "the asset's own serialisation reads back differently";
        }
    }
    catch (const std::exception& error)
    {
        return std::string("the asset's own serialisation does not read back: ") + error.what();
    }
    if (convert)
    {
        try
        {
            DataStore store;
            // A new store for each input keeps rows from one run out of the next. The constexpr
            // test removes the call for the localization asset at compile time.
            if constexpr (!std::is_same_v<Asset, LocalizationDataAsset>)
            {
                store.ConvertToData(*asset);
            }
        }
        catch (const DataFormatException& refusal)
        {
            return Refusal(refusal);
        }
        catch (const std::exception& other)
        {
            return std::string("the conversion ends in an exception other than DataFormatException: ") +
                   other.what();
        }
    }
    return {};
}

} // namespace

std::string CheckDataAsset(const std::uint8_t* data, std::size_t size)
{
    // Must come first: the code below reads data[0], and size - 1 would wrap around to a huge
    // length.
    if (size == 0)
    {
        return {};
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The letters give hand-written inputs a readable prefix, and other bytes are spread by
    // remainder. Without the special case 'g', which is 103, would give 103 % 3 = 1 and select the
    // animation asset.
    switch (data[0] == 'g' ? 0 : data[0] == 'a' ? 1 : data[0] == 'l' ? 2 : data[0] % 3)
    {
    case 0:
        return Check<GameDataAsset>(text, true);
    case 1:
        return Check<AnimationDataAsset>(text, true);
    default:
        return Check<LocalizationDataAsset>(text, false);
    }
}

} // namespace Vantrel::Engine::Data::Fuzzing
