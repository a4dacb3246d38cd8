// The wave reader, the cue stretches and the sound switch.
#include "core/sound/sound_cues.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "temp_dir.h"

namespace tally {
namespace {

// Builds small wave files byte by byte, low byte first as the format wants, and feeds them to
// ParseWave, SampleStretch and SoundCues. Since each frame holds its own number, FirstFrame tells
// where a stretch was cut from. The SoundCues tests write such a file to disk, open it and use
// RecordingOutput in place of a device, so they can compare what would have been played.
void Put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Copies exactly four characters without the terminator, so the tag must have at least four; "fmt
// " needs its trailing space.
void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

// A mono 16-bit file whose frame i holds the value i, so a stretch shows where it came from.
std::vector<std::uint8_t> MonoWave(int frames, bool withListChunk = false) {
    std::vector<std::uint8_t> b;
    PutTag(b, "RIFF");
    Put32(b, 0);  // readers ignore the RIFF size; ours does too
    PutTag(b, "WAVE");
    if (withListChunk) {
        PutTag(b, "LIST");
        Put32(b, 3);
        // The size says 3 but four bytes follow, as the pad byte is not counted. A reader that
        // skips only three would look for the next tag one byte too early.
        b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
    }
    PutTag(b, "fmt ");
    // The sixteen bytes that follow must agree with each other: 11025 frames a second at 2 bytes a
    // frame give the 22050 bytes a second.
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, 1);
    Put32(b, 11025);
    Put32(b, 22050);
    Put16(b, 2);
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, static_cast<std::uint32_t>(frames * 2));
    for (int i = 0; i < frames; ++i) {
        // Only the low 16 bits are kept, so frame numbers are unique up to 65536 frames; the 65000
        // used below stay within that.
        Put16(b, static_cast<unsigned>(i));
    }
    return b;
}

// Needs at least two bytes; an empty stretch must not be passed in.
int FirstFrame(std::span<const std::uint8_t> s) {
    return s[0] | s[1] << 8;
}

TEST(WaveFile, ReadsFormatAndSamplesPastOtherChunks) {
    WaveFile wave;
    std::string error;
    ASSERT_TRUE(ParseWave(MonoWave(100, true), wave, error)) << error;
    EXPECT_EQ(wave.format, (WaveFormat{1, 11025, 16, 2}));
    EXPECT_EQ(wave.frameCount(), 100u);

    const auto stretch = SampleStretch(wave, 10, 19);
    // Both ends are included: frames 10 to 19 are ten frames of two bytes.
    EXPECT_EQ(stretch.size(), 20u);
    EXPECT_EQ(FirstFrame(stretch), 10);
    // Frames 95 to 99 are left, five frames or 10 bytes.
    EXPECT_EQ(SampleStretch(wave, 95, 200).size(), 10u);  // cut at the end
    EXPECT_TRUE(SampleStretch(wave, 100, 150).empty());
}

TEST(WaveFile, RefusesDamagedOrForeignFiles) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    // The offsets hold for MonoWave without the LIST chunk: the format chunk starts at 12, its
    // code is at 20, block align at 32 and bits at 34, and the data chunk starts at 36.
    const Case cases[] = {
        {"not riff", [](auto& b) { b[0] = 'X'; }},
        {"truncated header", [](auto& b) { b.resize(10); }},
        {"data size past the end", [](auto& b) { b.resize(b.size() - 1); }},
        {"compressed", [](auto& b) { b[20] = 2; }},
        {"24-bit", [](auto& b) { b[34] = 24; }},
        {"block align disagrees", [](auto& b) { b[32] = 3; }},
        {"no data chunk", [](auto& b) { b.resize(36); }},
        {"data before format",
         [](auto& b) {
             // Keeps the 12-byte file header, then puts the data chunk ahead of the 24-byte format
             // chunk. Both chunks stay whole, so only their order can be the reason to refuse.
             std::vector<std::uint8_t> swapped(b.begin(), b.begin() + 12);
             swapped.insert(swapped.end(), b.begin() + 36, b.end());
             swapped.insert(swapped.end(), b.begin() + 12, b.begin() + 36);
             b = swapped;
         }},
    };
    for (const Case& c : cases) {
        auto bytes = MonoWave(8);
        c.damage(bytes);
        WaveFile wave;
        std::string error;
        EXPECT_FALSE(ParseWave(bytes, wave, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(SoundCues, StretchesOfTheCueTable) {
    EXPECT_EQ(StretchOfCue(601), (CueStretch{0, 50}));
    EXPECT_EQ(StretchOfCue(603), (CueStretch{56817, 63178}));
    EXPECT_EQ(StretchOfCue(604), (CueStretch{63180, 64294}));
    EXPECT_EQ(StretchOfCue(606), (CueStretch{51, 15560}));
    EXPECT_EQ(StretchOfCue(607), (CueStretch{32462, 49691}));
    // Includes the numbers inside the range that have no stretch, 602 and 605, and those just
    // outside it.
    for (int notACue : {0, 600, 602, 605, 608, 1001}) {
        EXPECT_FALSE(StretchOfCue(notACue)) << notACue;
    }
}

// Stands in for the sound device. It notes the call before it answers, so a refused Play is
// counted too, and a test can fail the device by clearing works.
class RecordingOutput : public AudioOutput {
  public:
    bool Play(const WaveFormat&, std::span<const std::uint8_t> samples) override {
        // Two bytes make one frame, which is right only for the mono 16-bit files used here.
        played.push_back({FirstFrame(samples), static_cast<int>(samples.size() / 2)});
        return works;
    }
    struct Played {
        int firstFrame;
        int frames;
        friend bool operator==(const Played&, const Played&) = default;
    };
    std::vector<Played> played;
    bool works = true;
};

class SoundCuesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last stretch checked above ends at frame 64294, so 65000 frames hold them all uncut.
        const auto bytes = MonoWave(65000);
        std::ofstream(wavPath, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
    // The order of these members matters: wavPath is made from dir, and cues is built on output,
    // so each must come after what it uses.
    testing::TempDir dir;
    std::string wavPath = dir.File("football.wav");
    RecordingOutput output;
    SoundCues cues{output};
};

TEST_F(SoundCuesTest, PlaysEachCuesStretchWhileSoundIsOn) {
    ASSERT_TRUE(cues.Open(wavPath));
    EXPECT_TRUE(cues.on());
    EXPECT_TRUE(cues.PlayCue(607));
    EXPECT_TRUE(cues.PlayCue(601));
    EXPECT_FALSE(cues.PlayCue(602));
    cues.SetOn(false);
    EXPECT_TRUE(cues.PlayCue(603));  // known, but silent
    using P = RecordingOutput::Played;
    // The silent 603 leaves no entry. Cue 607 spans 17230 frames, as both ends count, and cue 601
    // spans 0 to 50, which is 51.
    EXPECT_EQ(output.played, (std::vector<P>{{32462, 49691 - 32462 + 1}, {0, 51}}));
}

TEST_F(SoundCuesTest, AFailingDeviceTurnsSoundOffAtTheFirstCue) {
    ASSERT_TRUE(cues.Open(wavPath));
    output.works = false;
    cues.PlayCue(601);
    EXPECT_FALSE(cues.on());
    cues.PlayCue(601);
    // The second cue never reaches the device, since the first failure switched the sound off.
    EXPECT_EQ(output.played.size(), 1u);
}

TEST_F(SoundCuesTest, WithoutAWaveFileSoundIsOffAndCannotBeTurnedOn) {
    EXPECT_FALSE(cues.Open(dir.File("missing.wav")));
    EXPECT_FALSE(cues.on());
    cues.SetOn(true);  // as a settings file saying "Sound is : 1" would
    EXPECT_FALSE(cues.Toggle());
    EXPECT_FALSE(cues.Toggle());  // on, then off at once by the click
    EXPECT_TRUE(output.played.empty());
}

TEST_F(SoundCuesTest, TogglingOnPlaysTheClick) {
    ASSERT_TRUE(cues.Open(wavPath));
    // Toggle returns the new state. Switching off makes no sound; switching on plays 51 frames,
    // the length of cue 601.
    EXPECT_FALSE(cues.Toggle());
    EXPECT_TRUE(output.played.empty());
    EXPECT_TRUE(cues.Toggle());
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_EQ(output.played[0].frames, 51);
}

}  // namespace
}  // namespace tally
