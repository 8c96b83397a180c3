#include "sandbox/TlsIdentity.h"

#include <stdexcept>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "core/Bytes.h"
#include "provider/GostEngine.h"
#include "sandbox/Keys.h"

namespace penvale::sandbox {
namespace {

constexpr long secondsPerDay = 24L * 3600;
constexpr const char* gostCipherSuites = "aGOST:!eNULL";

struct Subject {
    Owned<EVP_PKEY, EVP_PKEY_free> key;
    Owned<X509, X509_free> certificate;
};

void check(bool hasSucceeded) {
    if (hasSucceeded) return;
    const char* reason = ERR_reason_error_string(ERR_get_error());
    throw std::runtime_error(std::string("Cannot set up GOST TLS: ") + (reason ? reason : "unknown reason"));
}

Owned<EVP_PKEY, EVP_PKEY_free> generateKey() {
    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new_id(NID_id_GostR3410_2012_256, nullptr));
    EVP_PKEY* key = nullptr;
    check(context && EVP_PKEY_keygen_init(context.get()) > 0 &&
          EVP_PKEY_CTX_ctrl_str(context.get(), "paramset", "A") > 0 && EVP_PKEY_keygen(context.get(), &key) > 0);
    return Owned<EVP_PKEY, EVP_PKEY_free>(key);
}

/// Without an issuer the certificate is signed by its own key.
Subject certify(const std::string& name, int extensionId, const std::string& extensionValue, const Subject* issuer) {
    Subject subject{generateKey(), Owned<X509, X509_free>(X509_new())};
    const Subject& signer = issuer ? *issuer : subject;
    X509* certificate = subject.certificate.get();
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, extensionId, extensionValue.c_str()));
    check(certificate && extension && X509_set_version(certificate, X509_VERSION_3) &&
          ASN1_INTEGER_set(X509_get_serialNumber(certificate), issuer ? 2 : 1) &&
          X509_gmtime_adj(X509_getm_notBefore(certificate), -secondsPerDay) &&
          X509_gmtime_adj(X509_getm_notAfter(certificate), 365 * secondsPerDay) &&
          X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_UTF8, asBytes(name).data(),
                                     static_cast<int>(name.size()), -1, 0) &&
          X509_set_issuer_name(certificate, X509_get_subject_name(signer.certificate.get())) &&
          X509_set_pubkey(certificate, subject.key.get()) && X509_add_ext(certificate, extension.get(), -1) &&
          X509_sign(certificate, signer.key.get(), EVP_get_digestbynid(NID_id_GostR3411_2012_256)) > 0);
    return subject;
}

std::string pemText(X509* certificate) {
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    check(memory && PEM_write_bio_X509(memory.get(), certificate));
    char* text = nullptr;
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
    return {text, size};
}

}  // namespace

TlsIdentity makeTlsIdentity(const std::string& alternativeNames) {
    check(loadGostEngine());

    // A client may trust several sandboxes at once, and finds a root by its name.
    const auto root = certify(newIdentifier("Sandbox root"), NID_basic_constraints, "critical,CA:TRUE", nullptr);
    const auto server = certify("Sandbox server", NID_subject_alt_name, alternativeNames, &root);

    Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_server_method()));
    check(context && SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) &&
          SSL_CTX_set_max_proto_version(context.get(), TLS1_2_VERSION) &&
          SSL_CTX_set_cipher_list(context.get(), gostCipherSuites) &&
          SSL_CTX_use_certificate(context.get(), server.certificate.get()) &&
          SSL_CTX_use_PrivateKey(context.get(), server.key.get()));
    return {std::move(context), pemText(root.certificate.get())};
}

}  // namespace penvale::sandbox
