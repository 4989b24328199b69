#include "framework/tools/CommandLineUtils.h"

#include "platform/engine/StringOps.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace Vantrel::Core
{
namespace
{

std::vector<std::string> ReadProcessCommandLine()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    std::string current;
    for (const char c : raw)
    {
        if (c == '\0')
        {
            args.push_back(std::move(current));
            current.clear();
        }
        else
        {
            current.push_back(c);
        }
    }
    if (!current.empty())
    {
        args.push_back(std::move(current));
    }
    return args;
}

std::optional<std::vector<std::string>>& ArgsSlot()
{
    static std::optional<std::vector<std::string>> args;
    return args;
}

std::string RemoveAll(std::string_view text, std::string_view pattern)
{
    std::string result;
    if (pattern.empty())
    {
        return std::string(text);
    }
    size_t pos = 0;
    while (true)
    {
        const size_t found = text.find(pattern, pos);
        if (found == std::string_view::npos)
        {
            result.append(text.substr(pos));
            return result;
        }
        result.append(text.substr(pos, found - pos));
        pos = found + pattern.size();
    }
}

} // namespace

std::map<std::string, std::string>& CommandLineUtils::ArgsForced()
{
    static std::map<std::string, std::string> forced;
    return forced;
}

void CommandLineUtils::SetArgs(std::vector<std::string> args)
{
    ArgsSlot() = std::move(args);
}

void CommandLineUtils::SetArgs(int argc, const char* const* argv)
{
    std::vector<std::string> args;
    args.reserve(static_cast<size_t>(argc > 0 ? argc : 0));
    for (int i = 0; i < argc; ++i)
    {
        args.emplace_back(argv[i] != nullptr ? argv[i] : "");
    }
    SetArgs(std::move(args));
}

const std::vector<std::string>& CommandLineUtils::Args()
{
    auto& slot = ArgsSlot();
    if (!slot)
    {
        slot = ReadProcessCommandLine();
    }
    return *slot;
}

bool CommandLineUtils::TryGetArg(std::string& argValue, std::initializer_list<std::string_view> argNames)
{
    if (argNames.size() > 0)
    {
        const auto& forced = ArgsForced();
        const auto it = forced.find(std::string(*argNames.begin()));
        if (it != forced.end())
        {
            argValue = it->second;
            return true;
        }
    }
    argValue.clear();
    const auto& args = Args();
    for (size_t i = 0; i < args.size(); ++i)
    {
        for (const std::string_view name : argNames)
        {
            if (args[i] == name && i + 1 < args.size())
            {
                argValue = args[i + 1];
                return true;
            }
        }
    }
    return false;
}

std::vector<std::pair<std::string, std::string>> CommandLineUtils::GetArgumentList(std::string_view prefix)
{
    std::vector<std::pair<std::string, std::string>> result;
    const auto& args = Args();
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string_view trimmed = Platform::StringOps::Trim(args[i]);
        if (trimmed.starts_with(prefix) && i + 1 < args.size())
        {
            result.emplace_back(RemoveAll(trimmed, prefix), args[i + 1]);
        }
    }
    return result;
}

} // namespace Vantrel::Core
