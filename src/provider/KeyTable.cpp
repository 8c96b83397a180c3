/*
 * Keeps the process's keys in one map behind one lock, and hands them out and takes them back by
 * value. No reference into the map leaves this code, so a caller's copy is unaffected by later
 * changes.
 */
#include "provider/KeyTable.h"

#include <unordered_map>

#include "core/Immortal.h"
#include "core/Locked.h"
#include "provider/ProviderError.h"

namespace penvale {
namespace {

struct Table {
    std::unordered_map<KeyHandle, ProviderKey> keys;
    KeyHandle lastHandle = 0;

    // Keeps `replace` from bringing back a key that was removed in the meantime: it throws
    // `badKey` instead.
    ProviderKey& at(KeyHandle handle) {
        const auto entry = keys.find(handle);
        require(entry != keys.end(), ProviderError::Code::badKey);
        return entry->second;
    }
};

Locked<Table>& sharedTable() {
    static Immortal<Locked<Table>> table;
    return *table;
}

}  // namespace

ByteView ProviderKey::valueFor(Algorithm expected) const {
    require(algorithm == expected, ProviderError::Code::badAlgorithm);
    return value;
}

KeyHandle KeyTable::add(ProviderKey key) {
    return sharedTable().with([&](Table& table) {
        // Counts up before use, so the first handle is 1. A released `ScopedKey` holds 0 and
        // relies on that naming no key.
        table.keys.emplace(++table.lastHandle, std::move(key));
        return table.lastHandle;
    });
}

ProviderKey KeyTable::find(KeyHandle handle) {
    return sharedTable().with([&](Table& table) { return table.at(handle); });
}

void KeyTable::replace(KeyHandle handle, ProviderKey key) {
    sharedTable().with([&](Table& table) { table.at(handle) = std::move(key); });
}

bool KeyTable::remove(KeyHandle handle) {
    return sharedTable().with([&](Table& table) { return table.keys.erase(handle) != 0; });
}

std::size_t KeyTable::count() {
    return sharedTable().with([](const Table& table) { return table.keys.size(); });
}

}  // namespace penvale
