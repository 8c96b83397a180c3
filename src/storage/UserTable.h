#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Database.h"
#include "storage/UserEntity.h"

namespace penvale {

/// The SQL of the table "UserEntity". Everything throws `DatabaseError`.
class UserTable {
public:
    explicit UserTable(Database& database) : database_(database) {}

    /// Creates the table or brings it up to date. A store that is damaged or from a newer version is left as it is.
    void migrate();

    /// In the order in which they were stored.
    std::vector<UserEntity> fetchAll();
    std::optional<UserEntity> fetch(const std::string& storageId);

    /// Adds the row, or replaces the one with its `storageId`.
    void save(const UserEntity& entity);
    void delete_(const std::string& storageId);

private:
    std::size_t version();

    Database& database_;
};

}  // namespace penvale
