#pragma once

#include <cstdint>

// Inflates one zlib stream into a buffer it owns, growing the buffer in
// fixed steps until the output fits.
class CZlibParse {
public:
    static const unsigned long DEFAULT_OUTPUT_LIMIT = 64ul * 1024 * 1024;

    CZlibParse();
    explicit CZlibParse(unsigned int size);
    CZlibParse(unsigned int reserve, unsigned int growth);
    ~CZlibParse();
    CZlibParse(const CZlibParse&) = delete;
    CZlibParse& operator=(const CZlibParse&) = delete;

    // A value of 0 is ignored.
    void setReserveBufSize(unsigned int size);
    void setSelfGrowthSize(unsigned int size);
    void setReserveAndSelfGrowthSize(unsigned int reserve, unsigned int growth);

    // Output larger than this fails like a damaged stream (0 is ignored).
    void setOutputLimit(unsigned long limit);
    unsigned long getOutputLimit() const { return m_outputLimit; }

    bool Uncompress(const unsigned char* source, unsigned long sourceLength);

    unsigned char* getOutputBuf() const { return m_pOutput; }
    unsigned long getOutputBufSize() const { return m_outputSize; }
    unsigned int getReserveBufSize() const { return m_reserveSize; }
    unsigned int getSelfGrowthSize() const { return m_growthSize; }
    unsigned int getCapacity() const { return m_capacity; }

    void freeOutputBuf();

private:
    bool _Grow();

    unsigned char* m_pOutput;
    unsigned long m_outputSize;
    uint32_t m_reserveSize;
    uint32_t m_growthSize;
    uint32_t m_capacity;
    unsigned long m_outputLimit;
};
