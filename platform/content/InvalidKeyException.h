#pragma once

#include "platform/content/ContentException.h"

#include <string>

namespace Vantrel::Platform::Content
{

// No catalog lists a location for the key (of the asked type).
class InvalidKeyException : public ContentException
{
public:
    explicit InvalidKeyException(const std::string& key)
        : ContentException("No location is known for the key '" + key + "'"), _key(key)
    {
    }

    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

} // namespace Vantrel::Platform::Content
