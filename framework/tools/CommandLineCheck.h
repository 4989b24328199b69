#pragma once

#include <string>
#include <vector>

namespace Vantrel::Core
{

// The options a program knows and the form of their values, checked before the program starts its work.
// "--help" asks for the usage and "--version" for the version. A known option followed by a value of the
// wrong form is refused; a known option that takes a value, in last place, has no value and counts as absent
// (as CommandLineUtils::TryGetArg reads it), with a warning; an argument that is no known option, no
// option's value and no prefixed option ("-P<name>") gets one warning. Values in messages have their control
// characters escaped. The usage text states these rules.
class CommandLineCheck
{
public:
    enum class ValueForm
    {
        Text,         // any value
        NonEmptyText, // a value with at least one character (a path, a name)
        Number,       // a decimal floating-point number in the invariant form
        Seconds,      // a Number of at least 0
        TrueOrFalse,  // "true" or "false", in any case
        Flag,         // no value: the option's presence is what counts
    };

    struct Option
    {
        std::string Name;
        ValueForm Form = ValueForm::Text;
        std::string Help;
    };

    struct Verdict
    {
        enum class Action
        {
            Run,
            ShowHelp,
            ShowVersion,
            Refuse, // exit status 2
        };
        Action What = Action::Run;
        std::string Error;                 // why the command line is refused
        std::vector<std::string> Warnings; // one per unknown argument
    };

    CommandLineCheck(std::string program, std::string summary, std::vector<Option> options,
                     std::vector<std::string> prefixes = {});

    // The arguments after the program path.
    Verdict Check(const std::vector<std::string>& arguments) const;
    std::string Usage() const;

private:
    const Option* Find(const std::string& name) const;
    bool IsPrefixed(const std::string& argument) const;

    std::string _program;
    std::string _summary;
    std::vector<Option> _options;
    std::vector<std::string> _prefixes;
};

} // namespace Vantrel::Core
