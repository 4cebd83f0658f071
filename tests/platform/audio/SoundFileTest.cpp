/*
 * Checks decoding of whole files and block-wise reading with seeks, against the samples that were
 * written. SoundFolder writes a known sound, the code under test reads it back, and the largest
 * difference between the two must stay within a tolerance for the file kind. The parameterised
 * tests run once for WAV and once for Ogg; the last test covers files that cannot be decoded.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/AudioTestSupport.h"
#include "platform/audio/SoundFileReader.h"
#include "platform/log/Log.h"

namespace SoundFileTests {

using namespace AudioTest;
using Platform::DecodeSoundFile;
using Platform::SoundData;

/// A left channel and a quieter, inverted right one, so that a swap or a mix-down shows.
SoundData StereoTone() {
    // The right channel has half the amplitude, 0.25 against 0.5, and the opposite sign.
    const SoundData left = Tone(480.0, 0.3);
    SoundData stereo{RATE, 2, {}};
    for (float sample : left.Samples) {
        stereo.Samples.push_back(sample);
        stereo.Samples.push_back(-0.5f * sample);
    }
    return stereo;
}

// A 16-bit step is about 0.00003, so WAV stays well within 1e-4; Vorbis is lossy and needs far
// more room.
double Tolerance(FileKind kind) {
    return kind == FileKind::Wav ? 1e-4 : 0.05;
}

class SoundFiles : public ::testing::TestWithParam<FileKind> {
protected:
    SoundFolder folder;
};

// The lambda puts the file kind into the test name, so a failure shows which format broke.
INSTANTIATE_TEST_SUITE_P(Kinds, SoundFiles, ::testing::Values(FileKind::Wav, FileKind::Ogg),
                         [](const auto& info) { return info.param == FileKind::Wav ? "Wav" : "Ogg"; });

TEST_P(SoundFiles, DecodeGivesBackWhatWasWritten) {
    for (const SoundData& original : {Tone(480.0, 0.25), StereoTone()}) {
        SCOPED_TRACE(testing::Message() << original.Channels << " channels");
        const std::optional<SoundData> decoded = DecodeSoundFile(folder.Write("tone", original, GetParam()));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->SampleRate, RATE);
        EXPECT_EQ(decoded->Channels, original.Channels);
        // Ogg must also return the exact frame count, without padding. Being fatal, this check
        // also keeps the loop below from indexing past the decoded samples.
        ASSERT_EQ(decoded->Frames(), original.Frames());
        EXPECT_NEAR(decoded->Seconds(), original.Seconds(), 1e-9);
        double deviation = 0.0;
        for (std::size_t index = 0; index < original.Samples.size(); ++index) {
            deviation =
                std::max(deviation, std::abs(static_cast<double>(decoded->Samples[index] - original.Samples[index])));
        }
        EXPECT_LT(deviation, Tolerance(GetParam()));
    }
}

TEST_P(SoundFiles, TheReaderSeeksExactlyAfterReading) {
    // 96000 frames, with the change of tone at frame 48000, so landing in the wrong half gives the
    // wrong frequency.
    const SoundData original = Join(Tone(480.0, 1.0), Tone(1200.0, 1.0));
    std::optional<Platform::SoundFileReader> reader =
        Platform::SoundFileReader::Open(folder.Write("seek", original, GetParam()));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Format().Frames, original.Frames());
    std::vector<float> block(5000);
    // Moves the reader off the start first, so that the seeks begin from a position already in
    // use.
    ASSERT_EQ(reader->Read(block), 5000);

    // Goes forward, back, to the very start and near the end. At 95000 only 1000 frames remain, so
    // the read must come back short instead of filling the block.
    for (const std::int64_t target : {60000, 30000, 0, 95000}) {
        SCOPED_TRACE(testing::Message() << "frame " << target);
        ASSERT_TRUE(reader->Seek(target));
        const std::int64_t read = reader->Read(block);
        ASSERT_EQ(read, std::min<std::int64_t>(5000, original.Frames() - target));
        double deviation = 0.0;
        for (std::int64_t index = 0; index < read; ++index) {
            // For WAV even one frame off shows: neighbouring samples of the 480 Hz tone differ by
            // up to 0.03, far more than its tolerance.
            deviation =
                std::max(deviation, std::abs(static_cast<double>(block[index] - original.Samples[target + index])));
        }
        EXPECT_LT(deviation, Tolerance(GetParam()));
    }
}

TEST(SoundFile, AFileThatIsNotSoundIsReportedByName) {
    SoundFolder folder;
    const std::string text = folder.PathOf("notes.ogg");
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is decoded.
    std::ofstream(text) << "not a sound";
    Log::Capture log;
    EXPECT_FALSE(DecodeSoundFile(folder.PathOf("missing.wav")));
    EXPECT_FALSE(DecodeSoundFile(text));
    // One error for each file, and each must name the file concerned.
    EXPECT_EQ(log.Count(Log::Level::Error), 2);
    EXPECT_TRUE(log.Contains("missing.wav"));
    EXPECT_TRUE(log.Contains("notes.ogg"));
}

} // namespace SoundFileTests
