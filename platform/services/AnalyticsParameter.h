/*
 * Pairs a name with one of three value types, the constructors settling which variant alternative
 * an argument ends up in.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Vantrel::Platform::Services
{

// A named value sent with an analytics event: a whole number, a floating-point number or a text.
struct AnalyticsParameter
{
    using Value = std::variant<std::int64_t, double, std::string>;

    std::string name;
    Value value;

    AnalyticsParameter(std::string name_, std::int64_t value_) : name(std::move(name_)), value(value_) {}
    // Without this overload an int argument would be ambiguous, as its conversions to int64_t,
    // double and float rank equally.
    AnalyticsParameter(std::string name_, int value_) : name(std::move(name_)), value(std::int64_t{value_}) {}
    AnalyticsParameter(std::string name_, double value_) : name(std::move(name_)), value(value_) {}
    AnalyticsParameter(std::string name_, float value_)
        : name(std::move(name_)), value(static_cast<double>(value_))
    {
    }
    AnalyticsParameter(std::string name_, std::string value_)
        : name(std::move(name_)), value(std::move(value_))
    {
    }
    // The pointer must refer to a null-terminated text; its characters are copied into the
    // variant.
    AnalyticsParameter(std::string name_, const char* value_)
        : name(std::move(name_)), value(std::string(value_))
    {
    }
};

} // namespace Vantrel::Platform::Services
