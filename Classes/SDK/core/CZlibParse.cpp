/*
 * Inflates a complete zlib stream into a heap buffer that is kept for reuse. Uncompress makes the
 * buffer at least as large as the reserve and the source, then has _Grow extend it by a fixed
 * step, up to the output limit, whenever inflate runs out of room. On success the recorded size is
 * the inflated length; on failure the buffer is released and the size is 0. A pointer to the
 * output is good until the next Uncompress or freeOutputBuf, or the object's end.
 */
#include "SDK/core/CZlibParse.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace {
const unsigned int kDefaultSize = 255;
}

CZlibParse::CZlibParse()
    : m_pOutput(nullptr),
      m_outputSize(kDefaultSize),
      m_reserveSize(kDefaultSize),
      m_growthSize(kDefaultSize),  // users set their own; a non-zero step keeps growth finite
      m_capacity(kDefaultSize),
      m_outputLimit(DEFAULT_OUTPUT_LIMIT)
{
}

CZlibParse::CZlibParse(unsigned int size) : CZlibParse(size, size) {}

CZlibParse::CZlibParse(unsigned int reserve, unsigned int growth) : CZlibParse()
{
    setReserveAndSelfGrowthSize(reserve, growth);
    m_capacity = m_reserveSize;
    m_outputSize = m_reserveSize;
}

CZlibParse::~CZlibParse()
{
    freeOutputBuf();
}

void CZlibParse::setReserveBufSize(unsigned int size)
{
    if (size != 0) m_reserveSize = size;
}

void CZlibParse::setSelfGrowthSize(unsigned int size)
{
    if (size != 0) m_growthSize = size;
}

void CZlibParse::setReserveAndSelfGrowthSize(unsigned int reserve, unsigned int growth)
{
    setReserveBufSize(reserve);
    setSelfGrowthSize(growth);
}

void CZlibParse::setOutputLimit(unsigned long limit)
{
    if (limit != 0) m_outputLimit = limit;
}

void CZlibParse::freeOutputBuf()
{
    std::free(m_pOutput);
    m_pOutput = nullptr;
    // m_capacity keeps its value, so the next Uncompress allocates at least that much again.
    m_outputSize = 0;
}

// One growth step, keeping what has been inflated so far.
bool CZlibParse::_Grow()
{
    // Added in 64 bits so that the sum cannot wrap. With a capacity of 255, a step of 255 and a
    // limit of 400, the capacity goes to 400 and the next call fails.
    unsigned long long next = static_cast<unsigned long long>(m_capacity) + m_growthSize;
    if (m_capacity >= m_outputLimit) return false;
    if (next > m_outputLimit) next = m_outputLimit;
    if (next > 0xFFFFFFFFull) return false;
    unsigned char* grown = static_cast<unsigned char*>(std::realloc(m_pOutput, static_cast<size_t>(next)));
    // A failed realloc leaves the old block allocated, so m_pOutput must keep pointing at it for
    // the later free.
    if (grown == nullptr) return false;
    m_pOutput = grown;
    m_capacity = static_cast<uint32_t>(next);
    return true;
}

bool CZlibParse::Uncompress(const unsigned char* source, unsigned long sourceLength)
{
    if (m_reserveSize > m_capacity || m_capacity < sourceLength) {
        std::free(m_pOutput);
        m_pOutput = nullptr;
        unsigned long want = m_reserveSize > sourceLength ? m_reserveSize : sourceLength;
        m_capacity = want > 0xFFFFFFFFul ? 0xFFFFFFFFu : static_cast<uint32_t>(want);
    }
    if (m_pOutput == nullptr) {
        m_pOutput = static_cast<unsigned char*>(std::malloc(m_capacity ? m_capacity : 1));
        if (m_pOutput == nullptr) {
            m_outputSize = 0;
            return false;
        }
    }
    m_outputSize = m_capacity;

    bool ok = false;
    z_stream zs;
    std::memset(&zs, 0, sizeof(zs));
    if (source != nullptr && sourceLength <= 0xFFFFFFFFul && inflateInit(&zs) == Z_OK) {
        zs.next_in = const_cast<Bytef*>(source);
        zs.avail_in = static_cast<uInt>(sourceLength);
        for (;;) {
            // Set again on each pass because growing may have moved the buffer; total_out is the
            // offset where output goes on.
            zs.next_out = m_pOutput + zs.total_out;
            zs.avail_out = static_cast<uInt>(m_capacity - zs.total_out);
            const int rc = inflate(&zs, Z_FINISH);
            if (rc == Z_STREAM_END) {
                // The starting capacity can already exceed the limit, in which case _Grow is not
                // called and this test alone enforces it.
                ok = zs.total_out <= m_outputLimit;
                break;
            }
            // Out of room: grow and go on from where inflation stopped.
            if ((rc == Z_OK || rc == Z_BUF_ERROR) && zs.avail_out == 0) {
                if (!_Grow()) break;
                continue;
            }
            break;  // damaged or truncated
        }
        if (ok) m_outputSize = zs.total_out;
        inflateEnd(&zs);
    }
    if (!ok) freeOutputBuf();
    return ok;
}
