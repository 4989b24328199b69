/*
 * Turns JSON text into a list of feature entries, and that list into a running pipeline. Load
 * reads a file and hands its text to Parse, which checks the shape of the document and is all or
 * nothing: the first bad entry throws. CreatePipeline is lenient instead: it skips a feature that
 * fails, reports it and goes on. Class names and the contents of the settings are therefore judged
 * there, not in Parse.
 */
#include "platform/render/RenderPipelineAsset.h"

#include "platform/engine/Debug.h"
#include "platform/render/RenderFeatureRegistry.h"
#include "platform/render/RenderPipeline.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Vantrel::Platform
{

namespace
{

std::string Describe(const RenderFeatureEntry& entry)
{
    return "render feature '" + entry.Name + "' (" + entry.ClassName + ")";
}

} // namespace

RenderPipelineAsset RenderPipelineAsset::Parse(std::string_view text)
{
    // With exceptions turned off, malformed text gives a discarded value, so it ends in the same
    // std::invalid_argument as a document of the wrong type.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
    {
        throw std::invalid_argument("render pipeline asset: not a JSON object");
    }
    const auto features = document.find("features");
    if (features == document.end() || !features->is_array())
    {
        throw std::invalid_argument("render pipeline asset: \"features\" must be an array");
    }
    RenderPipelineAsset asset;
    for (const nlohmann::json& item : *features)
    {
        // Each earlier item was appended or threw, so the size is the zero-based index of this
        // one: a bad third entry is reported as "feature 2".
        const std::string where = "render pipeline asset: feature " + std::to_string(asset._features.size());
        if (!item.is_object())
        {
            throw std::invalid_argument(where + " is not an object");
        }
        RenderFeatureEntry entry;
        const auto className = item.find("class");
        // The order matters: get_ref throws a JSON type error on a value that is not a string, so
        // the type is checked first.
        if (className == item.end() || !className->is_string() ||
            className->get_ref<const std::string&>().empty())
        {
            throw std::invalid_argument(where + ": \"class\" must be a class name");
        }
        entry.ClassName = className->get<std::string>();
        entry.Name = entry.ClassName;
        if (const auto name = item.find("name"); name != item.end())
        {
            if (!name->is_string())
            {
                throw std::invalid_argument(where + ": \"name\" must be a string");
            }
            entry.Name = name->get<std::string>();
        }
        // Only a missing key keeps the default. A key that is present with null or another type is
        // refused, here as for "name" and "settings".
        if (const auto active = item.find("active"); active != item.end())
        {
            if (!active->is_boolean())
            {
                throw std::invalid_argument(where + ": \"active\" must be true or false");
            }
            entry.Active = active->get<bool>();
        }
        if (const auto settings = item.find("settings"); settings != item.end())
        {
            if (!settings->is_object())
            {
                throw std::invalid_argument(where + ": \"settings\" must be an object");
            }
            entry.Settings = *settings;
        }
        asset._features.push_back(std::move(entry));
    }
    return asset;
}

RenderPipelineAsset RenderPipelineAsset::Load(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        throw std::runtime_error("render pipeline asset: cannot read " + path.string());
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
    {
        throw std::runtime_error("render pipeline asset: cannot read " + path.string());
    }
    // An empty file arrives here as empty text, which Parse refuses as not a JSON object.
    return Parse(text.str());
}

// The result is never null, even when every feature fails. With three entries of which the second
// names an unknown class, the pipeline holds two features in asset order and errors gains one
// text. Errors already in the list are kept.
std::unique_ptr<RenderPipeline> RenderPipelineAsset::CreatePipeline(const RenderFeatureRegistry& registry,
                                                                    std::vector<std::string>& errors) const
{
    auto pipeline = std::make_unique<RenderPipeline>();
    for (const RenderFeatureEntry& entry : _features)
    {
        std::unique_ptr<ScriptableRendererFeature> feature = registry.Create(entry.ClassName);
        if (feature == nullptr)
        {
            errors.push_back(Describe(entry) + ": no such render feature class; it stays off");
            Debug::LogError(errors.back());
            continue;
        }
        feature->SetName(entry.Name);
        feature->SetActive(entry.Active);
        try
        {
            // Settings are read before AddFeature calls Create, so Create can rely on them. An
            // exception from either step lands in the catch below, and the feature is destroyed
            // without having joined the pipeline.
            feature->ReadSettings(entry.Settings);
            pipeline->AddFeature(std::move(feature));
        }
        catch (const std::exception& error)
        {
            errors.push_back(Describe(entry) + ": " + error.what() + "; it stays off");
            Debug::LogError(errors.back());
        }
    }
    return pipeline;
}

} // namespace Vantrel::Platform
