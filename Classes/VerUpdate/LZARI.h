#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// LZSS string matching over a 4096-byte ring buffer, coded with adaptive
// arithmetic coding. Streams are a 4-byte little-endian length, then the coded
// bits, most significant bit first. Errors throw an int32 (value 1).
class LZARI {
public:
    enum {
        N = 4096,
        F = 60,
        THRESHOLD = 2,
        NIL = N,
        N_CHAR = 256 - THRESHOLD + F,
    };
    static const uint32_t M = 15;
    static const uint32_t Q1 = 1u << M;
    static const uint32_t Q2 = 2 * Q1;
    static const uint32_t Q3 = 3 * Q1;
    static const uint32_t Q4 = 4 * Q1;
    static const uint32_t MAX_CUM = Q1 - 1;
    // Decoding refuses a length header above this unless told otherwise.
    static const uint32_t kDefaultMaxDecodedLength = 64u * 1024u * 1024u;

    LZARI();
    virtual ~LZARI();
    LZARI(const LZARI&) = delete;
    LZARI& operator=(const LZARI&) = delete;

    // File mode: nothing is coded when either file cannot be opened.
    void Compress(const char* inPath, const char* outPath);
    void UnCompress(const char* inPath, const char* outPath);

    // Memory mode: the result lives in this object until Release or destruction.
    void Compress(const unsigned char* in, int32_t inLen, unsigned char** out, int32_t* outLen);
    // The decoded bytes are followed by one zero byte that outLen does not count.
    void UnCompress(const unsigned char* in, int32_t inLen, unsigned char** out, int32_t* outLen);

    void Release();
    void Error(const char* message);

    void setMaxDecodedLength(uint32_t limit) { m_maxDecodedLength = limit; }
    uint32_t getMaxDecodedLength() const { return m_maxDecodedLength; }

private:
    void ResetState();
    void ResetCoder();
    int GetByte();
    void PutByte(int c);
    void PutBit(int bit);
    void FlushBitBuffer();
    int GetBit();
    void InitTree();
    void InsertNode(int r);
    void DeleteNode(int p);
    void StartModel();
    void UpdateModel(int sym);
    void Output(int bit);
    void EncodeInterval(int32_t upper, int32_t lower, int32_t total);
    void EncodeChar(int ch);
    void EncodePosition(int position);
    void EncodeEnd();
    int BinarySearchSym(uint32_t x) const;
    int BinarySearchPos(uint32_t x) const;
    void StartDecode();
    uint32_t DecodeTarget(int32_t total) const;
    void DecodeInterval(int32_t upper, int32_t lower, int32_t total);
    int DecodeChar();
    int DecodePosition();
    void Encode();
    void Decode();
    void WriteHeader(uint32_t length);
    bool ReadHeader(uint32_t& length);
    // File mode around one coding step: both files open, closed however it ends.
    void CodeFiles(const char* inPath, const char* outPath, void (LZARI::*code)());
    void EncodeFile();
    // Memory mode over the input, with a fresh coder.
    void StartMemory(const unsigned char* in, int32_t inLen);
    // Moves a buffer whose pointer went out aside (it stays readable); a decode goes on
    // with a copy of it, a compress with an empty buffer.
    void KeepHandedOut(bool keepContent);

    std::FILE* infile;
    std::FILE* outfile;
    uint32_t textsize;
    uint32_t codesize;
    uint32_t printcount;
    unsigned char text_buf[N + F - 1];
    int32_t match_position;
    int32_t match_length;
    int32_t lson[N + 1];
    int32_t rson[N + 257];
    int32_t dad[N + 1];
    uint32_t low;
    uint32_t high;
    uint32_t value;
    int32_t shifts;
    int32_t char_to_sym[N_CHAR];
    int32_t sym_to_char[N_CHAR + 1];
    int32_t sym_freq[N_CHAR + 1];
    int32_t sym_cum[N_CHAR + 1];
    int32_t position_cum[N + 1];
    bool m_memoryMode;
    std::vector<unsigned char> m_outBuffer;
    uint32_t m_decodedLength;
    const unsigned char* m_input;
    int32_t m_inputLength;
    int32_t m_readPos;
    uint32_t m_putBuffer;
    uint32_t m_putMask;
    uint32_t m_getBuffer;
    uint32_t m_getMask;
    uint32_t m_maxDecodedLength;
    bool m_terminated;  // the buffer ends with the zero byte of a decode
    // Buffers whose pointers went out before a later call needed a new one: callers may
    // read them until Release.
    std::vector<std::vector<unsigned char>> m_handedOut;
};
