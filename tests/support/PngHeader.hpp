#pragma once

#include <filesystem>

namespace tp::test {

// What a PNG file's first bytes say: the signature and the picture's size.
struct PngHeader {
    bool signature = false;  // the eight bytes every PNG starts with
    unsigned width = 0;      // 0 when the file is short or not a PNG
    unsigned height = 0;
};

PngHeader ReadPngHeader(const std::filesystem::path& file);

}  // namespace tp::test
