/*
 * Supplies the PEM roots from a mutex-guarded, process-wide override when one is set, else from a
 * bundle file that is read again on each call.
 */
#include "backend/grpc/TlsRoots.h"

#include <openssl/x509.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>

namespace Vantrel::Engine
{

namespace
{

struct Shared
{
    std::mutex mutex;
    std::string pem;
};

Shared& Process()
{
    static Shared shared;
    return shared;
}

std::string SystemBundlePath()
{
    // A variable that is set but empty counts as unset.
    const char* fromEnvironment = std::getenv(X509_get_default_cert_file_env());
    if (fromEnvironment != nullptr && *fromEnvironment != '\0')
    {
        return fromEnvironment;
    }
    return X509_get_default_cert_file();
}

} // namespace

void TlsRoots::Use(std::string pem)
{
    auto& shared = Process();
    std::lock_guard lock(shared.mutex);
    shared.pem = std::move(pem);
}

std::string TlsRoots::Pem()
{
    {
        // The lock covers only the copy of the override; the file below is read without it.
        auto& shared = Process();
        std::lock_guard lock(shared.mutex);
        if (!shared.pem.empty())
        {
            return shared.pem;
        }
    }
    const std::string path = SystemBundlePath();
    std::ifstream in(path, std::ios::binary);
    std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that does not open sets failbit without eofbit and throws here; an empty or non-PEM
    // one gets past this and fails the marker search.
    if (!in.good() && !in.eof())
    {
        throw std::runtime_error("the system's certificate authorities could not be read from " + path);
    }
    if (pem.find("-----BEGIN CERTIFICATE-----") == std::string::npos)
    {
        throw std::runtime_error("the system's certificate bundle " + path + " holds no certificate");
    }
    return pem;
}

} // namespace Vantrel::Engine
