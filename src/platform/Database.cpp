/*
 * Wraps an SQLite connection and its prepared statements, turning error codes into
 * `DatabaseError`. A `Database` prepares a `Statement`, whose parameters are bound in order;
 * `step` then moves to a row, whose columns are read in order. Two counters in the statement keep
 * those positions, so the order of the calls decides which value goes where.
 */
#include "platform/Database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include "core/Bytes.h"

namespace penvale {
namespace {

constexpr int busyTimeoutMilliseconds = 10'000;

// The message is that of the connection's latest call, so check a code before using the connection
// again.
void check(sqlite3* connection, int code) {
    if (code != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(connection));
}

}  // namespace

// SQLite numbers parameters from 1, hence the increment before use. Nothing sets the count back,
// so new values need a new `Statement`.
void Statement::bind(std::int64_t value) {
    check(sqlite3_bind_int64(statement_.get(), ++boundCount_, value));
}

void Statement::bind(double value) {
    check(sqlite3_bind_double(statement_.get(), ++boundCount_, value));
}

void Statement::bind(const std::string& text) {
    check(
        sqlite3_bind_text64(statement_.get(), ++boundCount_, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::bind(const Bytes& bytes) {
    // A null pointer would be stored as no value rather than as no bytes.
    const char* data = bytes.empty() ? "" : asText(bytes).data();
    check(sqlite3_bind_blob64(statement_.get(), ++boundCount_, data, bytes.size(), SQLITE_TRANSIENT));
}

void Statement::bindNull() {
    check(sqlite3_bind_null(statement_.get(), ++boundCount_));
}

bool Statement::step() {
    nextColumn_ = 0;
    const int code = sqlite3_step(statement_.get());
    // A row and the end have codes of their own, which `check` would take for errors.
    if (code != SQLITE_ROW && code != SQLITE_DONE) check(code);
    return code == SQLITE_ROW;
}

// Columns count from 0, hence the increment after use.
void Statement::read(std::int64_t& value) {
    value = sqlite3_column_int64(statement_.get(), nextColumn_++);
}

void Statement::read(double& value) {
    value = sqlite3_column_double(statement_.get(), nextColumn_++);
}

void Statement::read(std::string& text) {
    Bytes bytes;
    read(bytes);
    text = asText(bytes);
}

void Statement::read(Bytes& bytes) {
    const int column = nextColumn_++;
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_.get(), column));
    // The size is asked for after the data, since fetching the data may convert the value. Null
    // gives a null pointer and size 0, so `bytes` ends up empty.
    bytes.assign(data, data + sqlite3_column_bytes(statement_.get(), column));
}

// Moves on only past a null; any other value stays for the `read` that follows.
bool Statement::skipNull() {
    const bool isNull = sqlite3_column_type(statement_.get(), nextColumn_) == SQLITE_NULL;
    if (isNull) ++nextColumn_;
    return isNull;
}

void Statement::check(int code) const {
    penvale::check(sqlite3_db_handle(statement_.get()), code);
}

void Statement::finalize(sqlite3_stmt* statement) {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& path) {
    // SQLite would let everybody read a new file. Its journal takes the file's mode.
    mknod(path.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0);

    sqlite3* connection = nullptr;
    // Without the create flag, a file that `mknod` could not make shows up here as an error.
    const int code = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can hand out a connection even when opening fails. Owned before the check, it is
    // closed if that throws.
    connection_.reset(connection);
    check(connection, code);
    sqlite3_busy_timeout(connection, busyTimeoutMilliseconds);
}

Statement Database::prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    check(connection_.get(),
          sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    return Statement(statement);
}

void Database::execute(const std::string& sql) {
    check(connection_.get(), sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::rollBack() noexcept {
    // This fails, harmlessly, after an error that has ended the transaction by itself.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::close(sqlite3* connection) {
    // Lets a `Statement` outlive its `Database`: the connection goes when the last statement is
    // finalized.
    sqlite3_close_v2(connection);
}

}  // namespace penvale
