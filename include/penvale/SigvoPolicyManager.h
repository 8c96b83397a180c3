#pragma once

#include <penvale/Result.h>
#include <penvale/SigvoParams.h>
#include <penvale/SigvoSignServerParams.h>
#include <penvale/SigvoUser.h>
#include <penvale/URL.h>

namespace penvale {

/// What a server allows. Nothing is cached. PenvaleSDK.h explains threads and errors.
class SigvoPolicyManager {
public:
    SigvoPolicyManager() = delete;

    /// The registration policy. Calls back on the request queue, where it may fail with a request error.
    static void getSigvoParams(const URL& serviceURL, Callback<SigvoParams> callback);

    /// The same for the user's server. The user need not be stored.
    static void getSigvoParams(const SigvoUser& user, Callback<SigvoParams> callback);

    /// The certification authorities' policies and the processing templates. Fails at once with a key error; otherwise
    /// calls back on the request queue, where it may fail with a request error.
    static void getSigvoSignServerParams(const SigvoUser& user, bool extended,
                                         Callback<SigvoSignServerParams> callback);
};

}  // namespace penvale
