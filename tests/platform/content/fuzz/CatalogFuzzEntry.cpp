/*
 * Parses one input as two kinds of catalog and reports the first broken rule as a sentence, or an
 * empty string when all held. CheckCatalog builds a remote and a local source and hands each to
 * CheckOne. A refusal with a proper ContentException ends that check as a success; a parsed
 * catalog has its locations, dependencies and keys walked. No state is kept here between calls.
 */
#include "CatalogFuzzEntry.h"

#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentException.h"

#include <set>
#include <string_view>

namespace Vantrel::Platform::Content::Fuzzing
{
namespace
{

// Splits the id at both kinds of slash and compares whole segments, so "a/../b" is found while
// "a/..b" is not.
bool HasDotDotSegment(std::string_view id)
{
    std::size_t start = 0;
    // The comparison includes the size, so the empty segment after a trailing slash is looked at
    // as well: for "a/" the start becomes 2, where substr still gives an empty view.
    while (start <= id.size())
    {
        const std::size_t end = id.find_first_of("/\\", start);
        const std::string_view segment =
            id.substr(start, end == std::string_view::npos ? id.npos : end - start);
        if (segment == "..")
        {
            return true;
        }
        if (end == std::string_view::npos)
        {
            break;
        }
        start = end + 1;
    }
    return false;
}

std::string CheckOne(std::string_view text, const ContentCatalog::Source& source)
{
    std::shared_ptr<const ContentCatalog> catalog;
    try
    {
        catalog = ContentCatalog::Parse(text, source);
    }
    catch (const ContentException& refusal)
    {
        const std::string_view message = refusal.what();
        if (message.find("json.exception") != std::string_view::npos || message.empty())
        {
            return "a refusal carries the JSON library's own text: " + std::string(message);
        }
        return {};
    }
    catch (const std::exception& other)
    {
        return std::string("an exception other than ContentException: ") + other.what();
    }
    if (!catalog)
    {
        return "no catalog and no refusal";
    }
    // Collected in a pass of its own, because a location may depend on one listed after it.
    // Pointers are compared, so an equal copy from elsewhere does not count as the catalog's own.
    std::set<const ResourceLocation*> own;
    for (const auto& location : catalog->Locations())
    {
        own.insert(location.get());
    }
    for (const auto& location : catalog->Locations())
    {
        if (location->IsFile() && HasDotDotSegment(location->InternalId()))
        {
            return "the internal id \"" + location->InternalId() + "\" climbs with \"..\"";
        }
        // The next two rules hold for downloaded catalogs only; a local catalog may list local
        // files and name paths below the runtime path.
        if (source.IsRemote && location->IsFile() && !location->RemoteOnly())
        {
            return "a downloaded catalog lists \"" + location->InternalId() + "\" as a local file";
        }
        if (source.IsRemote && location->IsFile() && location->InternalId().starts_with(source.RuntimePath))
        {
            return "a downloaded catalog names the program's own file \"" + location->InternalId() + "\"";
        }
        for (const auto& dependency : location->Dependencies())
        {
            if (!dependency || !own.count(dependency.get()))
            {
                return "a dependency of \"" + location->Id() + "\" is no location of the catalog";
            }
        }
    }
    for (const std::string& key : catalog->Keys())
    {
        if (!catalog->HasKey(key))
        {
            return "the listed key \"" + key + "\" finds nothing";
        }
    }
    return {};
}

} // namespace

std::string CheckCatalog(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem =
        CheckOne(text, ContentCatalog::Source::For("https://cdn.vantrel.test/Android/catalog_vantrel.json",
                                                   "/opt/vantrel/content"));
    // The local pass runs only when the remote one found nothing, so one input yields at most one
    // problem.
    if (problem.empty())
    {
        problem = CheckOne(
            text, ContentCatalog::Source::For("/opt/vantrel/content/catalog.json", "/opt/vantrel/content"));
    }
    return problem;
}

} // namespace Vantrel::Platform::Content::Fuzzing
