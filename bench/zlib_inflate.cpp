// Inflates one large configuration-table stream with CZlibParse (grown in the
// loaders' fixed steps) and with a single raw uncompress into a buffer of the
// known size, in the same run, and prints the time ratio.
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SDK/core/CZlibParse.h"
#include "fixtures/ResWriter.h"

namespace {

// The table mixes numbers, names that repeat every 977 rows and texts built from pseudo-random
// numbers, so the stream has both repeated and varying content.
fixtures::Bytes BuildTable(int rows)
{
    fixtures::TableWriter t({{"id", fixtures::kInt32},
                             {"kind", fixtures::kInt16},
                             {"value", fixtures::kInt32},
                             {"rate", fixtures::kFloat},
                             {"name", fixtures::kString32},
                             {"text", fixtures::kString32}});
    // A fixed seed makes the rows the same in each run. The arithmetic stays in unsigned because
    // its overflow wraps by definition, while signed overflow would be undefined.
    unsigned x = 2024;
    for (int i = 0; i < rows; ++i) {
        x = x * 1103515245u + 12345u;
        t.AddRow({i + 100000, static_cast<int>(x % 17), static_cast<int>(x >> 8), (x % 1000) / 10.0,
                  "名称" + std::to_string(i % 977), "描述文本 " + std::to_string(x % 100003) + " 级"});
    }
    return t.Compressed();
}

double Millis(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int rows = quick ? 20000 : 200000;
    const int rounds = quick ? 3 : 15;

    const fixtures::Bytes packed = BuildTable(rows);
    // Filled by the untimed probe below, then used as the exact capacity of the baseline's buffer.
    uLongf plainSize = 0;
    {
        CZlibParse probe(0x80000, 0x40000);
        if (!probe.Uncompress(packed.data(), packed.size())) {
            std::fprintf(stderr, "table stream does not inflate\n");
            return 1;
        }
        plainSize = probe.getOutputBufSize();
    }

    // The fastest round counts for each side, which filters out rounds slowed by other work. The
    // huge start values are replaced in the first round.
    double best = 1e300, bestRaw = 1e300;
    unsigned long checksum = 0;
    for (int r = 0; r < rounds; ++r) {
        // A fresh object each round, as a loader does.
        auto t0 = std::chrono::steady_clock::now();
        CZlibParse z(0x80000, 0x40000);
        if (!z.Uncompress(packed.data(), packed.size())) return 1;
        // Reading the last byte and printing the sum keeps the inflated data in use, so the work
        // can't be optimised away. The output must not be empty.
        checksum += z.getOutputBuf()[z.getOutputBufSize() - 1];
        auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, Millis(t1 - t0));

        // The baseline knows the output size and allocates once.
        t0 = std::chrono::steady_clock::now();
        std::unique_ptr<unsigned char[]> raw(new unsigned char[plainSize]);
        // uncompress reads the capacity from size and writes the produced length back, so it is
        // set anew each round.
        uLongf size = plainSize;
        if (uncompress(raw.get(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK) return 1;
        checksum += raw[size - 1];
        raw.reset();
        t1 = std::chrono::steady_clock::now();
        bestRaw = std::min(bestRaw, Millis(t1 - t0));
    }

    const double ratio = best / bestRaw;
    std::printf("zlib_inflate: %d rows, %lu -> %lu bytes\n", rows, static_cast<unsigned long>(packed.size()),
                static_cast<unsigned long>(plainSize));
    // The target is for the reader only. The exit code is 0 whatever the ratio, and 1 only when
    // inflating fails.
    std::printf("CZlibParse %.3f ms, uncompress %.3f ms, ratio %.2f (target <= 1.5) [%lu]\n", best, bestRaw, ratio,
                checksum);
    return 0;
}
