#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/Platform.hpp"
#include "tools/AuthorRunner.hpp"

namespace {

using authortest::TempDir;

const char* const kEffects[] = {"Text", "Button", "Put", "Result", "Opening", "Noize"};
const std::string kSoundDir = TP_SOURCE_DIR "/assets/Sounds/";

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

// 16-bit PCM from a WAV file, channels interleaved.
struct Pcm {
    int channels = 0;
    std::uint32_t rate = 0;
    std::vector<std::int16_t> samples;

    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    int At(std::size_t frame, int channel) const {
        return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
    }
    // Root mean square of frames [from, to) over all channels.
    double Rms(std::size_t from, std::size_t to) const {
        const std::size_t width = static_cast<std::size_t>(channels);
        double sum = 0.0;
        for (std::size_t i = from * width; i < to * width; ++i) sum += double(samples[i]) * samples[i];
        return to > from ? std::sqrt(sum / double((to - from) * width)) : 0.0;
    }
};

// Walks the chunks, so headers with extra chunks (as decoders write) read too.
std::optional<Pcm> ReadPcm(const std::string& wav) {
    if (wav.size() < 12 || wav.substr(0, 4) != "RIFF" || wav.substr(8, 4) != "WAVE") return std::nullopt;
    Pcm pcm;
    for (std::size_t at = 12; at + 8 <= wav.size();) {
        const std::string id = wav.substr(at, 4);
        const std::size_t size = U32(wav, at + 4), body = at + 8;
        if (body + size > wav.size()) return std::nullopt;
        if (id == "fmt ") {
            if (U16(wav, body) != 1 || U16(wav, body + 14) != 16) return std::nullopt;  // 16-bit PCM only
            pcm.channels = U16(wav, body + 2);
            pcm.rate = U32(wav, body + 4);
        } else if (id == "data") {
            pcm.samples.resize(size / 2);
            for (std::size_t i = 0; i < pcm.samples.size(); ++i)
                pcm.samples[i] = static_cast<std::int16_t>(U16(wav, body + 2 * i));
        }
        at = body + size + (size & 1);
    }
    if (pcm.channels == 0 || pcm.samples.empty()) return std::nullopt;
    return pcm;
}

std::optional<Pcm> ReadPcmFile(const std::string& path) {
    const auto bytes = tp::ReadWholeFile(path);
    return bytes ? ReadPcm(*bytes) : std::nullopt;
}

double Db(double ratio) {
    return 20.0 * std::log10(ratio);
}

// Runs `program args...`; on failure, what went wrong (an empty string when it ran well).
std::string RunTool(const std::string& program, const std::vector<std::string>& args,
                    const std::string& package) {
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    const auto result = authortest::Run("/usr/bin/env", all);
    if (result.exitCode == 127)
        return program + " is missing (" + package + "): run bash scripts/install-deps.sh";
    if (result.exitCode != 0) return program + " failed: " + result.out + result.err;
    return "";
}

// The shipped music, decoded as the player hears it.
class ShippedMusic : public ::testing::Test {
protected:
    void SetUp() override {
        TP_TEST_NEEDS(Programs);
        const std::string problem =
            RunTool("oggdec", {"-Q", "-o", dir / "BGM1.wav", kSoundDir + "BGM1.ogg"}, "vorbis-tools");
        ASSERT_TRUE(problem.empty()) << problem;
        auto pcm = ReadPcmFile(dir / "BGM1.wav");
        ASSERT_TRUE(pcm) << "the decoded BGM1.ogg does not read as 16-bit PCM";
        music = std::move(*pcm);
    }
    TempDir dir;
    Pcm music;
};

// The committed effects must be exactly what scripts/gen-sounds.py writes, and
// the shipped music what it writes within the codec's error: encoders differ
// across versions, so second by second the difference must stay far under the
// music itself (an edited score that was not encoded again does not).
TEST_F(ShippedMusic, CommittedSoundsAreWhatTheGeneratorWrites) {
    const std::string problem = RunTool(
        "python3", {TP_SOURCE_DIR "/scripts/gen-sounds.py", dir.path().string(), "--music-wav"}, "python3");
    ASSERT_TRUE(problem.empty()) << problem;
    for (const char* name : kEffects) {
        const std::string file = std::string(name) + ".wav";
        EXPECT_TRUE(tp::ReadWholeFile(dir / file).value_or("<not built>") ==
                    tp::ReadWholeFile(kSoundDir + file).value_or(""))
            << file << " differs from what the generator writes: run python3 scripts/gen-sounds.py";
    }
    const auto written = ReadPcmFile(dir / "BGM1.wav");  // replaced the decoded one
    ASSERT_TRUE(written);
    ASSERT_EQ(music.channels, written->channels);
    ASSERT_EQ(music.rate, written->rate);
    ASSERT_EQ(music.Frames(), written->Frames()) << "run python3 scripts/gen-sounds.py";
    const std::size_t second = written->rate, frames = written->Frames();
    for (std::size_t from = 0; from < frames; from += second) {
        const std::size_t to = std::min(frames, from + second);
        double sum = 0.0;
        for (std::size_t i = from * 2; i < to * 2; ++i) {
            const double d = double(music.samples[i]) - written->samples[i];
            sum += d * d;
        }
        const double difference = std::sqrt(sum / double((to - from) * 2));
        ASSERT_LE(difference, 0.25 * written->Rms(from, to) + 16.0)
            << "second " << from / second << " of BGM1.ogg is not what the generator writes: run "
            << "python3 scripts/gen-sounds.py";
    }
}

// A piece, not a jingle: stereo at 44.1 kHz, two and a half minutes at least,
// never clipping; and where it wraps round, neither a click (a step larger than
// the music's ordinary sample-to-sample change) nor a silent gap.
TEST_F(ShippedMusic, IsALongStereoPieceThatLoopsWithoutASeam) {
    EXPECT_EQ(music.channels, 2);
    EXPECT_EQ(music.rate, 44100u);
    const std::size_t frames = music.Frames();
    EXPECT_GE(frames, 150u * music.rate) << "shorter than two and a half minutes";
    int peak = 0;
    for (std::int16_t s : music.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_LT(peak, 32000) << "too loud: it may clip";
    for (int channel = 0; channel < music.channels; ++channel) {
        std::vector<int> steps(frames - 1);
        for (std::size_t i = 1; i < frames; ++i)
            steps[i - 1] = std::abs(music.At(i, channel) - music.At(i - 1, channel));
        const auto ordinary = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
        std::nth_element(steps.begin(), ordinary, steps.end());
        const int wrap = std::abs(music.At(0, channel) - music.At(frames - 1, channel));
        EXPECT_LE(wrap, *ordinary) << "channel " << channel << " clicks where the loop wraps";
    }
    const std::size_t quarter = music.rate / 4;
    const double whole = music.Rms(0, frames);
    EXPECT_GE(music.Rms(frames - quarter, frames), 0.25 * whole) << "the piece fades out before the loop";
    EXPECT_GE(music.Rms(0, quarter), 0.25 * whole) << "the piece fades in after the loop";
}

// The music sits under every effect, the talk blips included: its loudness
// (RMS) at least 6 dB under the quietest effect's. And it stays small to ship.
TEST_F(ShippedMusic, SitsUnderTheEffectsAndShipsSmall) {
    const double level = music.Rms(0, music.Frames());
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        const auto effect = ReadPcmFile(kSoundDir + name + ".wav");
        ASSERT_TRUE(effect);
        EXPECT_LE(Db(level / effect->Rms(0, effect->Frames())), -6.0);
    }
    const auto bytes = std::filesystem::file_size(kSoundDir + "BGM1.ogg");
    EXPECT_LE(bytes, 1536u * 1024u) << "BGM1.ogg grew past one and a half megabytes";
}

// 16-bit mono PCM at 22050 Hz, never clipping, silent at both ends unless looped,
// and a looped effect's last sample runs smoothly into its first.
TEST(ShippedEffects, EveryEffectIsQuietMonoPcmAndLoopsLineUp) {
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        const auto pcm = ReadPcmFile(kSoundDir + name + ".wav");
        ASSERT_TRUE(pcm) << "not 16-bit PCM";
        EXPECT_EQ(pcm->channels, 1);
        EXPECT_EQ(pcm->rate, 22050u);
        const std::size_t count = pcm->Frames();
        int peak = 0;
        double step = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            peak = std::max(peak, std::abs(pcm->At(i, 0)));
            if (i > 0) step += std::abs(pcm->At(i, 0) - pcm->At(i - 1, 0));
        }
        step /= static_cast<double>(count);
        EXPECT_LT(peak, 32000) << "too loud: it may clip";
        EXPECT_GT(peak, 1000) << "nearly silent";
        const int wrap = std::abs(pcm->At(count - 1, 0) - pcm->At(0, 0));
        if (std::string(name) == "Noize") {
            EXPECT_LE(wrap, 2.0 * step + 64.0) << "the loop clicks where it wraps";
        } else {
            EXPECT_LT(std::abs(pcm->At(0, 0)), 64) << "starts with a click";
            EXPECT_LT(std::abs(pcm->At(count - 1, 0)), 64) << "ends with a click";
        }
    }
}

}  // namespace
