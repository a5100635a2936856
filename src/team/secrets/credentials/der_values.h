// What a value of base64 that starts a DER structure ("MII…") holds, read from its first bytes
// alone: a certificate, a certificate request or a public key is published and shown; anything
// else (a private key, a PKCS#12 keystore, an encrypted key, bytes no reader knows) is a secret.
// Reads the first 40 characters at most.
#pragma once

#include <string_view>

namespace secrets {

// Whether base64 text starting with a DER SEQUENCE reads as published material: a SEQUENCE whose
// first member is a SEQUENCE of two length bytes (a certificate's, a request's or a revocation
// list's body), an RSA key's public form (SubjectPublicKeyInfo, or PKCS#1's modulus first).
bool published_der(std::string_view base64);

}  // namespace secrets
