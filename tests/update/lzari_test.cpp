#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "TempDir.h"
#include "VerUpdate/LZARI.h"

namespace {

typedef std::vector<unsigned char> Bytes;

Bytes Compress(const Bytes& in)
{
    LZARI codec;
    unsigned char* out = nullptr;
    int32_t outLen = -1;
    codec.Compress(in.data(), static_cast<int32_t>(in.size()), &out, &outLen);
    return Bytes(out, out + outLen);
}

Bytes Decompress(const Bytes& in, bool* terminated = nullptr)
{
    LZARI codec;
    unsigned char* out = nullptr;
    int32_t outLen = -1;
    codec.UnCompress(in.data(), static_cast<int32_t>(in.size()), &out, &outLen);
    if (terminated != nullptr) *terminated = out[outLen] == 0;
    return Bytes(out, out + outLen);
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes Random(size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes b(n);
    for (auto& c : b) c = static_cast<unsigned char>(random());
    return b;
}

Bytes Repetitive(size_t n)
{
    Bytes b;
    const std::string words[] = {"valto ", "update ", "res/ui/", "\xff\xff", "patch_2.1.0 "};
    for (size_t i = 0; b.size() < n; ++i) {
        const std::string& w = words[(i * 7 + i / 3) % 5];
        b.insert(b.end(), w.begin(), w.end());
    }
    b.resize(n);
    return b;
}

uint32_t HeaderOf(const Bytes& stream)
{
    return stream[0] | (uint32_t(stream[1]) << 8) | (uint32_t(stream[2]) << 16) | (uint32_t(stream[3]) << 24);
}

struct RoundTripCase {
    const char* name;
    Bytes input;
};

}  // namespace

TEST(Lzari, EmptyInputIsOnlyTheLengthHeader)
{
    const Bytes stream = Compress(Bytes());
    EXPECT_EQ(stream, (Bytes{0, 0, 0, 0}));
    bool terminated = false;
    EXPECT_TRUE(Decompress(stream, &terminated).empty());
    EXPECT_TRUE(terminated);
}

TEST(Lzari, EveryInputDecodesBackToItself)
{
    const RoundTripCase cases[] = {
        {"one byte", Bytes{'A'}},
        {"one 0xFF byte", Bytes{0xFF}},
        {"all 0xFF", Bytes(5000, 0xFF)},
        {"all blanks, like the ring's start", Bytes(300, ' ')},
        {"short text", Text("abcabcabcabcabc hello hello")},
        {"longer than the ring buffer, repetitive", Repetitive(4096 * 3 + 17)},
        {"longer than the ring buffer, random", Random(4096 * 2 + 5, 7)},
        {"every byte value", [] { Bytes b; for (int r = 0; r < 40; ++r) for (int i = 0; i < 256; ++i) b.push_back(static_cast<unsigned char>(i)); return b; }()},
        {"long repetitive run (model rescaling)", Repetitive(200000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stream = Compress(c.input);
        ASSERT_GE(stream.size(), 4u);
        EXPECT_EQ(HeaderOf(stream), c.input.size());
        bool terminated = false;
        EXPECT_EQ(Decompress(stream, &terminated), c.input);
        EXPECT_TRUE(terminated);
    }
}

TEST(Lzari, RepetitiveDataShrinks)
{
    const Bytes input = Repetitive(50000);
    EXPECT_LT(Compress(input).size(), input.size() / 4);
}

TEST(Lzari, ShortOrOversizedInputThrows)
{
    const Bytes shortInputs[] = {Bytes(), Bytes{1}, Bytes{1, 0}, Bytes{1, 0, 0}};
    for (const auto& in : shortInputs) {
        LZARI codec;
        unsigned char* out = nullptr;
        int32_t outLen = 0;
        SCOPED_TRACE(in.size());
        EXPECT_THROW(codec.UnCompress(in.empty() ? nullptr : in.data(), static_cast<int32_t>(in.size()), &out, &outLen), int32_t);
    }
    // A header claiming more than the limit is refused before anything is decoded.
    struct LimitCase {
        uint32_t header;
        uint32_t limit;
        bool throws;
    } limits[] = {
        {64u * 1024u * 1024u + 1u, LZARI::kDefaultMaxDecodedLength, true},
        {0xFFFFFFFFu, LZARI::kDefaultMaxDecodedLength, true},
        {101, 100, true},
        {100, 100, false},
    };
    for (const auto& c : limits) {
        SCOPED_TRACE(c.header);
        Bytes stream{static_cast<unsigned char>(c.header), static_cast<unsigned char>(c.header >> 8),
                     static_cast<unsigned char>(c.header >> 16), static_cast<unsigned char>(c.header >> 24), 0x12, 0x34};
        LZARI codec;
        codec.setMaxDecodedLength(c.limit);
        unsigned char* out = nullptr;
        int32_t outLen = 0;
        if (c.throws) {
            EXPECT_THROW(codec.UnCompress(stream.data(), static_cast<int32_t>(stream.size()), &out, &outLen), int32_t);
        } else {
            // Garbage past a legal header still decodes to exactly the stated length.
            codec.UnCompress(stream.data(), static_cast<int32_t>(stream.size()), &out, &outLen);
            EXPECT_EQ(outLen, static_cast<int32_t>(c.header));
        }
    }
}

TEST(Lzari, ReusedObjectKeepsEarlierOutputUntilRelease)
{
    const Bytes a = Text("first output"), b = Text("second");
    const Bytes sa = Compress(a), sb = Compress(b);
    LZARI codec;
    unsigned char* out = nullptr;
    int32_t outLen = 0;
    codec.UnCompress(sa.data(), static_cast<int32_t>(sa.size()), &out, &outLen);
    codec.UnCompress(sb.data(), static_cast<int32_t>(sb.size()), &out, &outLen);
    // The second decode is appended after the first one's zero byte.
    Bytes both = a;
    both.push_back(0);
    both.insert(both.end(), b.begin(), b.end());
    EXPECT_EQ(Bytes(out, out + outLen), both);
    EXPECT_EQ(out[outLen], 0);
    codec.Release();
    codec.UnCompress(sb.data(), static_cast<int32_t>(sb.size()), &out, &outLen);
    EXPECT_EQ(Bytes(out, out + outLen), b);
    // Compressing after a decode on the same object starts its own stream.
    codec.Compress(a.data(), static_cast<int32_t>(a.size()), &out, &outLen);
    EXPECT_EQ(Bytes(out, out + outLen), sa);
}

TEST(Lzari, FileModeMatchesMemoryMode)
{
    TempDir dir;
    const Bytes input = Repetitive(9000);
    const std::string plain = dir.path() + "/plain", packed = dir.path() + "/packed", back = dir.path() + "/back";
    {
        std::FILE* f = std::fopen(plain.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(input.data(), 1, input.size(), f);
        std::fclose(f);
    }
    LZARI codec;
    codec.Compress(plain.c_str(), packed.c_str());
    codec.UnCompress(packed.c_str(), back.c_str());
    auto read = [](const std::string& path) {
        Bytes b;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr) return b;
        int c;
        while ((c = std::getc(f)) != EOF) b.push_back(static_cast<unsigned char>(c));
        std::fclose(f);
        return b;
    };
    EXPECT_EQ(read(packed), Compress(input));
    EXPECT_EQ(read(back), input);
    // A missing input writes nothing.
    codec.Compress((dir.path() + "/missing").c_str(), (dir.path() + "/none").c_str());
    std::FILE* none = std::fopen((dir.path() + "/none").c_str(), "rb");
    EXPECT_EQ(none, nullptr);
    if (none) std::fclose(none);
}

TEST(Lzari, ADamagedStreamDecodesAloneAsAfterAnEarlierDecodeInEveryMode)
{
    // Code bits that decode a match reaching the ring's far end before any decode wrote it.
    struct Case {
        const char* name;
        Bytes stream;
    };
    auto header = [](uint32_t n) {
        return Bytes{static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n >> 16),
                     static_cast<unsigned char>(n >> 24)};
    };
    std::vector<Case> cases;
    {
        Bytes zeros = header(300);
        zeros.resize(zeros.size() + 40, 0x00);
        cases.push_back({"all-zero code bits", zeros});
        Bytes cut = Compress(Repetitive(2000));
        for (size_t i = 8; i < cut.size(); ++i) cut[i] = 0;
        cases.push_back({"a stream whose tail was zeroed", cut});
        for (unsigned seed = 1; seed <= 8; ++seed) {
            Bytes noise = header(500);
            const Bytes bits = Random(64, seed);
            noise.insert(noise.end(), bits.begin(), bits.end());
            cases.push_back({"random code bits", noise});
        }
    }
    // Earlier decodes that leave different bytes all over the ring.
    const Bytes earlier[] = {Bytes(6000, 'Z'), Random(6000, 3)};
    TempDir dir;
    auto write = [](const std::string& path, const Bytes& b) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f == nullptr) return false;
        std::fwrite(b.data(), 1, b.size(), f);
        return std::fclose(f) == 0;
    };
    auto read = [](const std::string& path) {
        Bytes b;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr) return b;
        int c;
        while ((c = std::getc(f)) != EOF) b.push_back(static_cast<unsigned char>(c));
        std::fclose(f);
        return b;
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(n));
        const Bytes alone = Decompress(c.stream);
        ASSERT_EQ(alone.size(), HeaderOf(c.stream));
        for (const Bytes& before : earlier) {
            const Bytes packed = Compress(before);
            // Memory mode, the same object after a release.
            LZARI codec;
            unsigned char* out = nullptr;
            int32_t outLen = 0;
            codec.UnCompress(packed.data(), static_cast<int32_t>(packed.size()), &out, &outLen);
            codec.Release();
            codec.UnCompress(c.stream.data(), static_cast<int32_t>(c.stream.size()), &out, &outLen);
            EXPECT_EQ(Bytes(out, out + outLen), alone);
            // File mode, the same object after a file decode.
            const std::string first = dir.path() + "/first", damaged = dir.path() + "/damaged";
            ASSERT_TRUE(write(first, packed));
            ASSERT_TRUE(write(damaged, c.stream));
            LZARI files;
            files.UnCompress(first.c_str(), (dir.path() + "/first.out").c_str());
            ASSERT_EQ(read(dir.path() + "/first.out"), before);
            files.UnCompress(damaged.c_str(), (dir.path() + "/damaged.out").c_str());
            EXPECT_EQ(read(dir.path() + "/damaged.out"), alone);
        }
    }
}

TEST(Lzari, AShortInputCompressesAloneAsAfterAnEarlierCompressInEveryMode)
{
    // Inputs that end before the look-ahead and the ring's mirrored head are filled, so the
    // match search reads ring bytes this input never wrote.
    const RoundTripCase cases[] = {
        {"ten blanks", Bytes(10, ' ')},
        {"one byte", Bytes{'Z'}},
        {"short repeat", Text("abcabcabcabc")},
        {"look-ahead of blanks", Bytes(60, ' ')},
        {"shorter than look-ahead and mirror", Repetitive(100)},
        {"just short of a full mirror", Repetitive(118)},
    };
    // Earlier inputs that leave different bytes all over the ring.
    const Bytes earlier[] = {Bytes(6000, ' '), Bytes(6000, 'Z'), Random(6000, 3), Repetitive(5000)};
    TempDir dir;
    auto write = [](const std::string& path, const Bytes& b) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f == nullptr) return false;
        std::fwrite(b.data(), 1, b.size(), f);
        return std::fclose(f) == 0;
    };
    auto read = [](const std::string& path) {
        Bytes b;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr) return b;
        int c;
        while ((c = std::getc(f)) != EOF) b.push_back(static_cast<unsigned char>(c));
        std::fclose(f);
        return b;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes alone = Compress(c.input);
        ASSERT_EQ(Decompress(alone), c.input);
        for (size_t e = 0; e < sizeof earlier / sizeof earlier[0]; ++e) {
            SCOPED_TRACE("after earlier input #" + std::to_string(e));
            LZARI codec;
            unsigned char* out = nullptr;
            int32_t outLen = 0;
            codec.Compress(earlier[e].data(), static_cast<int32_t>(earlier[e].size()), &out, &outLen);
            codec.Release();
            codec.Compress(c.input.data(), static_cast<int32_t>(c.input.size()), &out, &outLen);
            EXPECT_EQ(Bytes(out, out + outLen), alone);
            // Memory mode again without a release: the buffer is cut back to the header.
            codec.Compress(earlier[e].data(), static_cast<int32_t>(earlier[e].size()), &out, &outLen);
            codec.Compress(c.input.data(), static_cast<int32_t>(c.input.size()), &out, &outLen);
            EXPECT_EQ(Bytes(out, out + outLen), alone);
            // File mode on an object that compressed a file before.
            const std::string first = dir.path() + "/first", plain = dir.path() + "/plain";
            ASSERT_TRUE(write(first, earlier[e]));
            ASSERT_TRUE(write(plain, c.input));
            LZARI files;
            files.Compress(first.c_str(), (dir.path() + "/first.out").c_str());
            files.Compress(plain.c_str(), (dir.path() + "/plain.out").c_str());
            EXPECT_EQ(read(dir.path() + "/plain.out"), alone);
        }
    }
}

TEST(Lzari, EarlierOutputPointersStayReadableUntilRelease)
{
    // Each row: a first memory operation, then a decode of a large stream on the same object.
    const Bytes small = Text("first output"), large = Repetitive(300000);
    const Bytes smallStream = Compress(small), largeStream = Compress(large);
    struct Row {
        const char* name;
        bool firstCompresses;
    };
    const Row rows[] = {{"after a decode", false}, {"after a compress", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LZARI codec;
        unsigned char* first = nullptr;
        int32_t firstLen = 0;
        if (row.firstCompresses)
            codec.Compress(small.data(), static_cast<int32_t>(small.size()), &first, &firstLen);
        else
            codec.UnCompress(smallStream.data(), static_cast<int32_t>(smallStream.size()), &first, &firstLen);
        const Bytes expected(first, first + firstLen);
        EXPECT_EQ(expected, row.firstCompresses ? smallStream : small);
        unsigned char* second = nullptr;
        int32_t secondLen = 0;
        codec.UnCompress(largeStream.data(), static_cast<int32_t>(largeStream.size()), &second, &secondLen);
        ASSERT_EQ(secondLen, firstLen + (row.firstCompresses ? 0 : 1) + static_cast<int32_t>(large.size()));
        // The first pointer still reads what it read, which the new output also holds in front.
        EXPECT_EQ(Bytes(first, first + firstLen), expected);
        EXPECT_EQ(Bytes(second, second + firstLen), expected);
        EXPECT_EQ(Bytes(second + secondLen - large.size(), second + secondLen), large);
    }
}

TEST(Lzari, AStreamHandedOutDecodesOnTheSameObject)
{
    // The input of the decode is the object's own earlier output, which the decode appends to.
    const Bytes inputs[] = {Text("abcabcabcabc hello hello"), Repetitive(200000), Random(9000, 5)};
    for (const Bytes& input : inputs) {
        SCOPED_TRACE(input.size());
        LZARI codec;
        unsigned char* stream = nullptr;
        int32_t streamLen = 0;
        codec.Compress(input.data(), static_cast<int32_t>(input.size()), &stream, &streamLen);
        const Bytes packed(stream, stream + streamLen);
        unsigned char* out = nullptr;
        int32_t outLen = 0;
        codec.UnCompress(stream, streamLen, &out, &outLen);
        Bytes expected = packed;
        expected.insert(expected.end(), input.begin(), input.end());
        EXPECT_EQ(Bytes(out, out + outLen), expected);
        EXPECT_EQ(out[outLen], 0);
    }
}
