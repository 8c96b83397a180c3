/*
 * Analyzes each input as a QR code of any kind, and then as each of the three payload types. The
 * two ways must agree on the type, may fail only with the stated errors, and a kinit payload from
 * either goes on to activation.
 */
#include <penvale/CodingErrors.h>
#include <penvale/Penvale.h>
#include <penvale/SigvoError.h>

#include "core/RecordAccess.h"
#include "fuzz/Fuzzing.h"
#include "keys/Cryptor.h"

namespace penvale::test {
namespace {

/// Tries the activation code where one is needed, and frees the key.
void useUp(const AnySigvoQRCode& code) {
    const auto* kinit = std::get_if<SigvoQRCodeKinit>(&code);
    if (!kinit) return;
    const auto activated = catching([&] { return Penvale::activate(*kinit, seedPassword); });
    expectOnly(activated, SigvoError::wrongPassword());
    // Otherwise this key would still be counted as open after the input. Content that is not a key
    // handle makes std::get throw, which is a finding too.
    if (activated) release(std::get<KeyDataHandle>(internal(activated.value()).content));
}

template <SigvoQRCode Payload>
void analyzeAs(std::string_view text, const Result<AnySigvoQRCode>& any) {
    const auto payload = catching([&] { return Penvale::analyzeQR<Payload>(text); });
    expectOnly(payload, SigvoError::qrTypeInvalid());
    // When the text is a kinit code, the kinit call must succeed and the other two must fail; when
    // the general analysis fails, all three must.
    expect(payload.isSuccess() == (any && std::holds_alternative<Payload>(any.value())), "both analyses agree");
    if (payload) useUp(payload.value());
}

}  // namespace

Target makeTarget() {
    return [](ByteView input) {
        const std::string_view text = asText(input);
        const auto any = catching([&] { return Penvale::analyzeQR(text); });
        if (any) {
            useUp(any.value());
        } else if (!any.error().as<DecodingError>()) {
            expectOnly(any, SigvoError::qrTypeInvalid(), SigvoError::wrongPassword());
        }
        analyzeAs<SigvoQRCodeKinit>(text, any);
        analyzeAs<SigvoQRCodeNewDevice>(text, any);
        analyzeAs<SigvoQRCodeVerification>(text, any);
    };
}

}  // namespace penvale::test
