// What the fuzz targets share. Each takes any bytes at all. A fault of ours, such as a value that does not survive
// being written and read again, stops the run through `require`, so that the input that showed it is kept.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/core/log.h"

namespace qv::fuzz {

using Input = std::span<const std::uint8_t>;

inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", what);
    std::abort();
}

inline std::string_view asText(Input bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Whatever the readers log about a bad input would only slow the run down.
inline void silenceTheLog() {
    static const bool silenced = (setPrintedLogLevel(LogLevel::Silent), true);
    (void)silenced;
}

/// The first byte picks one of `count` ways to read the rest.
inline int pick(Input& bytes, int count) {
    if (bytes.empty()) return -1;
    const int way = bytes.front() % count;
    bytes = bytes.subspan(1);
    return way;
}

}  // namespace qv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
