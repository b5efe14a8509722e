#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/AuthorRunner.hpp"

namespace {

using authortest::TempDir;

const char* const kSounds[] = {"Text", "Button", "Put", "Result", "Opening", "Noize", "BGM1"};

std::string Committed(const std::string& name) {
    return tp::ReadWholeFile(std::string(TP_SOURCE_DIR "/assets/Sounds/") + name + ".wav").value_or("");
}

std::uint32_t U32(const std::string& s, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3])) << 24;
}
std::uint16_t U16(const std::string& s, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) |
                                      static_cast<unsigned char>(s[at + 1]) << 8);
}
int Sample(const std::string& s, std::size_t dataAt, std::size_t i) {
    return static_cast<std::int16_t>(U16(s, dataAt + 2 * i));
}

// The committed sounds must be exactly what scripts/gen-sounds.py writes.
TEST(ShippedSounds, CommittedFilesAreWhatTheGeneratorWrites) {
    TempDir dir;
    auto result = authortest::Run("/usr/bin/env",
                                  {"python3", TP_SOURCE_DIR "/scripts/gen-sounds.py", dir.path().string()});
    if (result.exitCode == 127) GTEST_SKIP() << "python3 is not installed";
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    for (const char* name : kSounds) {
        const std::string built =
            tp::ReadWholeFile(dir / (std::string(name) + ".wav")).value_or("<not built>");
        EXPECT_TRUE(built == Committed(name))
            << name << ".wav differs from what the generator writes: run python3 scripts/gen-sounds.py";
    }
}

// 16-bit mono PCM at 22050 Hz, never clipping, silent at both ends unless looped,
// and a looped sound's last sample runs smoothly into its first.
TEST(ShippedSounds, EverySoundIsQuietMonoPcmAndLoopsLineUp) {
    for (const char* name : kSounds) {
        SCOPED_TRACE(name);
        const std::string wav = Committed(name);
        ASSERT_GE(wav.size(), 44u);
        ASSERT_EQ(wav.substr(0, 4), "RIFF");
        ASSERT_EQ(wav.substr(8, 4), "WAVE");
        ASSERT_EQ(wav.substr(12, 4), "fmt ");
        EXPECT_EQ(U16(wav, 20), 1);  // PCM
        EXPECT_EQ(U16(wav, 22), 1);  // mono
        EXPECT_EQ(U32(wav, 24), 22050u);
        EXPECT_EQ(U16(wav, 34), 16);
        const std::size_t dataAt = 20 + U32(wav, 16);
        ASSERT_EQ(wav.substr(dataAt, 4), "data");
        const std::size_t count = U32(wav, dataAt + 4) / 2;
        ASSERT_EQ(wav.size(), dataAt + 8 + 2 * count);
        ASSERT_GT(count, 0u);
        const std::size_t first = dataAt + 8;
        int peak = 0;
        double step = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            peak = std::max(peak, std::abs(Sample(wav, first, i)));
            if (i > 0) step += std::abs(Sample(wav, first, i) - Sample(wav, first, i - 1));
        }
        step /= static_cast<double>(count);
        EXPECT_LT(peak, 32000) << "too loud: it may clip";
        EXPECT_GT(peak, 1000) << "nearly silent";
        const std::string n = name;
        const int wrap = std::abs(Sample(wav, first, count - 1) - Sample(wav, first, 0));
        if (n == "Noize" || n == "BGM1") {
            EXPECT_LE(wrap, 2.0 * step + 64.0) << "the loop clicks where it wraps";
        } else {
            EXPECT_LT(std::abs(Sample(wav, first, 0)), 64) << "starts with a click";
            EXPECT_LT(std::abs(Sample(wav, first, count - 1)), 64) << "ends with a click";
        }
    }
}

}  // namespace
