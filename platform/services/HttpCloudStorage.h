#pragma once

#include "platform/services/HttpCloudStorageOptions.h"
#include "platform/services/ICloudStorage.h"

#include <string>

namespace Vantrel::Platform::Services
{

// Cloud storage in an HTTP object store, spoken through Content::HttpClient. The bucket URL is
// "http(s)://host[:port]/<bucket>"; an object lives at the bucket URL, "/", and its path with every segment
// percent-encoded. The protocol:
//   PUT    <object>  body = the bytes, header Content-MD5 = Base64 of their MD5; 2xx on success
//   GET    <object>  200 with the bytes and Content-MD5
//   HEAD   <object>  200 with Content-Length and Content-MD5
//   DELETE <object>  2xx on success
// and 404 for a missing object. Connection failures and timeouts are Unreachable, never a hang: every request
// ends within the options' RequestTimeout, however slowly the store sends. Redirects are not followed and
// only http and https are spoken. Calls run the transfer before their task returns.
class HttpCloudStorage : public ICloudStorage
{
public:
    static constexpr const char* Md5Header = "Content-MD5";

    // Throws CloudStorageException (InvalidUrl) when the bucket URL is not http or https.
    explicit HttpCloudStorage(std::string bucketUrl, HttpCloudStorageOptions options = {});

    Task<CloudObjectMetadata> GetMetadata(std::string objectUrl) override;
    // Refuses an object whose announced or received size passes maxBytes; checks the bytes against the MD5
    // the store sends.
    Task<std::vector<std::uint8_t>> GetBytes(std::string objectUrl, std::int64_t maxBytes,
                                             CancellationToken token) override;
    Task<void> PutFile(std::string objectUrl, std::filesystem::path localFile) override;
    Task<void> Delete(std::string objectUrl) override;

    // The request URL of an object URL in this bucket, its segments encoded again in canonical form; throws
    // CloudStorageException (InvalidUrl) for a URL outside the bucket or with an unsafe segment.
    std::string RequestUrl(const std::string& objectUrl) const;

private:
    std::string _bucketUrl;
    HttpCloudStorageOptions _options;
};

} // namespace Vantrel::Platform::Services
