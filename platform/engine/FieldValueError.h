#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Vantrel::Platform
{

// A field value of a prefab description that cannot be read (wrong type, out of range, dangling path or
// address). The prefab loader adds the file, object, component and field it belongs to.
class FieldValueError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;

    // "expected <what>, found <the value>", the value shown short.
    static FieldValueError Expected(const std::string& what, const nlohmann::json& found)
    {
        return FieldValueError("expected " + what + ", found " + Describe(found));
    }

    static std::string Describe(const nlohmann::json& value)
    {
        switch (value.type())
        {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::string:
            return "string " + value.dump();
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        default:
            return "number " + value.dump();
        }
    }
};

} // namespace Vantrel::Platform
