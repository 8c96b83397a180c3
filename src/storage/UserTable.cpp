#include "storage/UserTable.h"

#include <array>

namespace penvale {
namespace {

/// A store whose `user_version` is n has had the first n of these. Released ones never change.
constexpr std::array migrations = {R"(
    CREATE TABLE UserEntity (
        authKey BLOB,
        codeExpirationInterval REAL NOT NULL,
        confirmKey BLOB,
        sigvoUserId TEXT NOT NULL,
        keyFlags INTEGER NOT NULL CHECK (keyFlags BETWEEN -2147483648 AND 2147483647),
        penvaleKeyId TEXT NOT NULL,
        notAfter REAL NOT NULL,
        notBefore REAL NOT NULL,
        serviceURL TEXT NOT NULL,
        state TEXT NOT NULL,
        storageId TEXT NOT NULL PRIMARY KEY,
        verification TEXT NOT NULL,
        alias TEXT,
        externalId TEXT,
        name TEXT,
        profile TEXT,
        userName TEXT,
        qrCode BLOB,
        qrCodeContent TEXT
    ))"};

/// Visits the fields in the order of the table's columns.
void forEachColumn(auto& entity, auto visit) {
    [&](auto&... fields) {
        (visit(fields), ...);
    }(entity.authKey, entity.codeExpirationInterval, entity.confirmKey, entity.sigvoUserId, entity.keyFlags,
      entity.penvaleKeyId, entity.notAfter, entity.notBefore, entity.serviceURL, entity.state, entity.storageId,
      entity.verification, entity.alias, entity.externalId, entity.name, entity.profile, entity.userName, entity.qrCode,
      entity.qrCodeContent);
}

std::optional<UserEntity> nextRow(Statement& query) {
    if (!query.step()) return std::nullopt;
    UserEntity entity;
    forEachColumn(entity, [&](auto& field) { query.read(field); });
    return entity;
}

}  // namespace

void UserTable::migrate() {
    const auto health = database_.value<std::string>("PRAGMA quick_check(1)");
    if (health != "ok") throw DatabaseError("The store is damaged: " + health);
    if (version() == migrations.size()) return;

    database_.transaction([this] {
        // Asked again, because another process may have been faster.
        for (std::size_t next = version(); next < migrations.size(); ++next) database_.execute(migrations[next]);
        database_.execute("PRAGMA user_version = " + std::to_string(migrations.size()));
    });
}

std::size_t UserTable::version() {
    const auto stored = static_cast<std::size_t>(database_.value<std::int64_t>("PRAGMA user_version"));
    if (stored > migrations.size()) throw DatabaseError("The store was written by a newer version of the SDK");
    return stored;
}

std::vector<UserEntity> UserTable::fetchAll() {
    Statement query = database_.prepare("SELECT * FROM UserEntity ORDER BY rowid");
    std::vector<UserEntity> entities;
    while (auto entity = nextRow(query)) entities.push_back(*std::move(entity));
    return entities;
}

std::optional<UserEntity> UserTable::fetch(const std::string& storageId) {
    Statement query = database_.prepare("SELECT * FROM UserEntity WHERE storageId = ?");
    query.bind(storageId);
    return nextRow(query);
}

void UserTable::save(const UserEntity& entity) {
    // Keeping the rowid keeps the user's place in the list.
    Statement statement = database_.prepare(R"(
        REPLACE INTO UserEntity (
            rowid, authKey, codeExpirationInterval, confirmKey, sigvoUserId, keyFlags, penvaleKeyId, notAfter,
            notBefore, serviceURL, state, storageId, verification, alias, externalId, name, profile, userName, qrCode,
            qrCodeContent)
        VALUES ((SELECT rowid FROM UserEntity WHERE storageId = ?), ?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?))");
    statement.bind(entity.storageId);
    forEachColumn(entity, [&](const auto& field) { statement.bind(field); });
    statement.step();
}

void UserTable::delete_(const std::string& storageId) {
    Statement statement = database_.prepare("DELETE FROM UserEntity WHERE storageId = ?");
    statement.bind(storageId);
    statement.step();
}

}  // namespace penvale
