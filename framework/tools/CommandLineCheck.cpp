#include "framework/tools/CommandLineCheck.h"

#include "platform/engine/ConsoleText.h"
#include "platform/engine/StringOps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace Vantrel::Core
{
namespace
{

std::string Shown(const std::string& value)
{
    return "\"" + Platform::ConsoleText::EscapeControls(value) + "\"";
}

bool IsNumber(const std::string& value)
{
    float parsed = 0.0f;
    const char* begin = value.data();
    const char* end = begin + value.size();
    const auto [ptr, error] = std::from_chars(begin, end, parsed, std::chars_format::general);
    return !value.empty() && error == std::errc() && ptr == end && std::isfinite(parsed);
}

} // namespace

CommandLineCheck::CommandLineCheck(std::string program, std::string summary, std::vector<Option> options,
                                   std::vector<std::string> prefixes)
    : _program(std::move(program)), _summary(std::move(summary)), _options(std::move(options)),
      _prefixes(std::move(prefixes))
{
}

const CommandLineCheck::Option* CommandLineCheck::Find(const std::string& name) const
{
    const auto it = std::find_if(_options.begin(), _options.end(),
                                 [&name](const Option& option) { return option.Name == name; });
    return it == _options.end() ? nullptr : &*it;
}

bool CommandLineCheck::IsPrefixed(const std::string& argument) const
{
    const std::string_view trimmed = Platform::StringOps::Trim(argument);
    return std::any_of(_prefixes.begin(), _prefixes.end(),
                       [&trimmed](const std::string& prefix) { return trimmed.starts_with(prefix); });
}

CommandLineCheck::Verdict CommandLineCheck::Check(const std::vector<std::string>& arguments) const
{
    Verdict verdict;
    std::set<std::string> warned;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h")
        {
            verdict.What = Verdict::Action::ShowHelp;
            return verdict;
        }
        if (argument == "--version")
        {
            verdict.What = Verdict::Action::ShowVersion;
            return verdict;
        }
        const bool last = i + 1 == arguments.size();
        if (const Option* option = Find(argument))
        {
            if (last)
            {
                break; // no value: the option is absent
            }
            const std::string& value = arguments[++i];
            const bool fits = option->Form == ValueForm::Text ||
                              (option->Form == ValueForm::NonEmptyText && !value.empty()) ||
                              (option->Form == ValueForm::Number && IsNumber(value));
            if (!fits)
            {
                verdict.What = Verdict::Action::Refuse;
                verdict.Error =
                    _program + ": " + option->Name + " takes " +
                    (option->Form == ValueForm::Number ? "a number" : "a value that is not empty") +
                    ", not " + Shown(value);
                return verdict;
            }
            continue;
        }
        if (IsPrefixed(argument))
        {
            if (!last)
            {
                ++i;
            }
            continue;
        }
        // An unknown option's value, when it has one, goes with it.
        if (argument.starts_with("-") && !last && !arguments[i + 1].starts_with("-"))
        {
            ++i;
        }
        if (warned.insert(argument).second)
        {
            verdict.Warnings.push_back(_program + ": ignoring unknown option " + Shown(argument) +
                                       " (see --help)");
        }
    }
    return verdict;
}

std::string CommandLineCheck::Usage() const
{
    std::string text = "usage: " + _program + " [option value]...\n" + _summary + "\n\noptions:\n";
    std::size_t width = std::string_view("--version").size();
    for (const Option& option : _options)
    {
        width = std::max(width, option.Name.size());
    }
    for (const std::string& prefix : _prefixes)
    {
        width = std::max(width, prefix.size() + std::string_view("<name>").size());
    }
    const auto line = [&text, width](const std::string& name, const std::string& help)
    { text += "  " + name + std::string(width + 2 - name.size(), ' ') + help + "\n"; };
    for (const Option& option : _options)
    {
        line(option.Name, option.Help);
    }
    for (const std::string& prefix : _prefixes)
    {
        line(prefix + "<name>", "a session property: the value is a whole number or a text");
    }
    line("--help", "this text");
    line("--version", "the program's version");
    return text;
}

} // namespace Vantrel::Core
