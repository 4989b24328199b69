#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Vantrel::Tools
{

// One argument of a composite format text: a whole number, a floating-point number (single or double
// precision, which write their shortest form differently), a boolean or a text.
class FormatArgument
{
public:
    struct Single
    {
        float Value;
    };
    using Value = std::variant<std::int64_t, std::uint64_t, double, Single, bool, std::string>;

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
        FormatArgument(T value) // NOLINT: an argument is any value
    {
        if constexpr (std::is_signed_v<T>)
        {
            _value = static_cast<std::int64_t>(value);
        }
        else
        {
            _value = static_cast<std::uint64_t>(value);
        }
    }
    FormatArgument(double value) : _value(value) {}                                        // NOLINT
    FormatArgument(float value) : _value(Single{value}) {}                                 // NOLINT
    FormatArgument(bool value) : _value(value) {}                                          // NOLINT
    FormatArgument(std::string_view text) : _value(std::string(text)) {}                   // NOLINT
    FormatArgument(const std::string& text) : _value(text) {}                              // NOLINT
    FormatArgument(const char* text) : _value(std::string(text == nullptr ? "" : text)) {} // NOLINT
    FormatArgument(char letter) : _value(std::string(1, letter)) {}                        // NOLINT

    const Value& Get() const { return _value; }

private:
    Value _value;
};

} // namespace Vantrel::Tools
