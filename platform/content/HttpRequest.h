#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Vantrel::Platform::Content
{

// One HTTP request for HttpClient::Send.
struct HttpRequest
{
    enum class Verb
    {
        Get,
        Head,
        Put,
        Delete,
    };

    Verb Method = Verb::Get;
    std::string Url;
    // Extra request headers, each "Name: value" ("Name:" removes one libcurl would send).
    std::vector<std::string> Headers;
    // The body of a PUT, read from this file while the transfer runs.
    std::filesystem::path UploadFile;
};

} // namespace Vantrel::Platform::Content
