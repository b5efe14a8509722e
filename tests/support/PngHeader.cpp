/*
 * Reads a picture's size from the first 24 bytes of a PNG, without decoding pixels.
 */
#include "support/PngHeader.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tp::test {

PngHeader ReadPngHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    PngHeader header;
    // A missing file or one under 24 bytes ends here with the default header.
    if (!in) return header;
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    header.signature = std::equal(std::begin(kSignature), std::end(kSignature), h);
    if (!header.signature) return header;
    auto be32 = [&](int at) {
        return (unsigned{h[at]} << 24) | (unsigned{h[at + 1]} << 16) | (unsigned{h[at + 2]} << 8) |
               unsigned{h[at + 3]};
    };
    // The width follows the 8-byte signature and the first chunk's length and type.
    header.width = be32(16);
    header.height = be32(20);
    return header;
}

}  // namespace tp::test
