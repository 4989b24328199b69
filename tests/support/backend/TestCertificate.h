#pragma once

#include <string>

namespace Vantrel::Testing
{

// A self-signed certificate for 127.0.0.1 and "localhost" with its private key, both PEM, made fresh by
// OpenSSL for the test that asks (valid from an hour ago for a day). It is its own root: a client trusts
// the server that presents it by trusting it.
class TestCertificate
{
public:
    // `commonName` tells certificates apart; the host names are the same for every one.
    static TestCertificate Generate(const std::string& commonName = "vantrel test server");

    const std::string& CertificatePem() const { return _certificatePem; }
    const std::string& PrivateKeyPem() const { return _privateKeyPem; }

private:
    std::string _certificatePem;
    std::string _privateKeyPem;
};

} // namespace Vantrel::Testing
