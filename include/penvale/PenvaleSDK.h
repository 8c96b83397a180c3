#pragma once

// All of the SDK that needs no Qt. The theme is in penvale/ui, and the provider's bridge in penvale/bridge.
//
// Threads. A manager's member may be called from any thread, and calls back exactly once:
//  - at once, on the calling thread, when it needs no server or fails before it has sent anything;
//  - on the request queue, the one thread that makes every request in turn. A callback may start further calls there,
//    but must not wait for them;
//  - on the main queue, Qt's event loop, after the SDK's screens have gone.
// A result that either queue has ready before the member returns is reported on the calling thread. When the
// process exits, the requests that are under way are broken off and do not call back.
//
// Connections. The first request loads the GOST engine into the process's OpenSSL for good, after which the host's own
// TLS offers the GOST suites too. The environment's proxy variables apply. No redirect leads from https to http.
//
// Errors. A name such as `canceled` stands for that `SigvoError`.
//  - `handleInvalid`: the call needs the confirmation key, and the user's password has not been submitted.
//  - A key error: the user's stored key cannot be opened. It is `userDoesNotExist`, or `decryptionError` when the
//    device's key is out of reach or not the one that the user was stored under.
//  - A request error: `SigvoNetworkError` for the server's refusal, `networkError` for a failed connection,
//    `DecodingError` or `missingRequiredData` for a malformed reply, and `EncodingError` for a text that is not UTF-8.
//    The document identifiers "", "." and ".." give `missingRequiredData` at once.
//  - A flow error: `canceled` or `forgotPIN` from the person, `internalError` when the host has no window or another
//    flow is running, or any of the above. Closing the host's window gives `canceled` too, unless a request is under
//    way: the flow then reports that request's answer when it comes.

#include <penvale/CodingErrors.h>
#include <penvale/JSON.h>
#include <penvale/Penvale.h>
#include <penvale/SigvoCertificatesManager.h>
#include <penvale/SigvoDevicesManager.h>
#include <penvale/SigvoError.h>
#include <penvale/SigvoNetworkError.h>
#include <penvale/SigvoOperationsManager.h>
#include <penvale/SigvoOperationsManagerNonQual.h>
#include <penvale/SigvoPolicyManager.h>
#include <penvale/SigvoUsersManager.h>
#include <penvale/SigvoUsersManagerNonQual.h>
