#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "core/Bytes.h"
#include "platform/Files.h"
#include "sandbox/Samples.h"
#include "sandbox/Server.h"

namespace penvale::sandbox {
namespace {

constexpr const char* activationCode = "246810";

/// Blocks the signals that end the program, in this thread and in all that it starts, so that they can be awaited.
sigset_t blockEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(const std::filesystem::path& bundleFolder) {
    const auto endingSignals = blockEndingSignals();
    Server server({.hasSamples = true});

    const auto rootsFolder = bundleFolder / "root-certs" / "prod";
    std::filesystem::create_directories(rootsFolder);
    writeFileAtomically(rootsFolder / "sandbox.crt", asBytes(server.rootCertificate()));

    // Scripts read the first line.
    std::cout << server.serviceURL() << "\nDocuments to sign:";
    for (const auto& [id, document] : sampleDocuments()) std::cout << ' ' << id;
    std::cout << "\nText of an activation QR code, for the code " << activationCode << ": "
              << server.kinitQR(server.addAccount(), activationCode) << std::endl;

    int signal = 0;
    sigwait(&endingSignals, &signal);
}

}  // namespace
}  // namespace penvale::sandbox

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: penvale-sandbox BUNDLE_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        penvale::sandbox::serve(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "penvale-sandbox: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
