/*
 * Checks how a resident size is parsed from status text, that this process can read its own, and
 * that the heap-in-use figure rises while an allocation is held.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/ResidentMemory.hpp"

namespace {

TEST(ResidentMemory, ReadsVmRSSOrNothing) {
    struct Case {
        const char* status;
        std::optional<long> kb;
    };
    const Case cases[] = {
        {"Name:\ttimeparcel\nVmPeak:\t  90000 kB\nVmRSS:\t   51234 kB\nRssAnon:\t 1 kB\n", 51234},
        {"VmRSS:\t0 kB", 0},
        {"Name:\tkthreadd\nVmHWM:\t1 kB\n", std::nullopt},  // a kernel thread has none
        {"VmRSS:\t   -5 kB\n", std::nullopt},
        {"VmRSS:\t   12 MB\n", std::nullopt},
        {"VmRSS:\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(ParseResidentKilobytes(c.status), c.kb);
    }
}

TEST(ResidentMemory, ThisProcessHasSome) {
    const std::optional<long> kb = ReadResidentKilobytes();
    ASSERT_TRUE(kb.has_value());
    EXPECT_GT(*kb, 100);
}

TEST(ResidentMemory, TheHeapInUseFollowsAnAllocationHeld) {
    const std::optional<long> before = ReadHeapInUseKilobytes();
    if (!before) GTEST_SKIP() << "this build's allocator does not tell its heap in use";
    std::vector<char> held(8u << 20, 1);
    const std::optional<long> after = ReadHeapInUseKilobytes();
    ASSERT_TRUE(after.has_value());
    // 8u << 20 bytes are 8192 kB, so a rise of 8128 kB or more passes; the 64 kB of slack absorbs
    // small changes elsewhere in the heap.
    EXPECT_GE(*after - *before, 8 * 1024 - 64);
    // Reading a byte after the second measurement keeps the buffer in use until then.
    EXPECT_GT(held[held.size() / 2], 0);
}

}  // namespace
