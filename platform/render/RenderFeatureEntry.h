#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Vantrel::Platform
{

// One feature of a pipeline asset: its class (as registered in RenderFeatureRegistry), its own name,
// whether it is on, and its settings as the class reads them.
struct RenderFeatureEntry
{
    std::string ClassName;
    std::string Name;
    bool Active = true;
    nlohmann::json Settings = nlohmann::json::object();
};

} // namespace Vantrel::Platform
