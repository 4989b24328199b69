#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Vantrel::Platform::Content
{

// A key the content system is asked for: an address, a label, an asset id or any other key a catalog lists.
// Keys are texts; a key may also hold a number (lists of keys kept by the game can hold both), which names
// nothing in a catalog.
class ContentKey
{
public:
    ContentKey() = default;
    ContentKey(std::string text) : _value(std::move(text)) {}
    ContentKey(const char* text) : _value(std::string(text)) {}
    ContentKey(std::string_view text) : _value(std::string(text)) {}
    ContentKey(std::int64_t number) : _value(number) {}
    ContentKey(int number) : _value(static_cast<std::int64_t>(number)) {}

    bool IsText() const { return std::holds_alternative<std::string>(_value); }
    bool IsNumber() const { return std::holds_alternative<std::int64_t>(_value); }
    // The text of a text key, null for a number.
    const std::string* Text() const { return std::get_if<std::string>(&_value); }
    const std::int64_t* Number() const { return std::get_if<std::int64_t>(&_value); }
    // The key as shown in logs: the text itself, or the number in decimal.
    std::string ToString() const;

    bool operator==(const ContentKey& other) const = default;

private:
    std::variant<std::string, std::int64_t> _value;
};

} // namespace Vantrel::Platform::Content
