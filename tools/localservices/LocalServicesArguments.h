#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::LocalServices
{

// The options of vantrel-local-services. Parse throws std::invalid_argument with the message to print for an
// unknown option, an option without its value, a value that does not read, or an option given twice.
struct LocalServicesArguments
{
    static constexpr int DefaultPort = 8100;

    std::filesystem::path scenario;
    std::optional<std::filesystem::path> state;
    std::string listen = "127.0.0.1";
    int port = DefaultPort;
    bool help = false;
    bool version = false;

    // `arguments` without the program's name; `defaultScenario` is taken when --scenario is not given.
    static LocalServicesArguments Parse(const std::vector<std::string>& arguments,
                                        const std::filesystem::path& defaultScenario);
    static std::string Usage();
};

} // namespace Vantrel::LocalServices
