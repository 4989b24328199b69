#include "tests/support/backend/TestCertificate.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <random>
#include <stdexcept>

namespace Vantrel::Testing
{

namespace
{

template <class T, void (*Free)(T*)> struct Deleter
{
    void operator()(T* value) const { Free(value); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;

void BioFree(BIO* bio)
{
    BIO_free(bio);
}
using Bio = std::unique_ptr<BIO, Deleter<BIO, BioFree>>;

void Require(bool ok, const char* what)
{
    if (!ok)
    {
        throw std::runtime_error(std::string("the test certificate could not be made: ") + what);
    }
}

std::string TextOf(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

void AddExtension(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    Extension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    Require(extension != nullptr, "extension");
    Require(X509_add_ext(certificate, extension.get(), -1) == 1, "add extension");
}

} // namespace

TestCertificate TestCertificate::Generate(const std::string& commonName)
{
    Key key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");

    Certificate certificate(X509_new());
    Require(certificate != nullptr, "certificate");
    X509_set_version(certificate.get(), 2);
    std::random_device random;
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), static_cast<long>(random() & 0x7fffffff) + 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(certificate.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(certificate.get(), NID_subject_key_identifier, "hash");
    Require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "sign");

    TestCertificate made;
    Bio certificateText(BIO_new(BIO_s_mem()));
    Require(PEM_write_bio_X509(certificateText.get(), certificate.get()) == 1, "write certificate");
    made._certificatePem = TextOf(certificateText.get());
    Bio keyText(BIO_new(BIO_s_mem()));
    Require(PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "write key");
    made._privateKeyPem = TextOf(keyText.get());
    return made;
}

} // namespace Vantrel::Testing
