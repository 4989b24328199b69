#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

typedef struct x509_st X509;

namespace Vantrel::Engine
{

// The certificate a backend service's certificate asset holds, as X.509 (PEM text or DER bytes). A channel is
// only made once its service's certificate reads as one.
class ClientCertificate
{
public:
    // Throws std::invalid_argument, naming the asset key, when the bytes are no X.509 certificate.
    static ClientCertificate Parse(std::span<const std::uint8_t> bytes, std::string_view assetKey);

    // The subject's distinguished name, in OpenSSL's one-line form.
    std::string Subject() const;

private:
    explicit ClientCertificate(std::shared_ptr<X509> certificate) : _certificate(std::move(certificate)) {}

    std::shared_ptr<X509> _certificate;
};

} // namespace Vantrel::Engine
