#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib
{
class Server;
}

namespace Vantrel::Platform::Services::Testing
{

// An HTTP object store on 127.0.0.1 speaking the store protocol: PUT with the body and Content-MD5 (checked:
// 400 on a mismatch), GET with the body and Content-MD5, HEAD with the metadata, DELETE; 404 for a missing
// object. Objects are kept by their decoded path.
class CloudStoreTestServer
{
public:
    CloudStoreTestServer();
    ~CloudStoreTestServer();

    int Port() const { return _port; }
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

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, Object> _objects;
    std::string _trickling;
    std::condition_variable _stopping;
    bool _stopped = false;
    std::vector<std::string> _log;
};

} // namespace Vantrel::Platform::Services::Testing
