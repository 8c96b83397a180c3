#include <penvale/Penvale.h>
#include <penvale/SigvoError.h>

#include "core/Catching.h"
#include "core/Log.h"
#include "keys/Activation.h"
#include "model/DeviceSchemas.h"

namespace penvale {
namespace {

/// The value, or `qrTypeInvalid` in the place of whatever `work` throws.
template <class Work>
auto orInvalid(const Work& work) {
    auto result = catching(work);
    if (!result) throw SigvoError::qrTypeInvalid();
    return std::move(result).value();
}

/// The text of every QR code of ours: {"type": "...", "data": {...}}. Any other text throws `qrTypeInvalid`.
class Envelope {
public:
    explicit Envelope(std::string_view text) : document_(orInvalid([text] { return JsonDocument(text); })) {}

    std::string type() const { return member("type", &JsonValue::isString).string(); }
    JsonValue data() const { return member("data", &JsonValue::isObject); }

private:
    JsonValue member(std::string_view key, bool (JsonValue::*hasType)() const) const {
        const JsonValue root = document_.root();
        const auto value = root.isObject() ? root.member(key) : std::nullopt;
        if (!value || !(*value.*hasType)()) throw SigvoError::qrTypeInvalid();
        return *value;
    }

    JsonDocument document_;
};

template <SigvoQRCode Payload>
Payload recognized(JsonValue data) {
    log(OSLog::common, "QR code type: " + std::string(Payload::associatedType));
    return decode<Payload>(data);
}

}  // namespace

AnySigvoQRCode Penvale::analyzeQR(std::string_view qr) {
    const Envelope envelope(qr);
    const std::string type = envelope.type();
    const JsonValue data = envelope.data();
    if (type == SigvoQRCodeKinit::associatedType) return recognized<SigvoQRCodeKinit>(data);
    if (type == SigvoQRCodeVerification::associatedType) return recognized<SigvoQRCodeVerification>(data);
    if (type == SigvoQRCodeNewDevice::associatedType) return recognized<SigvoQRCodeNewDevice>(data);

    // Not by its name, which is a piece of somebody's QR text.
    log(OSLog::common, "QR code type: unknown");
    throw SigvoError::qrTypeInvalid();
}

template <SigvoQRCode Payload>
Payload Penvale::analyzeQR(std::string_view qr) {
    const Envelope envelope(qr);
    if (envelope.type() != Payload::associatedType) throw SigvoError::qrTypeInvalid();
    return orInvalid([&] { return decode<Payload>(envelope.data()); });
}

template SigvoQRCodeKinit Penvale::analyzeQR(std::string_view);
template SigvoQRCodeNewDevice Penvale::analyzeQR(std::string_view);
template SigvoQRCodeVerification Penvale::analyzeQR(std::string_view);

SigvoQRCodeKinit Penvale::activate(const SigvoQRCodeKinit& qrCodeKinit, std::string_view code) {
    if (qrCodeKinit.isActivated()) return qrCodeKinit;
    log(OSLog::security, "Activating kInit");
    return activated(qrCodeKinit, code);
}

}  // namespace penvale
