// A host without screens. It registers this device if need be, and confirms the first operation that waits.

#include <algorithm>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include <penvale/PenvaleSDK.h>

using namespace penvale;

namespace {

/// Makes a call that takes a callback, and gives its value or throws its error.
template <class T>
auto waitFor(const std::function<void(Callback<T>)>& call) {
    // A `std::function` has to be copyable and a promise is not, so the copies of the callback
    // share one.
    const auto promise = std::make_shared<std::promise<Result<T>>>();
    auto future = promise->get_future();
    call([promise](const Result<T>& result) { promise->set_value(result); });
    // Blocks until the callback has run. Do not call this on the thread that delivers the
    // callbacks, which would then wait for itself.
    return future.get().value();
}

std::string readPIN() {
    std::cout << "Enter the PIN." << std::endl;
    std::string pin;
    // The end of the input and an empty line both count as no PIN.
    if (!std::getline(std::cin, pin) || pin.empty()) throw std::runtime_error("No PIN was given.");
    return pin;
}

void start(const char* bundleFolder) {
    Configuration configuration;
    configuration.bundleIdentifier = "org.example.penvale-console";
    configuration.bundleFolder = bundleFolder;
    configuration.ntpServer.clear();  // The machine's own clock will do.
    Penvale::configure(configuration);
    Penvale::initialize(RootCertificateType::production);
}

SigvoUser userAt(const URL& serviceURL, const std::string& pin) {
    // The first stored user with this service URL is taken, so a second run does not register the
    // device again. The PIN is not used on this path.
    for (const SigvoUser& user : SigvoUsersManager::users()) {
        if (user.serviceURL != serviceURL) continue;
        std::cout << "Found the stored user " << user.sigvoUserId << ".\n";
        return user;
    }

    // Registration takes two calls that build on each other: the first creates the user, and the
    // second stores that user under the PIN. The stored one is returned.
    const auto created = waitFor<SigvoUser>(
        [&](auto done) { SigvoUsersManagerNonQual::createSigvoUser(serviceURL, {}, "Console", {}, {}, done); });
    auto user = waitFor<SigvoUser>([&](auto done) { SigvoUsersManagerNonQual::store(created, "Me", pin, done); });
    std::cout << "Registered the user " << user.sigvoUserId << ".\n";
    return user;
}

void confirmFirstOperation(const SigvoUser& user) {
    const auto operations = waitFor<std::vector<SigvoOperation>>(
        [&](auto done) { SigvoOperationsManager::getOperationsList(user, {}, {}, done); });
    std::cout << "Operations that wait: " << operations.size() << '\n';
    for (const SigvoOperation& operation : operations) {
        const auto& description = operation.description;
        // An operation without a description is shown by its type.
        std::cout << "  " << operation.transactionId << "  " << description.description.value_or(description.type)
                  << '\n';
        for (const SigvoDocument& document : operation.documents) {
            std::cout << "      " << document.documentInfo << '\n';
        }
    }
    // `front` on an empty vector is undefined, so this has to come first.
    if (operations.empty()) return;

    const SigvoOperation& first = operations.front();
    // The first call prepares an approval that covers all the operation's documents. The second
    // carries it out, and `waitFor` throws if that fails.
    const auto approval = SigvoOperationsManagerNonQual::confirmOperation(first, first.documents, {}, user);
    waitFor<void>([&](auto done) { SigvoOperationsManagerNonQual::confirmOperation(approval, done); });
    std::cout << "Confirmed the operation " << first.transactionId << ".\n";
}

}  // namespace

// The exit status is 2 for wrong arguments and 1 for an exception. Success runs off the end of
// `main`, which gives 0.
int main(int argc, char** argv) try {
    // `argc` counts the program's name, so 3 means two arguments. A wrong count and a URL that
    // does not parse end in the same usage line.
    const auto serviceURL = argc == 3 ? URL::parse(argv[1]) : std::nullopt;
    if (!serviceURL) {
        std::cerr << "usage: penvale-console SERVICE_URL BUNDLE_FOLDER\n";
        return 2;
    }

    start(argv[2]);
    // Asked for even when the user is stored already, because `submitPassword` needs it before the
    // operation is confirmed.
    const std::string pin = readPIN();
    const SigvoUser user = userAt(*serviceURL, pin);
    SigvoUsersManagerNonQual::submitPassword(user, pin);
    confirmFirstOperation(user);
} catch (const std::exception& error) {
    std::string text = error.what();
    // Keeps a message of several lines on one line of stderr.
    std::ranges::replace(text, '\n', ' ');
    std::cerr << "penvale-console: " << text << '\n';
    return 1;
}
