/*
 * Turns the JSON text of the official level list into an OfficialLevelData object. Parse checks
 * the outer shape first, then walks the entries and has ReferenceAt read each asset id. The first
 * fault throws, so a caller gets the whole list or none of it.
 */
#include "session/assets/OfficialLevelData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{
namespace
{

Platform::Content::ContentReference ReferenceAt(const nlohmann::json& entry, const char* name,
                                                std::size_t index)
{
    auto it = entry.find(name);
    // A value that is not a string is reported just like a missing one.
    if (it == entry.end() || !it->is_string())
    {
        throw std::runtime_error("officialleveldata.asset: entry " + std::to_string(index) + " has no " +
                                 name);
    }
    return Platform::Content::ContentReference(it->get<std::string>());
}

} // namespace

std::shared_ptr<OfficialLevelData> OfficialLevelData::Parse(std::string_view text)
{
    nlohmann::json document;
    try
    {
        document = nlohmann::json::parse(text.begin(), text.end());
    }
    catch (const nlohmann::json::exception& error)
    {
        // The library's own exception type is not a std::runtime_error, so it is translated here.
        throw std::runtime_error(std::string("officialleveldata.asset is not valid JSON: ") + error.what());
    }
    auto list = document.is_object() ? document.find("PreloadLevelData") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array())
    {
        throw std::runtime_error("officialleveldata.asset has no PreloadLevelData list");
    }
    auto data = std::make_shared<OfficialLevelData>();
    // Counts from zero: a fault in the third entry is reported as "entry 2".
    std::size_t index = 0;
    for (const auto& entry : *list)
    {
        if (!entry.is_object())
        {
            throw std::runtime_error("officialleveldata.asset: entry " + std::to_string(index) +
                                     " is not an object");
        }
        // The qualifier is needed because the data member of the same name hides the type here.
        Engine::PreloadLevelData level;
        level.LevelDataReference = ReferenceAt(entry, "LevelDataReference", index);
        level.MetaDataReference = ReferenceAt(entry, "MetaDataReference", index);
        level.ThumbnailReference = ReferenceAt(entry, "ThumbnailReference", index);
        data->PreloadLevelData.push_back(std::move(level));
        ++index;
    }
    return data;
}

} // namespace Vantrel::Engine
