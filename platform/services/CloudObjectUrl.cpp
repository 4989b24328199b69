/*
 * Translates between object URLs and plain path segments for one bucket. Segments strips the
 * bucket prefix, cuts the rest at each slash, and passes every piece through PercentDecode and
 * then IsPlainName; EncodeSegment goes the other way for a single segment. Segments compares the
 * bucket URL as text, so it needs the form NormalizeBucketUrl gives.
 */
#include "platform/services/CloudObjectUrl.h"

#include "platform/engine/StringOps.h"
#include "platform/services/CloudStorageException.h"

#include <optional>

namespace Vantrel::Platform::Services
{
namespace
{

std::optional<std::string> PercentDecode(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            result.push_back(text[i]);
            continue;
        }
        // An escape needs two characters after the percent sign: "%41" passes and gives 4 * 16 + 1
        // = 65, "A", while "%4" ends too early and yields no value.
        if (i + 2 >= text.size())
        {
            return std::nullopt;
        }
        const int high = StringOps::HexDigitValue(text[i + 1]);
        const int low = StringOps::HexDigitValue(text[i + 2]);
        if (high < 0 || low < 0)
        {
            return std::nullopt;
        }
        result.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return result;
}

// Judges the decoded text, so an escaped separator such as "%2F" is refused just like a literal
// one. Bytes from 0x80 up pass, which lets UTF-8 names through.
bool IsPlainName(const std::string& segment)
{
    if (segment.empty() || segment == "." || segment == "..")
    {
        return false;
    }
    for (unsigned char c : segment)
    {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\')
        {
            return false;
        }
    }
    return true;
}

bool IsUnreserved(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

std::string CloudObjectUrl::EncodeSegment(std::string_view segment)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(segment.size());
    // The unsigned type keeps bytes from 0x80 up positive, so both table indexes stay within 0 to
    // 15: 0xE9 gives "%E9".
    for (unsigned char c : segment)
    {
        if (IsUnreserved(c))
        {
            result.push_back(static_cast<char>(c));
        }
        else
        {
            result.push_back('%');
            result.push_back(Hex[c >> 4]);
            result.push_back(Hex[c & 0xF]);
        }
    }
    return result;
}

std::string CloudObjectUrl::NormalizeBucketUrl(std::string bucketUrl)
{
    while (!bucketUrl.empty() && bucketUrl.back() == '/')
    {
        bucketUrl.pop_back();
    }
    return bucketUrl;
}

std::vector<std::string> CloudObjectUrl::Segments(const std::string& bucketUrl, const std::string& objectUrl)
{
    // The length test guarantees at least one character after the slash and keeps the index in
    // range. The slash test keeps a bucket ending in "/b" from matching an object under "/bc".
    if (objectUrl.size() <= bucketUrl.size() + 1 || objectUrl.compare(0, bucketUrl.size(), bucketUrl) != 0 ||
        objectUrl[bucketUrl.size()] != '/')
    {
        throw CloudStorageException(CloudStorageErrorCode::InvalidUrl,
                                    "object URL " + objectUrl + " is not in bucket " + bucketUrl);
    }
    std::vector<std::string> segments;
    std::string_view rest(objectUrl);
    rest.remove_prefix(bucketUrl.size() + 1);
    while (true)
    {
        // Cutting at slashes comes before decoding, so an escaped slash can't add a segment. On
        // the last piece find returns npos, and substr then takes all that remains.
        const std::size_t slash = rest.find('/');
        const std::optional<std::string> segment = PercentDecode(rest.substr(0, slash));
        if (!segment || !IsPlainName(*segment))
        {
            throw CloudStorageException(CloudStorageErrorCode::InvalidUrl,
                                        "object URL " + objectUrl + " has an invalid path segment");
        }
        segments.push_back(*segment);
        if (slash == std::string_view::npos)
        {
            break;
        }
        rest.remove_prefix(slash + 1);
        if (rest.empty())
        {
            throw CloudStorageException(CloudStorageErrorCode::InvalidUrl,
                                        "object URL " + objectUrl + " ends with a separator");
        }
    }
    return segments;
}

} // namespace Vantrel::Platform::Services
