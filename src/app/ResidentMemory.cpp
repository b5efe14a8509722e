/*
 * Reports the process's memory in kB from two sources: the resident size in the kernel's status
 * text and the heap in use from glibc's allocator. Each reader gives none instead of a made-up
 * number where its source is missing.
 */
#include "app/ResidentMemory.hpp"

#include <charconv>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/resources/Resources.hpp"

std::optional<long> ParseResidentKilobytes(std::string_view status) {
    constexpr std::string_view kKey = "VmRSS:";
    std::size_t at = 0;
    while (at < status.size()) {
        const std::size_t end = status.find('\n', at);
        std::string_view line =
            status.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // Moved on before the key test, so a line that is skipped still brings the loop nearer its
        // end.
        at = end == std::string_view::npos ? status.size() : end + 1;
        if (line.substr(0, kKey.size()) != kKey) continue;
        line.remove_prefix(kKey.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        long kb = 0;
        const auto [rest, ec] = std::from_chars(line.data(), line.data() + line.size(), kb);
        // from_chars reports both a missing number and one too large for long. The rest must be
        // exactly " kB", so "VmRSS: 5120 kB" gives 5120 and "VmRSS: 5120" gives none.
        if (ec != std::errc() || kb < 0 || std::string_view(rest, line.data() + line.size() - rest) != " kB")
            return std::nullopt;
        return kb;
    }
    return std::nullopt;
}

std::optional<long> ReadResidentKilobytes() {
    const auto text = tp::ReadWholeFile("/proc/self/status");
    if (!text) return std::nullopt;
    return ParseResidentKilobytes(*text);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TP_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TP_SANITIZER_ALLOCATOR 1
#endif

std::optional<long> ReadHeapInUseKilobytes() {
    // A sanitizer's allocator stands in for glibc's, whose figures then say nothing.
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33)) && \
    !defined(TP_SANITIZER_ALLOCATOR)
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, hence
    // the sum. The division rounds down.
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#else
    return std::nullopt;
#endif
}
