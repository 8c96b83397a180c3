/*
 * Declares functions with the names and parameter order of the PC/SC API, using fixed-width
 * integers in place of the platform's own types. A PC/SC client normally establishes a context,
 * connects to a reader through it, and then passes the card handle to transactions and transfers.
 * Here that sequence ends at its first call, because neither a context nor a card is handed out.
 * The result code is the only output a caller may act on.
 */
#pragma once

#include <cstdint>

// The PC/SC entry points of the provider. The SDK supports no card reader, so each gives `scardInternalError` and
// touches none of its arguments. They lie in our namespace, which leaves the real ones to a host that uses cards.

namespace penvale {

/// SCARD_F_INTERNAL_ERROR
inline constexpr std::uint32_t scardInternalError = 0x80100001;

using SCardContext = std::int32_t;
using SCardHandle = std::int32_t;
// These two stay incomplete: the signatures take them by pointer only, so the header needs no
// layout, and code that sees just these lines cannot create or read one.
struct SCardReaderState;
struct SCardIORequest;

// `context` keeps whatever the caller put there, so test the result before using it.
std::uint32_t SCardEstablishContext(std::uint32_t scope, const void* reserved1, const void* reserved2,
                                    SCardContext* context);
std::uint32_t SCardReleaseContext(SCardContext context);
// The usual two-step use, first asking for the length and then filling a buffer, has to stop at
// the first result, as `length` is not updated.
std::uint32_t SCardListReaders(SCardContext context, const char* groups, char* readers, std::uint32_t* length);
std::uint32_t SCardGetStatusChange(SCardContext context, std::uint32_t timeout, SCardReaderState* states,
                                   std::uint32_t count);
std::uint32_t SCardConnect(SCardContext context, const char* reader, std::uint32_t shareMode,
                           std::uint32_t preferredProtocols, SCardHandle* card, std::uint32_t* activeProtocol);
std::uint32_t SCardReconnect(SCardHandle card, std::uint32_t shareMode, std::uint32_t preferredProtocols,
                             std::uint32_t initialization, std::uint32_t* activeProtocol);
std::uint32_t SCardDisconnect(SCardHandle card, std::uint32_t disposition);
std::uint32_t SCardBeginTransaction(SCardHandle card);
std::uint32_t SCardEndTransaction(SCardHandle card, std::uint32_t disposition);
std::uint32_t SCardStatus(SCardHandle card, char* reader, std::uint32_t* readerLength, std::uint32_t* state,
                          std::uint32_t* protocol, std::uint8_t* atr, std::uint32_t* atrLength);
std::uint32_t SCardTransmit(SCardHandle card, const SCardIORequest* sendProtocol, const std::uint8_t* sendBuffer,
                            std::uint32_t sendLength, SCardIORequest* receiveProtocol, std::uint8_t* receiveBuffer,
                            std::uint32_t* receiveLength);
std::uint32_t SCardControl(SCardHandle card, std::uint32_t controlCode, const void* inBuffer, std::uint32_t inLength,
                           void* outBuffer, std::uint32_t outSize, std::uint32_t* returnedLength);
std::uint32_t SCardGetAttrib(SCardHandle card, std::uint32_t attributeId, std::uint8_t* attribute,
                             std::uint32_t* length);

}  // namespace penvale
