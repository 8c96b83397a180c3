#include "platform/SecretServiceStore.h"

#include <mutex>

#include <libsecret/secret.h>

#include "core/Immortal.h"
#include "core/Log.h"
#include "core/Ownership.h"
#include "platform/Files.h"
#include "platform/HostConfiguration.h"

namespace penvale {
namespace {

template <class T>
using Object = Owned<T, g_object_unref>;
using Value = Owned<SecretValue, secret_value_unref>;

// A locked keyring can match the attributes of its items, but not the name of their schema.
constexpr SecretSchema schema = {"com.penvale.sdk.Item",
                                 SECRET_SCHEMA_DONT_MATCH_NAME,
                                 {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                  {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                  {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

struct Failure {
    OSStatus status;
};

/// Calls a function of libsecret whose last two parameters are a cancellable and an error.
template <class Function, class... Arguments>
auto call(OSStatus onError, Function function, Arguments... arguments) {
    GError* reported = nullptr;
    const auto result = function(arguments..., nullptr, &reported);
    const Owned<GError, g_error_free> error(reported);
    if (!error) return result;
    logError(OSLog::keychain, error->message);
    const bool isLocked = g_error_matches(error.get(), SECRET_ERROR, SECRET_ERROR_IS_LOCKED);
    throw Failure{isLocked ? errSecInteractionNotAllowed : onError};
}

Value makeValue(ByteView data) {
    const char* bytes = data.empty() ? "" : asText(data).data();
    return Value(secret_value_new(bytes, static_cast<gssize>(data.size()), "application/octet-stream"));
}

/// Keeps the signals of our proxies from the host's event loop, which would deliver them on another thread, or never.
class PrivateMainContext {
public:
    PrivateMainContext() { g_main_context_push_thread_default(context_.get()); }
    ~PrivateMainContext() {
        while (g_main_context_iteration(context_.get(), FALSE)) continue;
        g_main_context_pop_thread_default(context_.get());
    }

private:
    Owned<GMainContext, g_main_context_unref> context_{g_main_context_new()};
};

void disconnect(GDBusConnection* connection) {
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
}

using Connection = Owned<GDBusConnection, disconnect>;

/// Not the connection that GLib shares within a process: when the bus goes, that one sends the host SIGTERM or stays
/// closed for good.
Connection connectToSessionBus() {
    const Owned<gchar, g_free> address(call(errSecNotAvailable, g_dbus_address_get_for_bus_sync, G_BUS_TYPE_SESSION));
    const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                         G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    return Connection(call(errSecNotAvailable, g_dbus_connection_new_for_address_sync, address.get(), flags, nullptr));
}

/// `SecretService` chooses the shared connection in its constructor. This subclass takes the choice back.
GType serviceType() {
    static constexpr auto construct = [](GType type, guint count, GObjectConstructParam* properties) {
        const auto* base = static_cast<GObjectClass*>(g_type_class_peek(SECRET_TYPE_SERVICE));
        GObject* service = base->constructor(type, count, properties);
        g_object_set(service, "g-bus-type", G_BUS_TYPE_NONE, nullptr);
        return service;
    };
    static const GType type = g_type_register_static_simple(
        SECRET_TYPE_SERVICE, "PenvaleSecretService", sizeof(SecretServiceClass),
        [](gpointer table, gpointer) { static_cast<GObjectClass*>(table)->constructor = construct; },
        sizeof(SecretService), nullptr, G_TYPE_FLAG_FINAL);
    return type;
}

SecretService* openService(GDBusConnection* connection, GCancellable* cancellable, GError** error) {
    return static_cast<SecretService*>(g_initable_new(serviceType(), cancellable, error, "g-connection", connection,
                                                      "flags", SECRET_SERVICE_OPEN_SESSION, nullptr));
}

/// A conversation with the service about one item. Every member throws `Failure`.
class Session {
public:
    explicit Session(const KeychainItem& item) {
        const std::string application = hostConfiguration().bundleIdentifier;
        label_ = application + ": " + item.account;
        attributes_.reset(secret_attributes_build(&schema, "application", application.c_str(), "service",
                                                  item.service.c_str(), "account", item.account.c_str(), nullptr));
        if (!attributes_) throw Failure{errSecParam};
        connection_ = connectToSessionBus();
        service_.reset(call(errSecNotAvailable, openService, connection_.get()));
    }

    /// Null when there is certainly no such item.
    Object<SecretItem> search() const {
        const Owned<GList, g_list_free> found(
            call(errSecIO, secret_service_search_sync, service_.get(), &schema, attributes_.get(), SECRET_SEARCH_NONE));
        Object<SecretItem> item(found ? static_cast<SecretItem*>(found->data) : nullptr);
        if (item ? secret_item_get_locked(item.get()) : isDefaultKeyringLocked()) {
            throw Failure{errSecInteractionNotAllowed};
        }
        return item;
    }

    Object<SecretItem> existingItem() const {
        auto item = search();
        if (!item) throw Failure{errSecItemNotFound};
        return item;
    }

    void create(ByteView data) const {
        const auto keyring = defaultKeyring();
        if (!keyring) throw Failure{errSecNoDefaultKeychain};
        const Object<SecretItem> created(call(errSecIO, secret_item_create_sync, keyring.get(), &schema,
                                              attributes_.get(), label_.c_str(), makeValue(data).get(),
                                              SECRET_ITEM_CREATE_NONE));
        if (!created) throw Failure{errSecUserCanceled};
    }

private:
    Object<SecretCollection> defaultKeyring() const {
        return Object<SecretCollection>(call(errSecIO, secret_collection_for_alias_sync, service_.get(),
                                             SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE));
    }

    /// Some services hide the items of a locked keyring altogether.
    bool isDefaultKeyringLocked() const {
        const auto keyring = defaultKeyring();
        return keyring && secret_collection_get_locked(keyring.get());
    }

    PrivateMainContext context_;
    std::string label_;
    Owned<GHashTable, g_hash_table_unref> attributes_;
    Connection connection_;
    Object<SecretService> service_;
};

template <class Work>
OSStatus withSession(const KeychainItem& item, Work work) {
    // libsecret sets up its types and its cryptography on first use, and promises nothing about threads.
    static Immortal<std::mutex> oneAtATime;
    const std::lock_guard lock(*oneAtATime);
    try {
        work(Session(item));
        return errSecSuccess;
    } catch (const Failure& failure) {
        return failure.status;
    } catch (const std::filesystem::filesystem_error& error) {
        logError(OSLog::keychain, error.what());
        return errSecIO;
    }
}

}  // namespace

KeychainStore::Lookup SecretServiceStore::find(const KeychainItem& item) {
    SecureBytes data;
    const OSStatus status = withSession(item, [&](const Session& session) {
        const auto found = session.existingItem();
        call(errSecIO, secret_item_load_secret_sync, found.get());
        const Value value(secret_item_get_secret(found.get()));
        if (!value) throw Failure{errSecDecode};
        gsize size = 0;
        const char* bytes = secret_value_get(value.get(), &size);
        data.assign(bytes, bytes + size);
    });
    return {status, std::move(data)};
}

OSStatus SecretServiceStore::add(const KeychainItem& item, ByteView data) {
    return withSession(item, [&](const Session& session) {
        // The service can replace an item or add a twin, but not refuse, so the host's processes take turns.
        const FileLock turn(dataFolder());
        if (session.search()) throw Failure{errSecDuplicateItem};
        session.create(data);
    });
}

OSStatus SecretServiceStore::update(const KeychainItem& item, ByteView data) {
    return withSession(item, [&](const Session& session) {
        call(errSecIO, secret_item_set_secret_sync, session.existingItem().get(), makeValue(data).get());
    });
}

OSStatus SecretServiceStore::remove(const KeychainItem& item) {
    return withSession(item, [](const Session& session) {
        if (!call(errSecIO, secret_item_delete_sync, session.existingItem().get())) throw Failure{errSecUserCanceled};
    });
}

}  // namespace penvale
