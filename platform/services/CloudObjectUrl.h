#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform::Services
{

// Object URLs of a bucket: the bucket URL, "/", then the object's path of percent-encoded segments.
class CloudObjectUrl
{
public:
    // Percent-encodes all but the unreserved characters (letters, digits, "-", ".", "_", "~").
    static std::string EncodeSegment(std::string_view segment);
    // The bucket URL without trailing separators.
    static std::string NormalizeBucketUrl(std::string bucketUrl);
    // The decoded path segments of an object URL in the (normalized) bucket. Every segment must be a plain
    // name: not empty, ".", "..", and without separators or control characters once decoded. Throws
    // CloudStorageException (InvalidUrl) otherwise.
    static std::vector<std::string> Segments(const std::string& bucketUrl, const std::string& objectUrl);
};

} // namespace Vantrel::Platform::Services
