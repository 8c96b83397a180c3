#include <penvale/bridge/SmartCard.h>

namespace penvale {

std::uint32_t SCardEstablishContext(std::uint32_t, const void*, const void*, SCardContext*) {
    return scardInternalError;
}

std::uint32_t SCardReleaseContext(SCardContext) {
    return scardInternalError;
}

std::uint32_t SCardListReaders(SCardContext, const char*, char*, std::uint32_t*) {
    return scardInternalError;
}

std::uint32_t SCardGetStatusChange(SCardContext, std::uint32_t, SCardReaderState*, std::uint32_t) {
    return scardInternalError;
}

std::uint32_t SCardConnect(SCardContext, const char*, std::uint32_t, std::uint32_t, SCardHandle*, std::uint32_t*) {
    return scardInternalError;
}

std::uint32_t SCardReconnect(SCardHandle, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t*) {
    return scardInternalError;
}

std::uint32_t SCardDisconnect(SCardHandle, std::uint32_t) {
    return scardInternalError;
}

std::uint32_t SCardBeginTransaction(SCardHandle) {
    return scardInternalError;
}

std::uint32_t SCardEndTransaction(SCardHandle, std::uint32_t) {
    return scardInternalError;
}

std::uint32_t SCardStatus(SCardHandle, char*, std::uint32_t*, std::uint32_t*, std::uint32_t*, std::uint8_t*,
                          std::uint32_t*) {
    return scardInternalError;
}

std::uint32_t SCardTransmit(SCardHandle, const SCardIORequest*, const std::uint8_t*, std::uint32_t, SCardIORequest*,
                            std::uint8_t*, std::uint32_t*) {
    return scardInternalError;
}

std::uint32_t SCardControl(SCardHandle, std::uint32_t, const void*, std::uint32_t, void*, std::uint32_t,
                           std::uint32_t*) {
    return scardInternalError;
}

std::uint32_t SCardGetAttrib(SCardHandle, std::uint32_t, std::uint8_t*, std::uint32_t*) {
    return scardInternalError;
}

}  // namespace penvale
