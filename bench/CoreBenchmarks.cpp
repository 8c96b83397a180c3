/*
 * Compares the SDK's keys, calls, decoding and downloads with a floor that does similar work by
 * plain libraries, or with the SDK itself on smaller input. Each benchmark body prepares its data
 * outside the timed work and passes two probes to `compare`. Most of the data comes from a `Host`,
 * which has to live as long as calls are made for its user. The table at the end registers the
 * bodies with their limits.
 */
#include <array>
#include <future>

#include <curl/curl.h>
#include <gcrypt.h>
#include <nlohmann/json.hpp>
#include <openssl/ec.h>
#include <openssl/evp.h>

#include "bench/Memory.h"
#include "core/Ownership.h"
#include "network/ServerCall.h"
#include "platform/Files.h"
#include "storage/StorageManager.h"
#include "storage/UserKeys.h"
#include "support/Environment.h"
#include "support/HostFixture.h"

namespace penvale::bench {
namespace {

using test::await;

/// A started host with one stored user, and that user's server.
struct Host {
    ~Host() { StorageManager::delete_(user); }

    // Signs with a key handle that is fetched for this one request. The guard releases it when the
    // function is left, also when signing throws.
    Request request(Endpoint::Path path) const {
        const KeyDataHandle key = getAuthKeyHandle(user);
        const ScopeGuard freeKey([&] { release(key); });
        return signedRequest(Method::get, path, user, key);
    }

    // Declared before `user`, whose initializer asks it for its URL. The destructor's body runs
    // before members are destroyed, so the server still exists while the user is deleted.
    test::TrustedSandbox server;
    SigvoUser user = [this] {
        Penvale::initialize(RootCertificateType::production);
        return test::storeUser(test::createUser(server.url()));
    }();
};

void openKey(benchmark::State& state) {
    const Host host;

    // The key pairs and the context are made once, outside the probe, so that the floor counts the
    // agreement and not its preparation.
    const Owned<EVP_PKEY, EVP_PKEY_free> own(EVP_EC_gen("P-256"));
    const Owned<EVP_PKEY, EVP_PKEY_free> peer(EVP_EC_gen("P-256"));
    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> agreement(EVP_PKEY_CTX_new(own.get(), nullptr));
    require(EVP_PKEY_derive_init(agreement.get()) == 1 && EVP_PKEY_derive_set_peer(agreement.get(), peer.get()) == 1,
            "OpenSSL has no P-256");
    // The floor is one P-256 agreement and 100 rounds of PBKDF2. Both write to the same 32 bytes,
    // but the derivation starts from the PIN and not from the agreed secret. `size` has to hold
    // the buffer's capacity when `EVP_PKEY_derive` is called.
    const auto agreeAndDerive = [&] {
        constexpr unsigned long iterations = 100;
        const std::string& salt = host.user.penvaleKeyId;
        std::array<unsigned char, 32> key{};
        std::size_t size = key.size();
        require(EVP_PKEY_derive(agreement.get(), key.data(), &size) == 1, "The agreement failed");
        require(gcry_kdf_derive(test::pin.data(), test::pin.size(), GCRY_KDF_PBKDF2, GCRY_MD_STRIBOG256, salt.data(),
                                salt.size(), iterations, key.size(), key.data()) == 0,
                "PBKDF2 failed");
    };

    compare(state, elapsedTime([&] { release(getConfirmKeyHandle(host.user, test::pin)); }),
            elapsedTime(agreeAndDerive));
}

/// The body of the reply to a GET that is signed already, by libcurl alone and over a new connection, as the SDK's are.
std::string fetchBare(const Request& request, std::string rootCertificate) {
    const Owned<curl_slist, curl_slist_free_all> headers(
        curl_slist_append(nullptr, request.headersDescription().at(0).c_str()));
    // With `CURL_BLOB_NOCOPY` libcurl keeps only the pointer, so the string has to stay unchanged
    // until the transfer ends. It is a parameter by value, which also gives the writable pointer
    // that `curl_blob` takes.
    curl_blob root{rootCertificate.data(), rootCertificate.size(), CURL_BLOB_NOCOPY};
    const curl_write_callback receive = [](char* bytes, std::size_t, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(bytes, count);
        // Any other number than the one received would make libcurl abort the transfer.
        return count;
    };

    std::string body;
    // Declared after the headers, the certificate and the body, and so cleaned up before them,
    // since the handle holds pointers to all three.
    const Owned<CURL, curl_easy_cleanup> curl(curl_easy_init());
    curl_easy_setopt(curl.get(), CURLOPT_URL, request.endpoint().url().c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    // Clears libcurl's default certificate paths, so that the root in the blob is the only one
    // that counts.
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(curl.get(), CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO_BLOB, &root);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    require(curl_easy_perform(curl.get()) == CURLE_OK, "libcurl's transfer failed");
    return body;
}

void signedCall(benchmark::State& state) {
    const Host host;
    const std::string root = host.server.rootCertificate();
    const Reply expected = await(send(host.request({"v1", "devices"}))).value();

    // `await` polls, which would add its interval to the figure.
    const auto listDevices = [&] {
        // Shared with the callback, so that the promise exists until both sides are done with it.
        // A failed call and an empty list both give false, which `require` turns into an
        // exception.
        const auto isListed = std::make_shared<std::promise<bool>>();
        SigvoDevicesManager::listDevices(
            host.user, [isListed](const auto& devices) { isListed->set_value(devices && !devices.value().empty()); });
        require(isListed->get_future().get(), "No device was listed");
    };
    // Each sample signs a new request before the clock starts, so signing stays out of the floor's
    // figure. The check of the body against the expected reply is timed along with the transfer.
    const auto signAndTimeFetch = [&] {
        const Request request = host.request({"v1", "devices"});
        return elapsedTime([&] { require(fetchBare(request, root) == asText(expected.data), "The replies differ"); })();
    };
    compare(state, elapsedTime(listDevices), signAndTimeFetch);
}

constexpr std::size_t fewOperations = 100;
constexpr std::size_t manyOperations = 10'000;

/// The server's reply to a user for whom that many operations wait, each with a caption and two documents.
Reply operationsReply(std::size_t count) {
    // The host, its user and its server last only for this call. The caller keeps nothing but the
    // reply.
    Host host;
    const sandbox::Operation operation{.caption = {{"Payee", "Northwind Ltd"}, {"Amount", "1,250.00"}},
                                       .documentIds = {host.server.addDocument({}), host.server.addDocument({})}};
    for (std::size_t added = 0; added < count; ++added) host.server.addOperation(host.user.sigvoUserId, operation);
    return await(send(host.request({"v1", "operations"}))).value();
}

/// Milliseconds to turn `manyOperations` into records, from replies that hold `count` each.
Probe decodingTime(const Reply& reply, std::size_t count) {
    // Holds the reply by reference, so the caller must keep it alive. With a `count` of 100 the
    // loop decodes it 100 times and adds up the times. `count` has to divide `manyOperations`, or
    // the last pass would go beyond it: 3,000 would decode 12,000.
    return [&reply, count] {
        double time = 0;
        for (std::size_t decoded = 0; decoded < manyOperations; decoded += count) {
            // Made anew for each pass, outside the timed part.
            const Promise<Reply> arrived(reply);
            time += processorTime([&] {
                decodeList<SigvoOperation>(arrived, "operations").observe([&](const auto& operations) {
                    require(operations.value().size() == count, "Operations are missing");
                });
            })();
        }
        return time;
    };
}

void decoding(benchmark::State& state) {
    const Reply reply = operationsReply(manyOperations);
    // The floor parses the same text into a JSON tree and stops there. `DoNotOptimize` keeps the
    // compiler from dropping a result that nobody reads.
    compare(state, decodingTime(reply, manyOperations),
            processorTime([&] { benchmark::DoNotOptimize(nlohmann::ordered_json::parse(asText(reply.data))); }));
}

void growth(benchmark::State& state) {
    const Reply many = operationsReply(manyOperations);
    const Reply few = operationsReply(fewOperations);
    // Both sides decode 10,000 operations, as one reply or as 100 replies of 100, so linear cost
    // gives a ratio near 1. Quadratic cost would give 10,000² against 100 × 100², a ratio of 100.
    compare(state, decodingTime(many, manyOperations), decodingTime(few, fewOperations));
}

constexpr std::size_t documentSize = 100'000'000;

// Carries the document's ID from the benchmark's process to the fresh one that downloads it.
std::filesystem::path documentIdFile() {
    return test::home() / "document-id";
}

const FreshProcess download("download", [] {
    const std::string documentId(asText(readFile(documentIdFile())));
    Penvale::initialize(RootCertificateType::production);
    const SigvoUser user = SigvoUsersManager::users().at(0);

    // Read after the SDK has started and found its user, so that their memory is subtracted. The
    // peak is the whole process's, from its start on.
    const double before = residentMemory();
    const auto file = await(SigvoOperationsManager::getDocumentBinaryData, documentId, user).value();
    const double peak = peakResidentMemory();
    // A download cut short would look cheap, so the size is checked before the figure counts.
    require(std::filesystem::file_size(file) == documentSize, "The document is not whole");
    std::filesystem::remove(file);
    return peak - before;
});

void downloadMemory(benchmark::State& state) {
    // Has to outlive `compare`, because the fresh process uses the stored user and fetches from
    // this server.
    Host host;
    test::writeFile(documentIdFile(), host.server.addDocument({.content = std::string(documentSize, 'x')}));
    // The floor is the document's own size, 100 MB, so a limit of 2.2 lets the download add up to
    // 220 MB.
    compare(state, download, [] { return documentSize / megabyte; });
}

// Static initialization registers these. The round counts are odd, so each median is a true middle
// sample.
const Comparison comparisons[] = {
    {"open-key", openKey, {.limit = 1.75, .unit = "ms", .rounds = 1001}},
    {"signed-call", signedCall, {.limit = 1.3, .unit = "ms", .rounds = 301}},
    {"decode", decoding, {.limit = 2.5, .unit = "ms", .rounds = 21}},
    {"growth", growth, {.limit = 1.5, .unit = "ms for 10,000", .rounds = 21}},
    {"download-memory", downloadMemory, {.limit = 2.2, .unit = "MB", .rounds = 1}},
};

}  // namespace
}  // namespace penvale::bench
