#pragma once

#include "tutorial/TutorialScenario.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Tutorial
{

// Reads scenario assets: a JSON object with the scenario's "name", "targetStep", "conditions" and
// "commandSets" (each a "name" and its "commands"), every condition and command an object naming its "class".
// The load hooks of the scenario, its conditions and commands run on the read asset. Anything the reader
// cannot take throws TutorialAssetError naming the asset's path.
class TutorialScenarioReader
{
public:
    TutorialScenarioReader() = delete;

    static std::unique_ptr<TutorialScenario> Read(const nlohmann::json& asset, const std::string& path);
    static std::unique_ptr<TutorialScenario> ReadFile(const std::filesystem::path& path);
    // The scenarios a list names: a JSON object whose "scenarios" are paths relative to the list's folder.
    static std::vector<std::unique_ptr<TutorialScenario>> ReadList(const std::filesystem::path& listPath);
};

} // namespace Vantrel::Engine::Tutorial
