/*
 * Covers the provider bridge: reading certificates, keeping root certificates on disk, reseeding
 * the random generator and the smart card entry point. Root certificates go in through
 * CSPCertificatesManager or straight into RootStore, and the tests compare the returned status,
 * the stored set and the log. The store must hold either its old or its new content, also when
 * threads add at once or the disk refuses a write.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>

#include <penvale/SigvoError.h>
#include <penvale/bridge/CSPCertificatesManager.h>
#include <penvale/bridge/CSPRNG.h>
#include <penvale/bridge/SmartCard.h>

#include "core/Bytes.h"
#include "core/Ownership.h"
#include "core/Text.h"
#include "keys/Certificate.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "provider/RootStore.h"
#include "support/Environment.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/Waiting.h"

namespace penvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string rootPem() {
    return std::string(asText(readFile(dataFile("root.crt"))));
}

Bytes derOf(std::string_view text) {
    return Certificate{toBytes(text)}.toDER();
}

/// The store does not check signatures, so another last byte makes another certificate.
Bytes rootNumber(std::uint8_t number) {
    Bytes der = derOf(rootPem());
    // Number 0 leaves the byte as it is, so rootNumber(0) is the original certificate.
    der.back() ^= number;
    return der;
}

class RootCertificates : public testing::Test {
protected:
    // The store lives in files, so the folder is removed to let the next test begin with no
    // certificates.
    void TearDown() override { std::filesystem::remove_all(dataFolder()); }

    const LogCapture capture{LogLevels{}};
};

TEST(Certificate, TakesAnyLineEndsButNothingElseAroundItsBase64) {
    const Bytes der = derOf(rootPem());
    EXPECT_EQ(derOf(joined(lines(rootPem()), "\r\n")), der);
    // Raw DER, a trailing space and text before the PEM block are each refused.
    for (const std::string& text : {std::string(asText(der)), rootPem() + ' ', "Subject: Root\n" + rootPem()}) {
        EXPECT_THAT(catching([&] { return derOf(text); }), FailsWith(SigvoError::unsupportedCertificate()));
    }
}

TEST_F(RootCertificates, KeepOneCopyOfEach) {
    EXPECT_EQ(CSPCertificatesManager::addCertificate(rootNumber(0)), 0U);
    // Adding a certificate again counts as success and logs the same line, but the store keeps one
    // copy.
    EXPECT_EQ(CSPCertificatesManager::addCertificate(rootNumber(0)), 0U);
    EXPECT_EQ(RootStore::pem(), rootPem());
    EXPECT_EQ(capture.texts(), std::vector<std::string>(2, "[Certificates] Certificate installed"));
}

TEST_F(RootCertificates, RefuseAnythingButExactlyOneCertificate) {
    const Bytes der = rootNumber(0);
    Bytes two = der;
    append(two, rootNumber(1));
    // Empty input, two certificates in a row, a cut one and PEM text all get the same status,
    // since the bridge expects the DER of one certificate and nothing after it.
    for (const Bytes& bytes : {Bytes(), two, Bytes(der.begin(), der.end() - 1), toBytes(rootPem())}) {
        EXPECT_EQ(CSPCertificatesManager::addCertificate(bytes), 0x8009310BU);
    }
    EXPECT_EQ(RootStore::pem(), "");
    EXPECT_EQ(capture.texts(), std::vector<std::string>(4, "[Certificates] Error 8009310b"));
}

TEST_F(RootCertificates, AreAllKeptWhenAddedAtOnceAndAllRemoved) {
    // Removing from an empty store returns false and logs nothing, as the eight lines expected at
    // the end belong to the later removal.
    EXPECT_FALSE(CSPCertificatesManager::removeCertificates());
    std::vector<std::jthread> threads;
    for (std::uint8_t number = 0; number < 8; ++number) threads.emplace_back(RootStore::add, rootNumber(number));
    // Clearing the vector joins the threads, so all eight additions are finished before the
    // removal starts.
    threads.clear();

    EXPECT_TRUE(CSPCertificatesManager::removeCertificates());
    EXPECT_THAT(RootStore::certificates(), IsEmpty());
    EXPECT_EQ(capture.texts(), std::vector<std::string>(8, "[Certificates] Certificate removed"));
}

TEST_F(RootCertificates, StayAsTheyWereWhenTheDiskIsFull) {
    RootStore::add(rootNumber(0));
    RootStore::add(rootNumber(1));
    std::uint32_t added = 0;
    bool removed = true;
    {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit oneByte{1, limit.rlim_max};
        // A write past the file size limit raises SIGXFSZ, which ends the process by default. Once
        // ignored, the write fails with an error that the store can report.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &oneByte);
        // The limit also applies to files the test program itself writes, so it is lifted before
        // any expectation runs. That is why the results are kept in variables outside this scope.
        const ScopeGuard restore([&] {
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, handler);
        });
        added = CSPCertificatesManager::addCertificate(rootNumber(2));
        removed = CSPCertificatesManager::removeCertificates();
    }

    EXPECT_EQ(added, 0x80092003U);
    EXPECT_FALSE(removed);
    EXPECT_THAT(RootStore::certificates(), ElementsAre(rootNumber(0), rootNumber(1)));
    const std::string notRemoved = "[Certificates] Certificate cannot be removed. (80092003)";
    // The failure to remove is logged once for each of the two stored certificates.
    EXPECT_THAT(capture.texts(), ElementsAre("[Certificates] Error 80092003", notRemoved, notRemoved));
}

TEST(CSPRNG, ReseedsOnTheMainQueueOnceForEachCall) {
    const LogCapture capture(LogLevels{});
    testing::internal::CaptureStdout();
    CSPRNG::initRNG();
    CSPRNG::initRNG();
    // This callback joins the main queue behind the work of both calls, so once it has run, their
    // output is complete.
    await<void>([](const Callback<void>& done) { onMainQueue([done] { done({}); }); });

    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CryptSetProvParam succeeded.\nCryptSetProvParam succeeded.\n");
    EXPECT_THAT(capture.texts(), ElementsAre("Showing RNG", "Showing RNG"));
}

TEST(SmartCard, FindsNoContext) {
    // The 7 is a marker: a refused call must leave the caller's context untouched.
    SCardContext context = 7;
    EXPECT_EQ(SCardEstablishContext(0, nullptr, nullptr, &context), 0x80100001U);
    EXPECT_EQ(context, 7);
}

}  // namespace
}  // namespace penvale::test
