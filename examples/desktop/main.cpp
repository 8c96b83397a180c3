// A host with a window: it lists the users of this device and their operations, and has a button for each flow.

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <penvale/PenvaleSDK.h>

using namespace penvale;

namespace {

constexpr auto deviceName = "Desktop";
// `#window` and `#heading` match the object names set in the constructor and in `column`. A name
// changed in one place only loses its style without an error.
constexpr auto looks = R"(
    #window { background: #f4f5fa }
    QLabel, QListWidget, QPushButton { color: #1c2333; font-size: 14px }
    #heading { font-size: 18px; font-weight: 600 }
    QListWidget, QPushButton { background: white; border: 1px solid #d5d9e6; border-radius: 6px; outline: 0 }
    QListWidget::item { border: 0; padding: 10px }
    QListWidget::item:selected, QPushButton:pressed { background: #dfe8fd; color: #1c2333 }
    QListWidget:focus, QPushButton:focus, QPushButton:hover { border-color: #2f62d6 }
    QPushButton { padding: 8px 12px }
    QPushButton:disabled { background: transparent; color: #98a0b3 }
)";

// Shows two lists that mirror `users_` and `operations_` row by row, with buttons that start the
// SDK's flows. A flow's answer comes back through `report`, which shows its outcome and reads the
// users again; that in turn loads the operations of the selected user. The row numbers serve as
// indexes, so a list and its vector have to change together on Qt's thread.
class Window : public QWidget {
public:
    explicit Window(URL serviceURL) : serviceURL_(std::move(serviceURL)) {
        setWindowTitle("Penvale SDK");
        setObjectName("window");
        setStyleSheet(looks);
        resize(900, 700);

        auto* layout = new QGridLayout(this);
        layout->setContentsMargins(24, 20, 24, 20);
        layout->setSpacing(16);
        // The two columns fill `buttons_`, which `showUsers` goes through at the end of the
        // constructor to enable or disable them.
        layout->addLayout(column("Users", userList_, userActions()), 0, 0);
        layout->addLayout(column("Operations", operationList_, operationActions()), 0, 1);
        layout->addWidget(status_, 1, 0, 1, 2);
        // A label guesses the format by default, and an error text that looks like HTML would be
        // shown as markup.
        status_->setTextFormat(Qt::PlainText);
        status_->setWordWrap(true);

        connect(userList_, &QListWidget::currentRowChanged, this, &Window::loadOperations);
        connect(operationList_, &QListWidget::currentRowChanged, this, &Window::enableButtons);
        // Called directly, as no row has changed yet that would start the loading.
        showUsers();
    }

private:
    struct Action {
        const char* title;
        /// The list in which a row has to be selected, if any.
        const QListWidget* subject;
        // Code that calls `user()` or `operation()` needs a matching `subject`. Without one the
        // button stays enabled with no row selected, and `at` throws on the index -1.
        std::function<void()> run;
    };

    // The actions read the selection when they run, not when the window is built, so each click
    // works on the current row.
    std::vector<Action> userActions() {
        using Users = SigvoUsersManager;
        return {
            {"Register", nullptr,
             [this] {
                 Users::createSigvoUser(serviceURL_, newName(), {}, deviceName, {}, {}, true,
                                        report<SigvoUser>("Registered."));
             }},
            {"Register by QR code", nullptr,
             [this] {
                 Users::createSigvoUserWithInitQR(newName(), {}, deviceName, {}, {}, true,
                                                  report<SigvoUser>("Registered."));
             }},
            {"Join this account", userList_,
             [this] {
                 Users::createSigvoUserWithApproval(user().serviceURL, user().sigvoUserId, newName(), {}, deviceName,
                                                    {}, {}, true, report<SigvoUser>("Registered and approved."));
             }},
            {"Check for approval", userList_,
             [this] { Users::checkApprovalStatus(user(), false, report<SigvoUser>("This device is approved.")); }},
            {"Approve another device", userList_,
             [this] {
                 SigvoDevicesManager::processAwaitingDevice(
                     user(), report<SigvoApprovingResult>("The server has your decision."));
             }},
            {"Accept account changes", userList_, [this] { acceptAccountChanges(); }},
            {"Enter the PIN", userList_, [this] { Users::submitPassword(user(), report<void>("Ready to sign.")); }},
            {"Change the PIN", userList_,
             [this] { Users::changePassword(user(), report<void>("The PIN is changed.")); }},
            {"Refresh", userList_, [this] { Users::updateStatus(user(), report<SigvoUser>("Up to date.")); }},
            {"Revoke", userList_, [this] { revoke(user()); }},
        };
    }

    // These also call `user()`, though their subject is the other list: operations are loaded only
    // for a selected user, so a selected operation implies one.
    std::vector<Action> operationActions() {
        return {
            {"Confirm or decline", operationList_,
             [this] {
                 SigvoOperationsManager::confirmOperation(operation(), user(), SigvoSignMode::online, false, true,
                                                          report<SigvoApproveRequest>("The server has your decision."));
             }},
            {"Only sign its documents", operationList_, [this] { signDocuments(operation().documents); }},
        };
    }

    void acceptAccountChanges() {
        // Decides by what this device already knows, without a call to the server.
        if (user().verification == SigvoUser::VerificationType::notRequired) {
            return status_->setText("No changes are known. Refresh asks the server for them.");
        }
        SigvoUsersManager::acceptAccountChanges(user(), report<SigvoUser>("The changes are accepted."));
    }

    void revoke(const SigvoUser& revoked) {
        // Takes a copy, because the argument refers into `users_`, which may be replaced before
        // the answer comes. This outer callback runs where the SDK delivers it and touches no
        // widget; `done` moves on to Qt's thread.
        SigvoUsersManager::revoke(revoked, [revoked, done = report<void>("Revoked.")](const Result<void>& result) {
            // The local user goes only once the server has revoked it, so after a failure the row
            // remains and the call can be repeated. Deletion comes before `done`, which reads the
            // stored users again.
            if (result) {
                revoked.reset();
                SigvoUsersManager::delete_(revoked);
            }
            done(result);
        });
    }

    void signDocuments(const std::vector<SigvoDocument>& documents) {
        if (documents.empty()) return status_->setText("This operation has no documents.");
        std::vector<std::string> ids;
        ids.reserve(documents.size());
        for (const SigvoDocument& document : documents) ids.push_back(document.id);
        SigvoOperationsManager::signDocuments(ids, user(), {},
                                              report<std::vector<SigvoSignResult>>("Sent for signing."));
    }

    /// A server call answers on the SDK's request queue. This moves on to Qt's thread, if the window is still there.
    template <class T>
    Callback<T> inWindow(const Callback<T>& callback) {
        // The pointer is tested inside the inner function, on the thread where the window is
        // destroyed, so the window cannot go between the test and the call. The result is copied,
        // since the reference may not last until Qt runs the function.
        return [window = QPointer(this), callback](const Result<T>& result) {
            QMetaObject::invokeMethod(qApp, [=] {
                if (window) callback(result);
            });
        };
    }

    template <class T>
    Callback<T> report(const char* success) {
        // The users are read again after a failure too, as a flow may have changed them before it
        // failed. Capturing `this` relies on `inWindow`, which drops the answer once the window is
        // gone. `success` is kept as a pointer, so pass a string literal.
        return inWindow<T>([this, success](const Result<T>& result) {
            status_->setText(result ? success : QString::fromStdString(result.error().localizedDescription()));
            showUsers();
        });
    }

    /// Selects a user who is new, and otherwise keeps the row.
    void showUsers() {
        const auto before = std::exchange(users_, SigvoUsersManager::users());
        const int last = static_cast<int>(users_.size()) - 1;
        // Going from two users to three selects row 2, the new one. When the last of three is
        // deleted, row 2 becomes min(2, 1) = 1. With no users left the result is -1, which selects
        // nothing. At the start `before` is empty, so stored users lead to the last one being
        // selected.
        const int row = users_.size() > before.size() ? last : std::min(userList_->currentRow(), last);
        {
            // Clearing and filling the list would otherwise report row changes and load operations
            // while it is half built. The single call after this block replaces them.
            const QSignalBlocker blocker(userList_);
            userList_->clear();
            for (const SigvoUser& each : users_) {
                userList_->addItem(
                    QString::fromStdString(each.name.value_or("") + "  ·  " + std::string(rawValue(each.state))));
            }
            userList_->setCurrentRow(row);
        }
        loadOperations();
    }

    void loadOperations() {
        // Empties the list at once, so that the operations of the previous user cannot be
        // confirmed for this one.
        showOperations({});
        // Counted up before the early return, so that an answer still on its way is dropped even
        // when no new request follows.
        const int request = ++lastRequest_;
        // The row is tested first, because `user()` throws when none is selected.
        if (userList_->currentRow() < 0 || user().state != SigvoDevice::State::active) return;

        const auto onLoaded = [this, request](const Result<std::vector<SigvoOperation>>& result) {
            // If request 4 is answered after request 5 was sent, 4 differs from 5 and the answer
            // is ignored, whether it holds operations or an error.
            if (request != lastRequest_) return;
            if (result) return showOperations(result.value());
            status_->setText(QString::fromStdString(result.error().localizedDescription()));
        };
        SigvoOperationsManager::getOperationsList(user(), {}, {}, inWindow<std::vector<SigvoOperation>>(onLoaded));
    }

    void showOperations(std::vector<SigvoOperation> operations) {
        operationList_->clear();
        // Replaced before a row is selected, so that `operation()` finds the new entries.
        operations_ = std::move(operations);
        for (const SigvoOperation& each : operations_) {
            operationList_->addItem(
                QString::fromStdString(each.description.description.value_or(each.description.type)));
        }
        operationList_->setCurrentRow(0);
        // Needed besides the signal: in an empty list the row stays at -1, and no change may be
        // reported that would disable the buttons.
        enableButtons();
    }

    void enableButtons() {
        // A button without a subject is always enabled.
        for (const auto& [button, subject] : buttons_) button->setEnabled(!subject || subject->currentRow() >= 0);
    }

    /// A heading over a list, and below that a button for each action, two in a row.
    QLayout* column(const char* title, QListWidget* list, const std::vector<Action>& actions) {
        // The widgets made here have no parent yet. They become the window's children, and are
        // deleted with it, when the constructor adds the returned layout to its own.
        auto* heading = new QLabel(title);
        heading->setObjectName("heading");
        auto* layout = new QGridLayout;
        layout->setSpacing(8);
        layout->addWidget(heading, 0, 0, 1, 2);
        layout->addWidget(list, 1, 0, 1, 2);
        for (const Action& action : actions) {
            auto* button = new QPushButton(action.title);
            // Ignoring the preferred width keeps a long title from widening its column.
            button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            connect(button, &QPushButton::clicked, this, action.run);
            // Without a position the grid takes the next free cell. The heading and the list fill
            // rows 0 and 1, so ten actions go into rows 2 to 6.
            layout->addWidget(button);
            buttons_.emplace_back(button, action.subject);
        }
        return layout;
    }

    // The reference lasts only until `showUsers` replaces the vector, so code that answers later
    // has to copy the user.
    const SigvoUser& user() const { return users_.at(userList_->currentRow()); }
    const SigvoOperation& operation() const { return operations_.at(operationList_->currentRow()); }
    // With two users this gives `User 3`.
    std::string newName() const { return "User " + std::to_string(users_.size() + 1); }

    URL serviceURL_;
    std::vector<SigvoUser> users_;
    std::vector<SigvoOperation> operations_;
    /// Tells the answer for the selected user from that for one who was selected before.
    int lastRequest_ = 0;

    // Made by initializers, before the constructor's body, because the actions keep these pointers
    // as their subjects.
    QListWidget* userList_ = new QListWidget(this);
    QListWidget* operationList_ = new QListWidget(this);
    QLabel* status_ = new QLabel("Register a user, or choose one.", this);
    std::vector<std::pair<QPushButton*, const QListWidget*>> buttons_;
};

}  // namespace

int main(int argc, char** argv) try {
    // Comes first because it takes Qt's own options out of `argc` and `argv`, which leaves the
    // host's arguments to be counted below. Widgets also need it to exist, and it is destroyed
    // after the window.
    const QApplication application(argc, argv);
    const auto serviceURL = argc == 3 ? URL::parse(argv[1]) : std::nullopt;
    if (!serviceURL) {
        std::cerr << "usage: penvale-desktop SERVICE_URL BUNDLE_FOLDER\n";
        return 2;
    }

    Configuration configuration;
    configuration.bundleIdentifier = "org.example.penvale-desktop";
    configuration.bundleFolder = argv[2];
    configuration.ntpServer.clear();  // The machine's own clock will do.
    Penvale::configure(configuration);
    // Has to precede the window, whose constructor already asks the SDK for the stored users.
    Penvale::initialize(RootCertificateType::production);

    Window window(*serviceURL);
    window.show();
    return QApplication::exec();
} catch (const std::exception& error) {
    std::cerr << "penvale-desktop: " << error.what() << '\n';
    return 1;
}
