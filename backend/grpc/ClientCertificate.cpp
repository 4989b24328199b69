/*
 * Reads a certificate asset into an OpenSSL X509. Parse tries PEM first and DER second, throws
 * when neither gives a certificate, and puts the raw pointer into a shared_ptr that ends with
 * X509_free, so copies of a ClientCertificate share one object.
 */
#include "backend/grpc/ClientCertificate.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <climits>
#include <stdexcept>

namespace Vantrel::Engine
{

namespace
{

struct BioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};

X509* ReadPem(std::span<const std::uint8_t> bytes)
{
    // The BIO reads from bytes in place, without a copy. The cast to int fits because Parse
    // refuses sizes above INT_MAX.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
    if (!bio)
    {
        return nullptr;
    }
    return PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr);
}

X509* ReadDer(std::span<const std::uint8_t> bytes)
{
    const unsigned char* cursor = bytes.data();
    // d2i_X509 moves cursor past what it has read, which is how leftover bytes show up in the next
    // test.
    X509* certificate = d2i_X509(nullptr, &cursor, static_cast<long>(bytes.size()));
    if (certificate != nullptr && cursor != bytes.data() + bytes.size())
    {
        // Bytes after the certificate: not a certificate file.
        X509_free(certificate);
        return nullptr;
    }
    return certificate;
}

} // namespace

ClientCertificate ClientCertificate::Parse(std::span<const std::uint8_t> bytes, std::string_view assetKey)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
    {
        throw std::invalid_argument("the certificate asset \"" + std::string(assetKey) + "\" is empty");
    }
    X509* certificate = ReadPem(bytes);
    if (certificate == nullptr)
    {
        certificate = ReadDer(bytes);
    }
    // A failed PEM attempt leaves entries in OpenSSL's error queue for this thread even when DER
    // then succeeds; left there, they could be taken for the failure of a later OpenSSL call.
    ERR_clear_error();
    if (certificate == nullptr)
    {
        throw std::invalid_argument("the certificate asset \"" + std::string(assetKey) +
                                    "\" holds no X.509 certificate");
    }
    return ClientCertificate(std::shared_ptr<X509>(certificate, X509_free));
}

std::string ClientCertificate::Subject() const
{
    char buffer[512] = {};
    X509_NAME_oneline(X509_get_subject_name(_certificate.get()), buffer, sizeof(buffer));
    return buffer;
}

} // namespace Vantrel::Engine
