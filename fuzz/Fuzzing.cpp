/*
 * Gives libFuzzer its two entry points and runs the one target that makeTarget returns. The
 * process is prepared and the target built once, and after each input as many keys must be open as
 * before it.
 */
#include "fuzz/Fuzzing.h"

#include <cstdlib>
#include <iostream>

#include "core/Log.h"
#include "provider/KeyTable.h"
#include "support/Environment.h"
#include "support/MemoryKeychain.h"

namespace penvale::test {
namespace {

Target prepare() {
    static const IsolatedEnvironment environment;
    MemoryKeychain::install();
    Logger::setSink([](const LogMessage&) {});
    return makeTarget();
}

const Target& target() {
    static const Target prepared = prepare();
    return prepared;
}

}  // namespace

void expect(bool holds, std::string_view property) {
    if (holds) return;
    std::cerr << "Expected that " << property << '\n';
    std::abort();
}

bool haveSameValue(KeyHandle first, KeyHandle second) {
    return KeyTable::find(first).value == KeyTable::find(second).value;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Builds the target ahead of the first count, since keys that makeTarget keeps open would
    // otherwise look like a leak of the first input.
    target();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t openKeys = KeyTable::count();
    target()({data, size});
    expect(KeyTable::count() == openKeys, "no key stays open");
    return 0;
}

}  // namespace penvale::test
