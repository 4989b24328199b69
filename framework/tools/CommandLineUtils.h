#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel::Core
{

// The headless-build query and the reader of the process's command line.
//
// The arguments are the program path followed by the arguments in their order. They are read from
// /proc/self/cmdline unless the program's entry point (or a test) hands them over with SetArgs.
class CommandLineUtils
{
public:
    // The build's flavour: false in the client's programs, true in the dedicated server's. Fixed when a
    // program is linked (it links one of the two flavour libraries), so the code that asks is compiled once.
    static bool IsHeadlessMode();

    // Values that take the place of command-line options, keyed by option name.
    static std::map<std::string, std::string>& ArgsForced();

    // The value that follows the earliest occurrence of any of the names (exact, case-sensitive).
    // Only the first name is looked up in ArgsForced. An option that is the last argument is absent.
    // On a miss argValue is cleared and the result is false.
    static bool TryGetArg(std::string& argValue, std::initializer_list<std::string_view> argNames);

    // Every option whose trimmed text starts with the prefix, with every occurrence of the prefix removed,
    // paired with the untrimmed argument that follows it, in command-line order.
    static std::vector<std::pair<std::string, std::string>> GetArgumentList(std::string_view prefix);

    // Replaces the arguments read (program path first).
    static void SetArgs(std::vector<std::string> args);
    static void SetArgs(int argc, const char* const* argv);
    static const std::vector<std::string>& Args();
};

} // namespace Vantrel::Core
