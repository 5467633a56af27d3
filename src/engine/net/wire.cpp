/*
 * Packs values into compact bytes and unpacks them again. Nothing in the stream says what type
 * comes next, so writer and reader must handle the same values in the same order. On the reading
 * side all bytes come through takeBytes, so the first fault empties the reader, and later reads
 * get nothing until the caller asks isComplete.
 */
#include "engine/net/wire.h"

#include <bit>
#include <cmath>
#include <stdexcept>

namespace qv {
namespace {

// The first byte of an unsigned number is the number itself, or says how it goes on.
constexpr std::uint64_t mostInOneByte = 240, mostInTwoBytes = 2287, mostInThreeBytes = 67823;
// Marks 241 to 248 also carry the top three bits of a two-byte number, which leaves 249 free for
// three bytes.
constexpr std::uint64_t twoByteMark = 241, threeByteMark = 249;
constexpr int longMarkBase = 247;  ///< Plus the count of bytes that follow, 3..8.

bool isUtf8(ByteView text) {
    constexpr char32_t leastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        // The leading ones of the first byte give the length: 0xE2 has three, so two more bytes
        // follow. A lone one marks a continuation byte, which cannot begin a letter.
        const int length = std::countl_one(text[at]);
        char32_t letter = text[at++] & 0x7f >> length;
        if (length == 0) continue;
        if (length == 1 || length > 4) return false;
        for (int i = 1; i < length; ++i) {
            if (at == text.size() || text[at] >> 6 != 2) return false;
            letter = letter << 6 | (text[at++] & 0x3f);
        }
        // Refuses overlong spellings such as C0 80 for zero, as well as surrogates.
        if (letter < leastOfLength[length] || letter > 0x10ffff || (letter >= 0xd800 && letter <= 0xdfff)) return false;
    }
    return true;
}

}  // namespace

void WireWriter::writeFixed(std::uint64_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

void WireWriter::put(std::uint64_t value) {
    if (value <= mostInOneByte) {
        writeFixed(value, 1);
    } else if (value <= mostInTwoBytes) {
        // 300 leaves 60 and goes out as 241, 60. The largest, 2287, leaves 2047 and goes out as
        // 248, 255.
        const std::uint64_t rest = value - mostInOneByte;
        for (const std::uint64_t byte : {twoByteMark + (rest >> 8), rest}) writeFixed(byte, 1);
    } else if (value <= mostInThreeBytes) {
        const std::uint64_t rest = value - mostInTwoBytes - 1;
        for (const std::uint64_t byte : {threeByteMark, rest >> 8, rest}) writeFixed(byte, 1);
    } else {
        // Rounds the width up to whole bytes: 67824 has 17 bits, so it takes 3 bytes after the
        // mark 250.
        const int byteCount = static_cast<int>(std::bit_width(value) + 7) / 8;
        writeFixed(longMarkBase + byteCount, 1);
        writeFixed(value, byteCount);
    }
}

void WireWriter::put(int value) {
    const std::int64_t wide = value;
    // 0, -1, 1, -2 become 0, 1, 2, 3, so small negative numbers stay short. Widening first lets
    // even the lowest int be shifted.
    put(static_cast<std::uint64_t>(wide << 1 ^ wide >> 63));
}

void WireWriter::put(float value) {
    writeFixed(std::bit_cast<std::uint32_t>(value), 4);
}

void WireWriter::put(const std::string& text) {
    if (text.size() > longestWireText) throw std::length_error("A text is too long to be sent.");
    // Zero stands for an absent text, so an empty one is sent as 1 and the longest just fits, as
    // 65535.
    writeFixed(text.size() + 1, 2);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void WireWriter::putCount(std::size_t count) {
    if (count > longestWireList) throw std::length_error("A list is too long to be sent.");
    put(std::uint64_t{count + 1});
}

void WireReader::fail() {
    failed_ = true;
    rest_ = {};
}

ByteView WireReader::takeBytes(std::size_t count) {
    if (count > rest_.size()) fail();
    if (failed_) return {};
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

std::uint64_t WireReader::readFixed(int byteCount) {
    std::uint64_t value = 0;
    for (int place = 0; const std::uint64_t byte : takeBytes(byteCount)) value |= byte << 8 * place++;
    return value;
}

void WireReader::take(bool& value) {
    const std::uint64_t byte = readFixed(1);
    if (byte > 1) fail();
    value = byte == 1;
}

void WireReader::take(std::uint64_t& value) {
    const std::uint64_t first = readFixed(1);
    if (first <= mostInOneByte) {
        value = first;
    } else if (first < threeByteMark) {
        value = mostInOneByte + ((first - twoByteMark) << 8) + readFixed(1);
    } else if (first == threeByteMark) {
        // Read in a statement of its own, because the operands of a sum may be evaluated in either
        // order.
        const std::uint64_t high = readFixed(1);
        value = mostInTwoBytes + 1 + (high << 8) + readFixed(1);
    } else {
        value = readFixed(static_cast<int>(first) - longMarkBase);
    }
}

void WireReader::take(int& value) {
    const auto folded = read<std::uint64_t>();
    if (folded >> 32) return fail();
    // Undoes the folding: 3 gives 1 ^ -1, which is -2.
    value = static_cast<int>(folded >> 1 ^ -(folded & 1));
}

void WireReader::take(float& value) {
    const float number = std::bit_cast<float>(static_cast<std::uint32_t>(readFixed(4)));
    if (!std::isfinite(number)) return fail();
    value = number;
}

void WireReader::take(std::optional<std::string>& text) {
    text.reset();
    const std::uint64_t lengthAndOne = readFixed(2);
    if (lengthAndOne == 0) return;
    const ByteView bytes = takeBytes(lengthAndOne - 1);
    if (!isUtf8(bytes)) return fail();
    text.emplace(bytes.begin(), bytes.end());
}

std::optional<std::size_t> WireReader::takeCount() {
    // Checking the count against the bytes left keeps a short packet from claiming millions of
    // items.
    const auto countAndOne = read<std::uint64_t>();
    if (countAndOne == 0) return {};
    // Every item takes a byte at least.
    if (countAndOne - 1 <= std::min(rest_.size(), longestWireList)) return countAndOne - 1;
    fail();
    return {};
}

}  // namespace qv
