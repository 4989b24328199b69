#pragma once

#include "tools/localservices/Scenario.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Vantrel::LocalServices
{

// Reads a scenario file (JSON; the README's local services section gives its fields). Every field is checked:
// a missing required field, a value of the wrong type or out of range, a duplicate id, or a reference to a
// runner, deck item or task the file does not declare throws ScenarioError with the file, the JSON pointer of
// the value and the reason. Unknown fields are refused too, so a misspelt one is not silently ignored.
class ScenarioReader
{
public:
    ScenarioReader() = delete;

    static Scenario ReadFile(const std::filesystem::path& file);
    // `name` stands for the file in errors.
    static Scenario Parse(std::string_view text, const std::string& name);
};

} // namespace Vantrel::LocalServices
