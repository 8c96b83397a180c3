#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <penvale/RawValue.h>
#include <penvale/URL.h>

namespace penvale {

/// A certification authority with which the server can enrol a key.
struct CaPolicy {
    enum class CaType { KarvellCA15Enroll, KarvellCA20Enroll, SigvoOutOfBandEnroll };

    struct SubjectNameComponent {
        bool isRequired = false;
        std::int64_t order = 0;
        std::string oid;
        std::string name;
        std::optional<std::string> value;
        std::string stringIdentifier;
    };

    struct TemplateInfo {
        std::string name;
        URL descriptionUri;
        std::vector<std::string> templates;
    };

    std::int64_t id = 0;
    std::string name;
    bool active = false;
    bool snChangesEnable = false;
    bool allowUserMode = false;
    std::vector<SubjectNameComponent> namePolicy;
    CaType caType = CaType::SigvoOutOfBandEnroll;
    /// Empty when the server sent none, or something else.
    std::map<std::string, std::vector<std::string>> ekuTemplates;
    /// Those that could be read.
    std::vector<TemplateInfo> templatesInfos;
};

template <>
inline constexpr auto rawValues<CaPolicy::CaType> =
    std::to_array<std::string_view>({"KarvellCA15Enroll", "KarvellCA20Enroll", "SigvoOutOfBandEnroll"});

/// A way of signing that the server offers.
struct ProccessingTemplate {
    std::int64_t id = 0;
    std::string description;
};

struct SigvoSignServerParams {
    std::vector<CaPolicy> caPolicies;
    std::vector<ProccessingTemplate> processingTemplates;
};

}  // namespace penvale
