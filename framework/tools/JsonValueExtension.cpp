#include "framework/tools/JsonValueExtension.h"

namespace Vantrel::Tools
{

bool JsonValueExtension::TryGetText(const nlohmann::json* token, const std::string& key, std::string& text)
{
    text.clear();
    if (token == nullptr || !token->is_object())
    {
        return false;
    }
    const auto it = token->find(key);
    if (it == token->end())
    {
        return false;
    }
    const nlohmann::json& member = *it;
    switch (member.type())
    {
    case nlohmann::json::value_t::string:
        text = member.get_ref<const std::string&>();
        return true;
    case nlohmann::json::value_t::boolean:
        text = member.get<bool>() ? "True" : "False";
        return true;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        // nlohmann writes numbers in the invariant form, whatever the process's locale.
        text = member.dump();
        return true;
    default:
        return false;
    }
}

std::string JsonValueExtension::Get(const nlohmann::json* token, const std::string& key)
{
    try
    {
        std::string text;
        return TryGetText(token, key, text) ? text : std::string();
    }
    catch (...)
    {
        return {};
    }
}

} // namespace Vantrel::Tools
