/*
 * Records each new error's code for the thread that makes it, and turns codes into messages.
 * `last` reads that record, which starts as `none`.
 */
#include "provider/ProviderError.h"

namespace penvale {
namespace {

thread_local auto lastCode = ProviderError::Code::none;

}  // namespace

ProviderError::ProviderError(Code code) : code_(code) {
    // Constructing an error is enough to record it, even if it is caught at once. Copying one
    // records nothing.
    lastCode = code;
}

ProviderError::Code ProviderError::last() {
    return lastCode;
}

const char* ProviderError::what() const noexcept {
    switch (code_) {
        case Code::badKey: return "The provider has no such key";
        case Code::badLength: return "The provider was given data of a wrong length";
        case Code::badData: return "The provider was given bad data";
        case Code::badAlgorithm: return "The algorithm does not suit the provider's call";
        case Code::badKeyState: return "The key cannot be used in that way";
        case Code::fileError: return "The provider cannot read or write its store";
        case Code::badEncoding: return "The certificate is malformed";
        // Listed instead of a `default`, so that compilers can warn when a new code has no
        // message.
        case Code::none:
        case Code::internalFailure: break;
    }
    return "The provider failed";
}

}  // namespace penvale
