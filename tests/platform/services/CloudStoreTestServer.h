#pragma once

#include "LocalHttpServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vantrel::Platform::Services::Testing
{

// An HTTP object store on 127.0.0.1 speaking the store protocol: PUT with the body and Content-MD5 (checked:
// 400 on a mismatch), GET with the body and Content-MD5, HEAD with the metadata, DELETE; 404 for a missing
// object. Objects are kept by their decoded path.
class CloudStoreTestServer
{
public:
    CloudStoreTestServer();

    int Port() const { return _http.Port(); }
    std::string BucketUrl(const std::string& bucket) const;

    void SetObject(const std::string& path, std::string body, std::string md5);
    // GET of this path announces a large object and sends one byte of it every 50 ms until the server stops.
    void SetTrickling(const std::string& path);
    bool HasObject(const std::string& path) const;
    std::string Body(const std::string& path) const;
    // The methods and decoded paths of every request so far, e.g. "PUT /b/x".
    std::vector<std::string> Log() const;

private:
    struct Object
    {
        std::string body;
        std::string md5;
    };

    mutable std::mutex _mutex;
    std::map<std::string, Object> _objects;
    std::string _trickling;
    std::vector<std::string> _log;
    // Last, so that it stops before the objects its answers read go.
    Vantrel::Testing::LocalHttpServer _http;
};

} // namespace Vantrel::Platform::Services::Testing
