/*
 * Builds tutorial scenarios from JSON files. ReadList parses a list file and sends each path in it
 * through ReadFile, which parses that file and hands the tree to Read. Read takes plain values
 * through TutorialAssetFields and leaves the building of conditions and commands to
 * TutorialAssetClasses. The first failure throws out of the whole call, so a list with one bad
 * scenario yields none.
 */
#include "tutorial/data/TutorialScenarioReader.h"

#include "tutorial/TutorialStepExtension.h"
#include "tutorial/data/TutorialAssetClasses.h"
#include "tutorial/data/TutorialAssetError.h"
#include "tutorial/data/TutorialAssetFields.h"

#include <fstream>
#include <sstream>

namespace Vantrel::Engine::Tutorial
{

namespace
{
// The false argument turns off the parser's exceptions: malformed text comes back as a discarded
// value, so it leaves here as a TutorialAssetError with the path, like an unreadable file.
nlohmann::json ParseFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        throw TutorialAssetError(path.string(), "cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded())
    {
        throw TutorialAssetError(path.string(), "is not JSON");
    }
    return parsed;
}
} // namespace

std::unique_ptr<TutorialScenario> TutorialScenarioReader::Read(const nlohmann::json& asset,
                                                               const std::string& path)
{
    // Keeps a reference into the asset, as the nested field readers below do, so the asset must
    // stay alive and unchanged until Read returns.
    const TutorialAssetFields fields(asset, path, "");
    auto scenario = std::make_unique<TutorialScenario>();
    scenario->SetName(fields.String("name"));
    const std::string stepName = fields.String("targetStep");
    const std::optional<TutorialStep> step = TutorialStepExtension::Parse(stepName);
    if (!step)
    {
        fields.Fail("targetStep", "names no tutorial step: \"" + stepName + "\"");
    }
    scenario->SetTargetStep(*step);

    const nlohmann::json& conditions = fields.Child("conditions", nlohmann::json::value_t::array);
    for (std::size_t index = 0; index < conditions.size(); ++index)
    {
        const TutorialAssetFields condition(conditions[index], path,
                                            "conditions[" + std::to_string(index) + "]");
        scenario->AddCondition(TutorialAssetClasses::MakeCondition(condition));
    }
    const nlohmann::json& sets = fields.Child("commandSets", nlohmann::json::value_t::array);
    for (std::size_t index = 0; index < sets.size(); ++index)
    {
        const std::string where = "commandSets[" + std::to_string(index) + "]";
        const TutorialAssetFields setFields(sets[index], path, where);
        TutorialCommandSet set;
        set.Name = setFields.String("name");
        const nlohmann::json& commands = setFields.Child("commands", nlohmann::json::value_t::array);
        // An empty command list is refused here, while empty "conditions" or "commandSets" arrays
        // merely skip their loops.
        if (commands.empty())
        {
            setFields.Fail("commands", "holds no command");
        }
        for (std::size_t at = 0; at < commands.size(); ++at)
        {
            // The place is built from both indices: the third command of the first set becomes
            // commandSets[0].commands[2].
            const TutorialAssetFields command(commands[at], path,
                                              where + ".commands[" + std::to_string(at) + "]");
            set.Commands.push_back(TutorialAssetClasses::MakeCommand(command));
        }
        scenario->AddCommandSet(std::move(set));
    }
    // Runs last so that the hook sees the scenario with its conditions and command sets in place.
    scenario->OnLoaded();
    return scenario;
}

std::unique_ptr<TutorialScenario> TutorialScenarioReader::ReadFile(const std::filesystem::path& path)
{
    // The parsed temporary lives until Read has returned, which the references held there need.
    return Read(ParseFile(path), path.string());
}

std::vector<std::unique_ptr<TutorialScenario>>
TutorialScenarioReader::ReadList(const std::filesystem::path& listPath)
{
    const nlohmann::json list = ParseFile(listPath);
    const TutorialAssetFields fields(list, listPath.string(), "");
    std::vector<std::unique_ptr<TutorialScenario>> scenarios;
    for (const std::string& relative : fields.Strings("scenarios"))
    {
        // A list at data/list.json naming a/b.json reads data/a/b.json; an absolute entry replaces
        // the folder. List order is kept, and a path named twice is read twice.
        scenarios.push_back(ReadFile(listPath.parent_path() / relative));
    }
    return scenarios;
}

} // namespace Vantrel::Engine::Tutorial
