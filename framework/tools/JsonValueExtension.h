#pragma once

#include "framework/tools/StringExtensions.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Vantrel::Tools
{

// Typed, failure-tolerant reads of the members of a JSON object. No error leaves these operations.
class JsonValueExtension
{
public:
    JsonValueExtension() = delete;

    // The member's text: a string as it stands; a number in the invariant form (an integer without, a
    // fraction with a decimal point); a boolean as "True" or "False". The empty text when token is null or
    // not an object, the member is missing, null, an object or an array.
    static std::string Get(const nlohmann::json* token, const std::string& key);
    static std::string Get(const nlohmann::json& token, const std::string& key) { return Get(&token, key); }

    // The member's text read with parseFunc (StringExtensions::GetValue); the zero value when the member is
    // missing or null, or anything fails (an empty parseFunc included).
    template <class T>
    static T Get(const nlohmann::json* token, const std::string& key,
                 const StringExtensions::TryParse<T>& parseFunc)
    {
        try
        {
            std::string text;
            if (!TryGetText(token, key, text))
            {
                return T{};
            }
            return StringExtensions::GetValue<T>(text, parseFunc);
        }
        catch (...)
        {
            return T{};
        }
    }
    template <class T>
    static T Get(const nlohmann::json& token, const std::string& key,
                 const StringExtensions::TryParse<T>& parseFunc)
    {
        return Get<T>(&token, key, parseFunc);
    }

    // The member's text; false when it has none (see Get).
    static bool TryGetText(const nlohmann::json* token, const std::string& key, std::string& text);
};

} // namespace Vantrel::Tools
