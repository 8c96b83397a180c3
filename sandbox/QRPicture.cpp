#include "sandbox/QRPicture.h"

#include <stdexcept>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <zlib.h>

#include "core/Bytes.h"

namespace penvale::sandbox {
namespace {

constexpr int pixelsPerModule = 8;
constexpr int quietModules = 4;

void appendBigEndian(Bytes& bytes, std::size_t number) {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(number >> shift));
}

void appendChunk(Bytes& file, std::string_view type, ByteView data) {
    auto chunk = toBytes(type);
    append(chunk, data);
    appendBigEndian(file, data.size());
    append(file, chunk);
    appendBigEndian(file, crc32_z(0, chunk.data(), chunk.size()));
}

Bytes deflated(ByteView bytes) {
    auto size = compressBound(bytes.size());
    Bytes result(size);
    if (compress(result.data(), &size, bytes.data(), bytes.size()) != Z_OK) throw std::runtime_error("Cannot deflate");
    result.resize(size);
    return result;
}

}  // namespace

Bytes qrPicture(const std::string& text) {
    const auto modules = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                             .setEncoding(ZXing::CharacterSet::UTF8)
                             .setMargin(quietModules)
                             .encode(text, 0, 0);
    const int side = modules.width() * pixelsPerModule;

    // At one bit for a pixel, a module is one byte wide. Each line opens with its filter, which is none.
    static_assert(pixelsPerModule == 8);
    Bytes lines;
    for (int y = 0; y < side; ++y) {
        lines.push_back(0);
        for (int x = 0; x < modules.width(); ++x) lines.push_back(modules.get(x, y / pixelsPerModule) ? 0x00 : 0xff);
    }

    Bytes header;
    appendBigEndian(header, side);
    appendBigEndian(header, side);
    append(header, Bytes{1, 0, 0, 0, 0});  // One bit of grey, and no interlacing.

    auto file = toBytes("\x89PNG\r\n\x1a\n");
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", deflated(lines));
    appendChunk(file, "IEND", {});
    return file;
}

}  // namespace penvale::sandbox
