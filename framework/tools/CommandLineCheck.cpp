#include "framework/tools/CommandLineCheck.h"

#include "platform/engine/ConsoleText.h"
#include "platform/engine/StringOps.h"

#include <algorithm>
#include <cctype>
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

bool ReadNumber(const std::string& value, float& parsed)
{
    const char* begin = value.data();
    const char* end = begin + value.size();
    const auto [ptr, error] = std::from_chars(begin, end, parsed, std::chars_format::general);
    return !value.empty() && error == std::errc() && ptr == end && std::isfinite(parsed);
}

bool IsNumber(const std::string& value)
{
    float parsed = 0.0f;
    return ReadNumber(value, parsed);
}

bool IsSeconds(const std::string& value)
{
    float parsed = 0.0f;
    return ReadNumber(value, parsed) && parsed >= 0.0f;
}

bool IsTrueOrFalse(const std::string& value)
{
    std::string lower = value;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true" || lower == "false";
}

bool Fits(CommandLineCheck::ValueForm form, const std::string& value)
{
    using Form = CommandLineCheck::ValueForm;
    switch (form)
    {
    case Form::Text:
    case Form::Flag:
        return true;
    case Form::NonEmptyText:
        return !value.empty();
    case Form::Number:
        return IsNumber(value);
    case Form::Seconds:
        return IsSeconds(value);
    case Form::TrueOrFalse:
        return IsTrueOrFalse(value);
    }
    return false;
}

const char* Expected(CommandLineCheck::ValueForm form)
{
    using Form = CommandLineCheck::ValueForm;
    switch (form)
    {
    case Form::Number:
        return "a number";
    case Form::Seconds:
        return "a number of seconds of at least 0";
    case Form::TrueOrFalse:
        return "true or false";
    default:
        return "a value that is not empty";
    }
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
            if (option->Form == ValueForm::Flag)
            {
                continue;
            }
            if (last)
            {
                verdict.Warnings.push_back(_program + ": " + option->Name +
                                           " in last place has no value and is taken as absent");
                break;
            }
            const std::string& value = arguments[++i];
            if (!Fits(option->Form, value))
            {
                verdict.What = Verdict::Action::Refuse;
                verdict.Error = _program + ": " + option->Name + " takes " + Expected(option->Form) +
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
    std::string text = "usage: " + _program + " [option value]...\n" + _summary +
                       "\n\nAn option takes the value after it (its form below). An option in last place, "
                       "without its value,\nis taken as absent, with a warning; a malformed value stops the "
                       "program with status 2;\nan unknown option is ignored, with a warning.\n\noptions:\n";
    const auto form = [](ValueForm value) -> std::string
    {
        switch (value)
        {
        case ValueForm::Text:
        case ValueForm::NonEmptyText:
            return " <text>";
        case ValueForm::Number:
            return " <number>";
        case ValueForm::Seconds:
            return " <seconds>";
        case ValueForm::TrueOrFalse:
            return " <true|false>";
        case ValueForm::Flag:
            return "";
        }
        return "";
    };
    std::size_t width = std::string_view("--version").size();
    for (const Option& option : _options)
    {
        width = std::max(width, option.Name.size() + form(option.Form).size());
    }
    for (const std::string& prefix : _prefixes)
    {
        width = std::max(width, prefix.size() + std::string_view("<name> <value>").size());
    }
    const auto line = [&text, width](const std::string& name, const std::string& help)
    { text += "  " + name + std::string(width + 2 - name.size(), ' ') + help + "\n"; };
    for (const Option& option : _options)
    {
        line(option.Name + form(option.Form), option.Help);
    }
    for (const std::string& prefix : _prefixes)
    {
        line(prefix + "<name> <value>", "a session property: the value is a whole number or a text");
    }
    line("--help", "this text");
    line("--version", "the program's version");
    return text;
}

} // namespace Vantrel::Core
