#pragma once

#include "framework/tools/NullReferenceException.h"
#include "platform/engine/math/Vector3.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantrel::Tools
{

// Reads values out of texts. Every text holding data is read in the invariant form: '.' as the decimal
// separator, ',' as the group separator.
class StringExtensions
{
public:
    // A parser: true when the text was read; on failure it leaves a value of its own choice (every parser
    // here leaves zero, false or the zero vector).
    template <class T> using TryParse = std::function<bool(const std::string& str, T& value)>;

    StringExtensions() = delete;

    // value = the zero value; false for an empty parseFunc, else parseFunc's result.
    template <class T>
    static bool GetStringToValue(const std::string& strValue, T& value, const TryParse<T>& parseFunc)
    {
        value = T{};
        if (!parseFunc)
        {
            return false;
        }
        return parseFunc(strValue, value);
    }

    // parseFunc's value, whatever its result; NullReferenceException for an empty parseFunc.
    template <class T> static T GetValue(const std::string& str, const TryParse<T>& parseFunc)
    {
        if (!parseFunc)
        {
            throw NullReferenceException();
        }
        T value{};
        (void)parseFunc(str, value);
        return value;
    }

    // Three numbers separated by commas, with or without parentheses and blanks around them. Components that
    // do not read stay 0; true only when all three read.
    static bool TryParseVector3(const std::string& str, Platform::Vector3& value);
    // The vector TryParseVector3 leaves, whether or not it read.
    static Platform::Vector3 ToVector3(const std::string& str);

    static bool IsNullOrEmpty(const char* str) { return str == nullptr || *str == '\0'; }
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
    static bool IsNullOrEmpty(const std::string& str) { return str.empty(); }
    static bool IsNullOrWhiteSpace(const char* str)
    {
        return str == nullptr || IsNullOrWhiteSpace(std::string_view(str));
    }
    static bool IsNullOrWhiteSpace(const std::string& str)
    {
        return IsNullOrWhiteSpace(std::string_view(str));
    }
    static bool IsNullOrWhiteSpace(std::string_view str);

    // ---- the parsers the game passes

    // "True" or "False" in any letter case, blanks around; false on failure.
    static bool TryParseBool(const std::string& str, bool& value);
    // Optional sign and decimal digits, blanks around; 0 on failure (also on overflow).
    static bool TryParseInt(const std::string& str, int& value);
    static bool TryParseInt64(const std::string& str, std::int64_t& value);
    // Sign, digits, '.', ',' group separators before the decimal point, exponent, blanks around; 0 on
    // failure.
    static bool TryParseFloat(const std::string& str, float& value);
    static bool TryParseDouble(const std::string& str, double& value);

    // An enum member by name (case-sensitive), several names separated by commas (or-ed together), or a
    // number; 0 on failure. `entries` is a range of records with `.Value` and `.Name`, one per member.
    template <class E, class Entries>
    requires std::is_enum_v<E>
    static bool TryParseEnum(const std::string& str, E& value, const Entries& entries)
    {
        using U = std::underlying_type_t<E>;
        value = E{};
        const std::string_view text = Trim(str);
        if (text.empty())
        {
            return false;
        }
        const char first = text.front();
        if ((first >= '0' && first <= '9') || first == '-' || first == '+')
        {
            std::int64_t number = 0;
            if (!TryParseInt64(std::string(text), number) ||
                number < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
                (number > 0 && static_cast<std::uint64_t>(number) >
                                   static_cast<std::uint64_t>(std::numeric_limits<U>::max())))
            {
                return false;
            }
            value = static_cast<E>(static_cast<U>(number));
            return true;
        }
        U combined = 0;
        std::string_view rest = text;
        while (true)
        {
            const std::size_t comma = rest.find(',');
            const std::string_view name = Trim(rest.substr(0, comma));
            bool found = false;
            for (const auto& entry : entries)
            {
                if (std::string_view(entry.Name) == name)
                {
                    combined = static_cast<U>(combined | static_cast<U>(entry.Value));
                    found = true;
                    break;
                }
            }
            if (!found)
            {
                return false;
            }
            if (comma == std::string_view::npos)
            {
                break;
            }
            rest = rest.substr(comma + 1);
        }
        value = static_cast<E>(combined);
        return true;
    }
    // A parser of the enum over the given member table.
    template <class E, class Entries> static TryParse<E> EnumParser(const Entries& entries)
    {
        return [entries](const std::string& str, E& value) { return TryParseEnum<E>(str, value, entries); };
    }

    // The text without blanks (white space) at both ends.
    static std::string_view Trim(std::string_view text);
};

} // namespace Vantrel::Tools
