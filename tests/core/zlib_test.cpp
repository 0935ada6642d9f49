/*
 * Exercises CZlibParse, which inflates a zlib stream of unknown output size into a buffer it owns
 * and enlarges. The helpers build repeatable input, pack it with zlib itself and copy the result
 * out for comparison. The tests fix how capacity grows from the reserve in growth steps, that the
 * buffer is kept between calls, and that a failure leaves no output but a usable object. The last
 * two cover the output limit that stops small streams from inflating without bound.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

#include "SDK/core/CZlibParse.h"

typedef std::vector<unsigned char> Bytes;

namespace {

Bytes Pattern(size_t n)
{
    Bytes b(n);
    uint32_t x = 12345;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        // Every seventh byte is pseudo-random and the rest cycle through 13 letters, so the data
        // compresses without being trivial, and the fixed seed makes each run the same.
        b[i] = static_cast<unsigned char>((i % 7 == 0) ? (x >> 16) : 'a' + i % 13);
    }
    return b;
}

Bytes Deflate(const Bytes& raw)
{
    // compressBound gives the worst case; compress then overwrites size with the real length, to
    // which the buffer is cut.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(size);
    EXPECT_EQ(compress(out.data(), &size, raw.data(), static_cast<uLong>(raw.size())), Z_OK);
    out.resize(size);
    return out;
}

Bytes Output(const CZlibParse& z)
{
    return Bytes(z.getOutputBuf(), z.getOutputBuf() + z.getOutputBufSize());
}

}  // namespace

TEST(CZlibParse, CapacityGrowsInStepsAndContentIsWhole)
{
    struct Case {
        unsigned int reserve, growth;
        size_t output;
        unsigned int capacity;
    };
    // Expected capacity is the reserve plus whole growth steps. For 100000 bytes, four steps reach
    // 32767 + 4 * 16383 = 98299, which is short, so a fifth is needed. With 255 and 1000, a single
    // byte too many costs a full step.
    const Case cases[] = {
        {4095, 4095, 4095, 4095},     // exactly the capacity: one attempt
        {4095, 4095, 10000, 12285},   // three attempts
        {4095, 4095, 100, 4095},
        {0x7fff, 0x3fff, 100000, 0x7fff + 5 * 0x3fff},
        {255, 1000, 256, 1255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reserve << "/" << c.growth << " -> " << c.output);
        const Bytes raw = Pattern(c.output);
        const Bytes packed = Deflate(raw);
        CZlibParse z(c.reserve, c.growth);
        ASSERT_TRUE(z.Uncompress(packed.data(), packed.size()));
        EXPECT_EQ(z.getCapacity(), c.capacity);
        EXPECT_EQ(z.getOutputBufSize(), c.output);
        EXPECT_TRUE(Output(z) == raw);
    }
}

TEST(CZlibParse, DamagedOrTruncatedStreamLeavesNoOutput)
{
    const Bytes raw = Pattern(20000);
    const Bytes packed = Deflate(raw);
    ASSERT_GE(packed.size(), 6u);  // header and checksum at least
    Bytes flipped = packed;
    flipped[flipped.size() / 2] ^= 0x5A;
    // The compressed data stays intact and only the last checksum byte is wrong, so the error
    // shows after all 20000 bytes have been inflated, and they must still be withheld.
    Bytes badTrailer(packed.begin(), packed.end() - 1);
    badTrailer.push_back(static_cast<unsigned char>(packed.back() ^ 0xFF));
    const struct {
        const char* name;
        Bytes data;
    } cases[] = {
        {"truncated", Bytes(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2))},
        {"cut before the checksum", Bytes(packed.begin(), packed.end() - 2)},
        {"flipped bits", flipped},
        {"bad checksum", badTrailer},
        {"not zlib", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"empty", Bytes{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZlibParse z(4095, 4095);
        EXPECT_FALSE(z.Uncompress(c.data.data(), c.data.size()));
        EXPECT_EQ(z.getOutputBuf(), nullptr);
        EXPECT_EQ(z.getOutputBufSize(), 0u);
        // The object stays usable.
        ASSERT_TRUE(z.Uncompress(packed.data(), packed.size()));
        EXPECT_TRUE(Output(z) == raw);
    }
}

TEST(CZlibParse, BufferIsReusedAcrossCalls)
{
    const Bytes small = Pattern(3000), large = Pattern(9000);
    const Bytes ps = Deflate(small), pl = Deflate(large);
    CZlibParse z(4095, 4095);
    // 9000 bytes pass through capacities 4095 and 8190 before fitting in 12285.
    ASSERT_TRUE(z.Uncompress(pl.data(), pl.size()));
    EXPECT_EQ(z.getCapacity(), 12285u);
    ASSERT_TRUE(z.Uncompress(ps.data(), ps.size()));
    EXPECT_EQ(z.getCapacity(), 12285u);  // kept: large enough
    EXPECT_TRUE(Output(z) == small);
    z.freeOutputBuf();
    EXPECT_EQ(z.getOutputBuf(), nullptr);
    EXPECT_EQ(z.getOutputBufSize(), 0u);
    // After freeOutputBuf the object must be able to allocate again.
    ASSERT_TRUE(z.Uncompress(pl.data(), pl.size()));
    EXPECT_TRUE(Output(z) == large);
}

TEST(CZlibParse, CapacityStartsAtLeastAtTheInputLength)
{
    // Incompressible input: the stream is longer than the reserve.
    Bytes noise(5000);
    uint32_t x = 7;
    for (auto& b : noise) b = static_cast<unsigned char>((x = x * 1664525u + 1013904223u) >> 24);
    const Bytes packed = Deflate(noise);
    ASSERT_GT(packed.size(), 5000u);
    CZlibParse z(255, 255);
    ASSERT_TRUE(z.Uncompress(packed.data(), packed.size()));
    // Reserve and growth are both 255, so a capacity equal to the packed length shows where the
    // first attempt starts; the 5000 output bytes fit at once.
    EXPECT_EQ(z.getCapacity(), packed.size());
    EXPECT_TRUE(Output(z) == noise);
}

TEST(CZlibParse, ZeroSizesAreIgnored)
{
    CZlibParse z(4095, 2000);
    // A zero growth could never enlarge the buffer, so zeros leave the earlier sizes standing.
    z.setReserveAndSelfGrowthSize(0, 0);
    EXPECT_EQ(z.getReserveBufSize(), 4095u);
    EXPECT_EQ(z.getSelfGrowthSize(), 2000u);
    z.setReserveBufSize(0);
    z.setSelfGrowthSize(0);
    EXPECT_EQ(z.getReserveBufSize(), 4095u);
    EXPECT_EQ(z.getSelfGrowthSize(), 2000u);
    z.setSelfGrowthSize(10);
    EXPECT_EQ(z.getSelfGrowthSize(), 10u);

    CZlibParse d;
    EXPECT_EQ(d.getReserveBufSize(), 255u);
    // Before the first Uncompress this reports the reserve, not a count of inflated bytes.
    EXPECT_EQ(d.getOutputBufSize(), 255u);
    CZlibParse one(1000);
    EXPECT_EQ(one.getReserveBufSize(), 1000u);
    // With one argument the growth step takes the value of the reserve.
    EXPECT_EQ(one.getSelfGrowthSize(), 1000u);
    EXPECT_EQ(one.getOutputBufSize(), 1000u);
}

TEST(CZlibParse, DefaultObjectStillInflatesLargeOutput)
{
    const Bytes raw = Pattern(3000);
    const Bytes packed = Deflate(raw);
    CZlibParse z;
    ASSERT_TRUE(z.Uncompress(packed.data(), packed.size()));
    EXPECT_TRUE(Output(z) == raw);
}

TEST(CZlibParse, OutputLimitFailsLikeADamagedStream)
{
    EXPECT_EQ(CZlibParse().getOutputLimit(), 64ul * 1024 * 1024);
    const Bytes zeros(1 << 20, 0);  // a few kilobytes that inflate to a megabyte
    const Bytes packed = Deflate(zeros);
    struct Case {
        unsigned long limit;
        bool ok;
    };
    // The limit is inclusive: exactly 1 << 20 bytes pass, and one less fails.
    const Case cases[] = {{(1 << 20) - 1, false}, {1 << 20, true}, {512 * 1024, false}, {4 << 20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        CZlibParse z(4095, 0x40000);
        z.setOutputLimit(c.limit);
        EXPECT_EQ(z.Uncompress(packed.data(), packed.size()), c.ok);
        if (c.ok) {
            EXPECT_EQ(z.getOutputBufSize(), zeros.size());
            // Steps of 0x40000 from 4095 give 790527 and then 1052671, beyond the limit of
            // 1048576, so the last step has to be cut down to the limit for that case to pass.
            EXPECT_LE(z.getCapacity(), c.limit);
        } else {
            EXPECT_EQ(z.getOutputBuf(), nullptr);
            EXPECT_EQ(z.getOutputBufSize(), 0u);
        }
    }
}

TEST(CZlibParse, DefaultLimitStopsAHugeBomb)
{
    // ~65 MB of zeros deflates to about 64 KB.
    const size_t n = 65u * 1024 * 1024;
    z_stream zs{};
    ASSERT_EQ(deflateInit(&zs, 9), Z_OK);
    // About one percent of the worst case is ample for zeros and avoids a 65 MB buffer.
    Bytes out(compressBound(static_cast<uLong>(n)) / 100 + 4096);
    Bytes chunk(1 << 20, 0);
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    for (size_t done = 0; done < n; done += chunk.size()) {
        zs.next_in = chunk.data();
        zs.avail_in = static_cast<uInt>(chunk.size());
        ASSERT_NE(deflate(&zs, done + chunk.size() >= n ? Z_FINISH : Z_NO_FLUSH), Z_STREAM_ERROR);
        // Unused input would mean that the output buffer had filled up, and the next pass would
        // overwrite next_in and lose those bytes.
        ASSERT_EQ(zs.avail_in, 0u);
    }
    const size_t packedSize = zs.total_out;
    deflateEnd(&zs);
    CZlibParse z(0x80000, 0x1000000);
    EXPECT_FALSE(z.Uncompress(out.data(), packedSize));
    EXPECT_EQ(z.getOutputBuf(), nullptr);
    EXPECT_EQ(z.getOutputBufSize(), 0u);
}
