#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <penvale/Bytes.h>

#include "core/Ownership.h"

struct sqlite3;
struct sqlite3_stmt;

// Everything here throws `DatabaseError`.

namespace penvale {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One SQL statement. Values reach it as bound parameters only.
class Statement {
public:
    /// Each call fills the next parameter with a copy of the value.
    void bind(std::int64_t value);
    void bind(double value);
    void bind(const std::string& text);
    void bind(const Bytes& bytes);
    template <class T>
    void bind(const std::optional<T>& value) {
        if (value) {
            bind(*value);
        } else {
            bindNull();
        }
    }

    /// Runs the statement up to its next row. False when there is none.
    bool step();

    /// Each call reads the next column of the row. Null reads as zero or empty, unless the value is optional.
    void read(std::int64_t& value);
    void read(double& value);
    void read(std::string& text);
    void read(Bytes& bytes);
    template <class T>
    void read(std::optional<T>& value) {
        value.reset();
        if (!skipNull()) read(value.emplace());
    }

private:
    friend class Database;

    static void finalize(sqlite3_stmt* statement);

    explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
    void check(int code) const;
    void bindNull();
    bool skipNull();

    Owned<sqlite3_stmt, finalize> statement_;
    int boundCount_ = 0;
    int nextColumn_ = 0;
};

/// A connection to an SQLite file, for one thread at a time. It waits a while for other processes that use the file.
class Database {
public:
    /// A missing file is made, with mode 0600.
    explicit Database(const std::filesystem::path& path);

    Statement prepare(std::string_view sql);

    /// Runs statements that take no parameters.
    void execute(const std::string& sql);

    /// The first column of the first row.
    template <class T>
    T value(std::string_view query) {
        Statement statement = prepare(query);
        T result{};
        if (statement.step()) statement.read(result);
        return result;
    }

    /// Either all that `work` changes is on the disk when this returns, or it throws and nothing has changed.
    template <class Work>
    void transaction(Work&& work) {
        execute("BEGIN IMMEDIATE");
        ScopeGuard undo([this] { rollBack(); });
        std::forward<Work>(work)();
        execute("COMMIT");
        undo.dismiss();
    }

private:
    static void close(sqlite3* connection);

    void rollBack() noexcept;

    Owned<sqlite3, close> connection_;
};

}  // namespace penvale
