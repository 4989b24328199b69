#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Platform::Services
{

// What a cloud object's metadata tells: the MD5 digest of its bytes in Base64 (24 characters) and its size.
struct CloudObjectMetadata
{
    std::string Md5Hash;
    std::int64_t Size = 0;
};

} // namespace Vantrel::Platform::Services
