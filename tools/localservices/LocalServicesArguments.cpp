/*
 * Turns the command line into a LocalServicesArguments value and holds the help text. Parse walks
 * the arguments once, starting from the defaults and overwriting a field for each option, with
 * PortOf reading the port numbers. The first error ends it with an exception, so the caller never
 * gets a half-filled result. It touches no file and no socket: paths and addresses are taken as
 * text, and help and version are only flags for the caller to act on.
 */
#include "tools/localservices/LocalServicesArguments.h"

#include <set>
#include <stdexcept>

namespace Vantrel::LocalServices
{

namespace
{

// Refuses signs, blanks and trailing text, which std::stoi alone would let through: "-1", " 80"
// and "80x" all throw here.
int PortOf(const std::string& option, const std::string& text)
{
    // Five digits at most keep the number within 99999, so std::stoi cannot overflow. "00080"
    // reads as 80, but "008100" is refused for its six characters.
    const bool digits =
        !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string::npos;
    // std::stoi runs only when the digits test has passed, since it would throw its own exception
    // on text without a number. "65535" is accepted and "65536" is not.
    if (!digits || std::stoi(text) > 65535)
    {
        throw std::invalid_argument(option + " takes a whole number from 0 to 65535, not \"" + text + "\"");
    }
    return std::stoi(text);
}

} // namespace

// Takes each option and its value as two separate arguments; the form "--port=8100" is an unknown
// option.
LocalServicesArguments LocalServicesArguments::Parse(const std::vector<std::string>& arguments,
                                                     const std::filesystem::path& defaultScenario,
                                                     const std::filesystem::path& defaultServerProgram)
{
    LocalServicesArguments parsed;
    parsed.scenario = defaultScenario;
    parsed.serverProgram = defaultServerProgram;
    // Holds only the options that take a value; --help and --version are handled before it and may
    // be repeated.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h")
        {
            parsed.help = true;
            // Parsing goes on after the flag, so a wrong option later in the line still throws
            // even when help was asked for.
            continue;
        }
        if (option == "--version")
        {
            parsed.version = true;
            continue;
        }
        // This list and the chain of branches below must be changed together. The last branch has
        // no test of its own, so an option added only here would be read as the directory port.
        if (option != "--scenario" && option != "--state" && option != "--listen" && option != "--port" &&
            option != "--orchestrator-port" && option != "--directory-port" && option != "--server-program" &&
            option != "--server-logs" && option != "--storage-port" && option != "--storage")
        {
            throw std::invalid_argument("unknown option \"" + option + "\" (see --help)");
        }
        // insert reports false in second when the option is already there; a repeat is refused
        // even with the same value.
        if (!seen.insert(option).second)
        {
            throw std::invalid_argument(option + " is given twice");
        }
        // Catches an option at the very end, such as a lone "--port", before the step to its value
        // would read past the vector.
        if (i + 1 >= arguments.size())
        {
            throw std::invalid_argument(option + " needs a value");
        }
        // Moves i on to the value, so the loop's own step lands on the next option. The reference
        // `option` still names the earlier element. The value is taken whatever it looks like, a
        // leading "--" included.
        const std::string& value = arguments[++i];
        if (value.empty())
        {
            throw std::invalid_argument(option + " needs a non-empty value");
        }
        if (option == "--scenario")
        {
            parsed.scenario = value;
        }
        else if (option == "--server-program")
        {
            parsed.serverProgram = value;
        }
        else if (option == "--server-logs")
        {
            // Stays an empty path when the option is not given, which is how the caller can tell
            // that the default folder is wanted.
            parsed.serverLogs = value;
        }
        else if (option == "--state")
        {
            parsed.state = std::filesystem::path(value);
        }
        else if (option == "--listen")
        {
            if (value.find(':') != std::string::npos)
            {
                throw std::invalid_argument("--listen takes an address without a port (give --port)");
            }
            parsed.listen = value;
        }
        else if (option == "--port")
        {
            parsed.port = PortOf(option, value);
        }
        else if (option == "--orchestrator-port")
        {
            parsed.orchestratorPort = PortOf(option, value);
        }
        else if (option == "--storage-port")
        {
            parsed.storagePort = PortOf(option, value);
        }
        else if (option == "--storage")
        {
            parsed.storage = std::filesystem::path(value);
        }
        else
        {
            // Only --directory-port is left at this point, as the list above has turned away every
            // unknown name.
            parsed.directoryPort = PortOf(option, value);
        }
    }
    return parsed;
}

// The default addresses and ports are written out in the text, not taken from the constants, so a
// changed default has to be changed here as well.
std::string LocalServicesArguments::Usage()
{
    // Adjacent literals are joined into one string. A line of the output ends only at "\n"; a
    // literal without it continues on the next source line.
    return "Usage: vantrel-local-services [options]\n"
           "\n"
           "The game's backend services for development and a single machine (not the production backend):\n"
           "a gRPC server of the frontend procedures a client calls, over a scenario file and in-memory\n"
           "accounts. A guest's first sign-in makes its account. Each call is logged on one line.\n"
           "\n"
           "Options:\n"
           "  --scenario <file>   the scenario (catalogue, runners, decks, missions, battle pass, rank "
           "tiers,\n"
           "                      players, user levels); default: the build's "
           "content/localservices/default.json\n"
           "  --state <file>      keep the accounts in <file> across runs (written atomically after each\n"
           "                      change, read back on start; a damaged file is refused and left "
           "untouched);\n"
           "                      without it the accounts live in memory only\n"
           "  --listen <address>  the address to listen on (default 127.0.0.1, this machine only)\n"
           "  --port <number>     the frontend's port, 0 to 65535 (default 8100, where the deployment file\n"
           "                      points the client; 0: a free port)\n"
           "  --orchestrator-port <number>\n"
           "                      a second port of the same services, for the dedicated servers' "
           "orchestrator\n"
           "                      client (default 8300; 0: a free port)\n"
           "  --directory-port <number>\n"
           "                      the session directory's HTTP port (default 8400; 0: a free port)\n"
           "  --storage-port <number>\n"
           "                      the object store's HTTP port: user levels and the server-status "
           "document\n"
           "                      (default 8200; 0: a free port)\n"
           "  --storage <folder>  keep the object store's objects in <folder> across runs (each written\n"
           "                      atomically); without it they live in memory only\n"
           "  --server-program <file>\n"
           "                      the dedicated server each match is started with (default: the build's\n"
           "                      app/vantrel-server); matchmaking is off when it is not there\n"
           "  --server-logs <folder>\n"
           "                      where each match server's output goes, <folder>/<session>.log (default: a\n"
           "                      folder vantrel-match-servers-<pid> in the temporary folder)\n"
           "  --help              this text\n"
           "  --version           the program's version\n"
           "\n"
           "At start it prints \"orchestrator on <address>:<port>\", \"session directory on "
           "<address>:<port>\",\n"
           "\"object store on <address>:<port>\" "
           "and, once every service is up, \"listening on <address>:<port>\". SIGINT or SIGTERM stops it.\n"
           "Exit status: 0 when stopped, 1 for a refused scenario or state file or an address it cannot\n"
           "listen on, 2 for a usage error.\n";
}

} // namespace Vantrel::LocalServices
