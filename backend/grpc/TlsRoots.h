#pragma once

#include <string>

namespace Vantrel::Engine
{

// The certificate authorities an https:// channel trusts: the system's bundle (the one OpenSSL is set up
// with, or the file SSL_CERT_FILE names), or, when set, a PEM text of the process's own (a test's root, a
// private deployment's).
class TlsRoots
{
public:
    // Trusts only the roots in `pem` from now on. An empty text goes back to the system's.
    static void Use(std::string pem);
    static void UseSystemRoots() { Use({}); }

    // The PEM text of the roots to trust now. Throws std::runtime_error, naming the file, when the system's
    // bundle cannot be read.
    static std::string Pem();
};

} // namespace Vantrel::Engine
