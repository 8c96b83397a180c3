#pragma once

namespace penvale {

/// The friend through which the SDK reaches what a public record keeps from the host.
struct RecordAccess {
    template <class Record>
    static Record blank(const auto&... required) {
        return Record(required...);
    }

    static auto& internal(auto& record) { return record.internal_; }
};

/// A record with nothing filled in but what it cannot be without, also of a type that the host cannot make.
template <class Record>
Record blankRecord(const auto&... required) {
    return RecordAccess::blank<Record>(required...);
}

/// The fields of a record that the host cannot see: `internal(user).storageId`.
auto& internal(auto& record) {
    return RecordAccess::internal(record);
}

}  // namespace penvale
