#include "platform/content/ResourceLocation.h"

#include <algorithm>
#include <cctype>

namespace Vantrel::Platform::Content
{

bool ResourceLocation::IsRemoteId(const std::string& internalId)
{
    auto startsWithNoCase = [&](std::string_view prefix)
    {
        // std::equal reads as many characters of the id as the prefix has, so a shorter id must be
        // turned away first.
        if (internalId.size() < prefix.size())
        {
            return false;
        }
        return std::equal(prefix.begin(), prefix.end(), internalId.begin(),
                          [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    };
    return startsWithNoCase("http://") || startsWithNoCase("https://");
}

} // namespace Vantrel::Platform::Content
