/*
 * Packing runs a text through UTF-8, gzip and Base64, and unpacking undoes those steps in reverse.
 * Both directions work on byte arrays held whole in memory, and a scope guard releases the zlib
 * state even when an exception leaves the function. An empty text skips gzip both ways.
 */
#include "platform/storage/PackedText.h"

#include "platform/storage/Utf8.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

#include <array>

namespace PackedText {
namespace {

/// A 32 KiB window inside the gzip wrapper.
constexpr int gzipWindowBits = 15 + 16;

// The stream only points into `input`, which has to outlive it. The zeroed allocator fields make
// zlib use its own.
z_stream StreamOver(const QByteArray& input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.constData());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

QByteArray Gzip(const QByteArray& plain) {
    constexpr int level = 6;
    constexpr int memoryLevel = 8;
    constexpr int unixSystem = 3;

    z_stream stream = StreamOver(plain);
    if (deflateInit2(&stream, level, Z_DEFLATED, gzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const auto end = qScopeGuard([&] { deflateEnd(&stream); });
    gz_header header{};
    // Without a header of our own, zlib would write the system it was built for, and the bytes
    // would differ between platforms.
    header.os = unixSystem;
    deflateSetHeader(&stream, &header);

    // With room for the worst case, a single deflate call finishes the stream; the unused tail is
    // then cut off.
    QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, stream.avail_in)), Qt::Uninitialized);
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.chop(stream.avail_out);
    return packed;
}

QByteArray Gunzip(const QByteArray& packed, qsizetype mostBytes) {
    z_stream stream = StreamOver(packed);
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });

    QByteArray plain;
    std::array<char, 16384> block;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends early lands here too: inflate can make no progress and returns
        // Z_BUF_ERROR, which ends the loop.
        if (status != Z_OK && status != Z_STREAM_END)
            throw FormatError("The packed text is not a whole gzip stream");
        plain.append(block.data(), std::ssize(block) - stream.avail_out);
        // Checked after each block, so `plain` exceeds the limit by at most 16384 bytes before
        // this throws.
        if (plain.size() > mostBytes)
            throw FormatError("The packed text unpacks to more than " + std::to_string(mostBytes) + " bytes");
    }
    return plain;
}

} // namespace

QString Pack(const QString& text) {
    return text.isEmpty() ? QStringLiteral("") : QString::fromLatin1(Gzip(Utf8::Encode(text)).toBase64());
}

QString Unpack(const QString& packed, qsizetype mostBytes) {
    const QByteArray bytes = FromBase64(packed);
    return Utf8::Decode(bytes.isEmpty() ? bytes : Gunzip(bytes, mostBytes));
}

QByteArray FromBase64(QStringView text) {
    QByteArray digits = text.toLatin1();
    digits.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const auto bytes = QByteArray::fromBase64Encoding(digits, QByteArray::AbortOnBase64DecodingErrors);
    // Qt accepts missing padding, so the length is checked as well: "QQ==" gives one byte, "QQ"
    // throws.
    if (!bytes || digits.size() % 4 != 0)
        throw FormatError("The text is not Base64");
    return *bytes;
}

} // namespace PackedText
