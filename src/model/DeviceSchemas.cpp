#include "model/DeviceSchemas.h"

#include <penvale/SigvoError.h>

#include "model/KeysAndValues.h"

namespace penvale {

SigvoQRCodeNewDevice Coding<SigvoQRCodeNewDevice>::decode(JsonValue data) {
    const KeysAndValues texts(data, KeysAndValues::NullTexts::dropped);
    const auto kid = texts.value("kid");
    if (!kid) throw SigvoError::qrTypeInvalid();
    return {*kid, texts.rows()};
}

KinitData KinitData::decode(JsonValue data) {
    KinitData kinit{blankRecord<SigvoQRCodeKinit>()};
    auto& code = internal(kinit.code);
    const FieldReader field(data);
    field("kid", code.kid);
    field("uid", code.uid);
    field("service_url", code.serviceURL);
    field("weakness", code.weakness);
    field("activation_required", kinit.activationRequired);
    field("key_content", code.content.emplace<Bytes>());
    return kinit;
}

}  // namespace penvale
