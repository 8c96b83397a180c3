#pragma once

#include <penvale/SigvoCertificate.h>
#include <penvale/SigvoSignServerParams.h>

#include "core/Coding.h"
#include "model/RequestBodies.h"

namespace penvale {

template <>
struct Fields<SigvoCertificate> {
    static void of(auto& certificate, auto& field) {
        field("type", certificate.type);
        field("cid", certificate.sigvoCertificateId);
        field("rid", certificate.sigvoRequestId);
        field("caId", certificate.caID);
        field("content", certificate.content);
        field("friendlyName", certificate.friendlyName);
        field("state", certificate.state);
        field("dn", certificate.dn);
        field("notBefore", certificate.notBefore);
        field("notAfter", certificate.notAfter);
        field("isDefault", certificate.isDefault);
    }
};

template <>
struct Coding<CertificateRevokingReason> {
    static CertificateRevokingReason decode(JsonValue value) {
        return meaningful(fromRawValue<CertificateRevokingReason>(value.integer()), "unknown value");
    }
    static void encode(CertificateRevokingReason reason, JsonWriter json) { json.integer(rawValue(reason)); }
};

template <>
struct Fields<CertificatesRequestBody> {
    static void of(auto& body, auto& field) {
        field("caId", body.caId);
        field("tid", body.tid);
        field("dn", body.dn);
        field("cid", body.cid);
        field("rid", body.rid);
        field("friendlyName", body.friendlyName);
        field("crt", body.crt);
        field("isDefault", body.isDefault);
        field("date", body.date);
        field("reason", body.reason);
        field("holdDate", body.holdDate);
        field("unholdDate", body.unholdDate);
    }
};

template <>
struct Fields<CaPolicy::SubjectNameComponent> {
    static void of(auto& component, auto& field) {
        field("isRequired", component.isRequired);
        field("order", component.order);
        field("oid", component.oid);
        field("name", component.name);
        field("value", component.value);
        field("stringIdentifier", component.stringIdentifier);
    }
};

template <>
struct Fields<CaPolicy::TemplateInfo> {
    static void of(auto& info, auto& field) {
        field("name", info.name);
        field("descriptionUri", info.descriptionUri);
        field("templates", info.templates);
    }
};

template <>
struct Fields<CaPolicy> {
    static void of(auto& policy, auto& field) {
        field("id", policy.id);
        field("name", policy.name);
        field("active", policy.active);
        field("snChangesEnable", policy.snChangesEnable);
        field("allowUserMode", policy.allowUserMode);
        field("namePolicy", policy.namePolicy);
        field("caType", policy.caType);
        field.lenient("ekuTemplates", policy.ekuTemplates);
        field.lenientElements("templates", policy.templatesInfos);
    }
};

template <>
struct Fields<ProccessingTemplate> {
    static void of(auto& processing, auto& field) {
        field("id", processing.id);
        field("description", processing.description);
    }
};

template <>
struct Fields<SigvoSignServerParams> {
    static void of(auto& params, auto& field) {
        field("caPolicies", params.caPolicies);
        field("processingTemplates", params.processingTemplates);
    }
};

}  // namespace penvale
