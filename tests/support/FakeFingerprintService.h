#pragma once

#include <optional>

#include <QDBusConnection>
#include <QVariant>

#include "support/Processes.h"

namespace penvale::test {

/// A mock of fprintd, with one reader and an enrolled finger, on a system bus that this process has to itself.
class FakeFingerprintService {
public:
    FakeFingerprintService();
    FakeFingerprintService(const FakeFingerprintService&) = delete;
    FakeFingerprintService& operator=(const FakeFingerprintService&) = delete;
    ~FakeFingerprintService();

    /// Waits until the reader expects a finger, and gives it the enrolled one.
    void touch() { report("verify-match", true); }

    /// Waits until the reader expects a finger, and makes it report `status`.
    void report(const QString& status, bool isDone);

    /// Announces a match from a connection that is not the service's, to everybody and to each client by name.
    void forgeMatch();

    void removeFingers();
    void crash();

    void waitUntilVerifying();
    void waitUntilReleased();

private:
    QVariant ask(const QString& method, const QVariantList& arguments = {});

    ChildProcess daemon_;
    QDBusConnection bus_;
    std::optional<ChildProcess> mock_;
};

}  // namespace penvale::test
