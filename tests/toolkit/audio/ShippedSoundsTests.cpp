#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/SoundFileReader.h"

// The committed sound files, read as the game reads them: each kind at its level, loops that repeat without a click,
// and every file starting and ending at silence.
namespace ShippedSoundsTests {
namespace {

constexpr const char* SHIPPED_SOUNDS_FOLDER = "assets/Sounds";
/// The levels the sound generators level to: the loudness of a whole track, of an effect's loudest 50 ms.
constexpr double SHIPPED_MUSIC_LOUDNESS_DB = -20.0;
constexpr double SHIPPED_EFFECT_LOUDNESS_DB = -16.0;
constexpr double SHIPPED_LOUDNESS_TOLERANCE_DB = 1.5;
/// The generators' peak ceilings, and what the lossy coding may add above them.
constexpr double SHIPPED_MUSIC_PEAK_DB = -1.5;
constexpr double SHIPPED_EFFECT_PEAK_DB = -3.0;
constexpr double SHIPPED_CODING_OVERSHOOT_DB = 0.5;
/// A step from silence, or across a seam, smaller than this is not heard.
constexpr float SHIPPED_EDGE_LIMIT = 0.002f;
constexpr double SHIPPED_DC_LIMIT = 0.001;
/// A seam's step and change of slope, against the same over the 5 ms on either side.
constexpr int SHIPPED_SEAM_WINDOW = 240;
constexpr double SHIPPED_SEAM_RATIO = 3.0;
constexpr int SHIPPED_RATE = 48000;
constexpr int SHIPPED_SHORT_TERM_BLOCK = SHIPPED_RATE / 100;
constexpr int SHIPPED_SHORT_TERM_BLOCKS = 5;

struct ShippedSound {
    int rate = 0;
    std::vector<std::vector<float>> channels;
};

ShippedSound ReadSound(const std::filesystem::path& path) {
    ShippedSound sound;
    std::optional<Platform::SoundFileReader> reader = Platform::SoundFileReader::Open(path.string());
    if (!reader) {
        return sound;
    }
    const int channels = reader->Format().Channels;
    sound.rate = reader->Format().SampleRate;
    sound.channels.resize(static_cast<std::size_t>(channels));
    std::vector<float> block(static_cast<std::size_t>(4096 * channels));
    for (std::int64_t frames = reader->Read(block); frames > 0; frames = reader->Read(block)) {
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channels; ++channel) {
                sound.channels[static_cast<std::size_t>(channel)].push_back(
                    block[static_cast<std::size_t>(frame * channels + channel)]);
            }
        }
    }
    return sound;
}

/// One second-order section, run over a whole channel.
struct ShippedBiquad {
    double b0, b1, b2, a1, a2;

    std::vector<double> Run(std::span<const double> in) const {
        std::vector<double> out(in.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const double y = b0 * in[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = in[i];
            y2 = y1;
            y1 = y;
            out[i] = y;
        }
        return out;
    }
};

/// The rough K-weighting the generators measure with: a Butterworth high-pass at 60 Hz and a +4 dB shelf above
/// 1.5 kHz (slope 0.5).
std::vector<double> KWeighted(std::span<const float> samples, int rate) {
    const double pi = std::numbers::pi;
    double w = 2 * pi * 60 / rate;
    double alpha = std::sin(w) / (2 * std::numbers::sqrt2 / 2);
    double a0 = 1 + alpha;
    const ShippedBiquad highPass{(1 + std::cos(w)) / 2 / a0, -(1 + std::cos(w)) / a0, (1 + std::cos(w)) / 2 / a0,
                                 -2 * std::cos(w) / a0, (1 - alpha) / a0};
    const double gain = std::pow(10.0, 4.0 / 40);
    w = 2 * pi * 1500 / rate;
    alpha = std::sin(w) / 2 * std::sqrt((gain + 1 / gain) * (1 / 0.5 - 1) + 2);
    const double c = std::cos(w);
    const double root = 2 * std::sqrt(gain) * alpha;
    a0 = (gain + 1) - (gain - 1) * c + root;
    const ShippedBiquad shelf{gain * ((gain + 1) + (gain - 1) * c + root) / a0,
                              -2 * gain * ((gain - 1) + (gain + 1) * c) / a0,
                              gain * ((gain + 1) + (gain - 1) * c - root) / a0, 2 * ((gain - 1) - (gain + 1) * c) / a0,
                              ((gain + 1) - (gain - 1) * c - root) / a0};
    const std::vector<double> in(samples.begin(), samples.end());
    return shelf.Run(highPass.Run(in));
}

double Db(double meanSquare) {
    return 10 * std::log10(std::max(meanSquare, 1e-20));
}

/// The K-weighted RMS of the whole sound, in dB.
double Loudness(const ShippedSound& sound) {
    double sum = 0;
    std::size_t count = 0;
    for (const auto& channel : sound.channels) {
        for (double value : KWeighted(channel, sound.rate)) {
            sum += value * value;
        }
        count += channel.size();
    }
    return Db(count > 0 ? sum / static_cast<double>(count) : 0);
}

/// The K-weighted RMS of the loudest 50 ms, in steps of 10 ms, in dB.
double ShortTermLoudness(const ShippedSound& sound) {
    std::vector<double> blocks;
    for (const auto& channel : sound.channels) {
        const std::vector<double> weighted = KWeighted(channel, sound.rate);
        blocks.resize(
            std::max(blocks.size(), (weighted.size() + SHIPPED_SHORT_TERM_BLOCK - 1) / SHIPPED_SHORT_TERM_BLOCK));
        for (std::size_t i = 0; i < weighted.size(); ++i) {
            blocks[i / SHIPPED_SHORT_TERM_BLOCK] += weighted[i] * weighted[i];
        }
    }
    double best = 0;
    for (std::size_t first = 0; first < blocks.size(); ++first) {
        double window = 0;
        for (std::size_t i = first; i < std::min(blocks.size(), first + SHIPPED_SHORT_TERM_BLOCKS); ++i) {
            window += blocks[i];
        }
        best = std::max(best, window);
    }
    const auto windowBlocks = std::min<std::size_t>(blocks.size(), SHIPPED_SHORT_TERM_BLOCKS);
    return Db(best / static_cast<double>(windowBlocks * SHIPPED_SHORT_TERM_BLOCK * sound.channels.size()));
}

double PeakDb(const ShippedSound& sound) {
    float peak = 0;
    for (const auto& channel : sound.channels) {
        for (float value : channel) {
            peak = std::max(peak, std::abs(value));
        }
    }
    return 20 * std::log10(std::max(peak, 1e-10f));
}

/// How the samples run on across a loop's seam, last sample to first, against the 5 ms on either side.
struct SeamFigures {
    double step = 0;
    double localStep = 0;
    double bend = 0;
    double localBend = 0;

    bool Clean() const {
        return (step <= SHIPPED_SEAM_RATIO * localStep || step <= SHIPPED_EDGE_LIMIT) &&
               (bend <= SHIPPED_SEAM_RATIO * localBend || bend <= SHIPPED_EDGE_LIMIT);
    }
};

SeamFigures Seam(std::span<const float> samples) {
    const std::size_t window = std::min<std::size_t>(SHIPPED_SEAM_WINDOW, samples.size() / 2);
    std::vector<double> around(samples.end() - static_cast<std::ptrdiff_t>(window), samples.end());
    around.insert(around.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(window));
    const std::size_t seam = window; // the step from around[seam - 1] to around[seam]
    SeamFigures figures;
    double steps = 0, bends = 0;
    int stepCount = 0, bendCount = 0;
    for (std::size_t i = 1; i < around.size(); ++i) {
        const double step = around[i] - around[i - 1];
        if (i == seam) {
            figures.step = std::abs(step);
        } else {
            steps += step * step;
            ++stepCount;
        }
        if (i >= 2) {
            const double bend = step - (around[i - 1] - around[i - 2]);
            if (i == seam || i == seam + 1) {
                figures.bend = std::max(figures.bend, std::abs(bend));
            } else {
                bends += bend * bend;
                ++bendCount;
            }
        }
    }
    figures.localStep = std::sqrt(steps / std::max(stepCount, 1));
    figures.localBend = std::sqrt(bends / std::max(bendCount, 1));
    return figures;
}

/// A row of the manifest, with what the game does with it.
struct ShippedRow {
    std::string name;
    std::filesystem::path file;
    bool music = false;
    /// Repeats: an effect marked as a loop, or a track that its playlists play on rather than once.
    bool loops = false;
    /// Repeats in memory without a stop between laps, so that only its start meets silence.
    bool loopsInPlace = false;
};

std::vector<ShippedRow> ShippedRows() {
    const std::filesystem::path folder(SHIPPED_SOUNDS_FOLDER);
    const nlohmann::json manifest = nlohmann::json::parse(std::ifstream(folder / "sounds.json"));
    std::set<std::string> playedOnce;
    std::set<std::string> playedOn;
    for (const auto& [playlist, items] : manifest["playlists"].items()) {
        for (const auto& item : items) {
            (item.value("isSingleShot", false) ? playedOnce : playedOn).insert(item["name"].get<std::string>());
        }
    }
    std::vector<ShippedRow> rows;
    for (const auto& row : manifest["effects"]) {
        const bool loop = row.value("loop", false);
        rows.push_back({row["name"], folder / row["file"].get<std::string>(), false, loop, loop});
    }
    for (const auto& row : manifest["music"]) {
        const std::string name = row["name"];
        rows.push_back({name, folder / row["file"].get<std::string>(), true, playedOn.contains(name), false});
    }
    return rows;
}

TEST(ShippedSounds, EachKindSitsAtItsLevelWithItsPeakBelowTheCeiling) {
    const std::vector<ShippedRow> rows = ShippedRows();
    ASSERT_FALSE(rows.empty());
    for (const ShippedRow& row : rows) {
        SCOPED_TRACE(row.name);
        const ShippedSound sound = ReadSound(row.file);
        ASSERT_FALSE(sound.channels.empty());
        ASSERT_EQ(sound.rate, SHIPPED_RATE);
        if (row.music) {
            EXPECT_NEAR(Loudness(sound), SHIPPED_MUSIC_LOUDNESS_DB, SHIPPED_LOUDNESS_TOLERANCE_DB);
            EXPECT_LE(PeakDb(sound), SHIPPED_MUSIC_PEAK_DB + SHIPPED_CODING_OVERSHOOT_DB);
        } else {
            EXPECT_NEAR(ShortTermLoudness(sound), SHIPPED_EFFECT_LOUDNESS_DB, SHIPPED_LOUDNESS_TOLERANCE_DB);
            EXPECT_LE(PeakDb(sound), SHIPPED_EFFECT_PEAK_DB + SHIPPED_CODING_OVERSHOOT_DB);
        }
    }
}

TEST(ShippedSounds, LoopsRunOnAcrossTheirSeamAndEveryFileMeetsSilenceWithoutAStep) {
    int loops = 0;
    for (const ShippedRow& row : ShippedRows()) {
        SCOPED_TRACE(row.name);
        const ShippedSound sound = ReadSound(row.file);
        ASSERT_FALSE(sound.channels.empty());
        loops += row.loops ? 1 : 0;
        for (const auto& channel : sound.channels) {
            ASSERT_GT(channel.size(), static_cast<std::size_t>(2 * SHIPPED_SEAM_WINDOW));
            if (row.loops) {
                const SeamFigures seam = Seam(channel);
                EXPECT_TRUE(seam.Clean()) << "seam step " << seam.step << " against " << seam.localStep << ", bend "
                                          << seam.bend << " against " << seam.localBend;
            }
            EXPECT_LE(std::abs(channel.front()), SHIPPED_EDGE_LIMIT) << "the first sample";
            if (!row.loopsInPlace) {
                EXPECT_LE(std::abs(channel.back()), SHIPPED_EDGE_LIMIT) << "the last sample";
            }
            double sum = 0;
            for (float value : channel) {
                sum += value;
            }
            EXPECT_LE(std::abs(sum / static_cast<double>(channel.size())), SHIPPED_DC_LIMIT) << "DC offset";
        }
    }
    EXPECT_GT(loops, 0);
}

// The seam measure itself: a tone of whole cycles runs on across its seam, one cut part-way through a cycle clicks,
// however loud the tone is around it.
TEST(ShippedSounds, TheSeamMeasureHearsACutCycle) {
    struct Case {
        double cycles;
        double amplitude;
        bool clean;
    };
    for (const Case c : {Case{440, 0.5, true}, Case{440.5, 0.5, false}, Case{440.25, 0.5, false},
                         Case{440.25, 0.001, true}, Case{3136, 0.5, true}}) {
        SCOPED_TRACE(c.cycles);
        std::vector<float> tone(SHIPPED_RATE);
        for (std::size_t i = 0; i < tone.size(); ++i) {
            tone[i] = static_cast<float>(
                c.amplitude * std::sin(2 * std::numbers::pi * c.cycles * static_cast<double>(i) / SHIPPED_RATE + 0.3));
        }
        EXPECT_EQ(Seam(tone).Clean(), c.clean);
    }
}

} // namespace
} // namespace ShippedSoundsTests
