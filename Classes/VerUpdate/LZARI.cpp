#include "VerUpdate/LZARI.h"

#include <cstring>
#include <utility>

LZARI::LZARI() : m_maxDecodedLength(kDefaultMaxDecodedLength), m_terminated(false) { ResetState(); }

LZARI::~LZARI() { Release(); }

void LZARI::ResetState()
{
    ResetCoder();
    infile = nullptr;
    outfile = nullptr;
    m_memoryMode = false;
    m_decodedLength = 0;
    m_input = nullptr;
    m_inputLength = 0;
    m_readPos = 0;
}

// Each operation codes with a fresh coder; only the output buffer carries over.
void LZARI::ResetCoder()
{
    textsize = codesize = printcount = 0;
    match_position = match_length = 0;
    // The whole interval, nothing pending.
    low = value = 0;
    high = Q4;
    shifts = 0;
    m_putBuffer = m_getBuffer = m_getMask = 0;
    m_putMask = 128;
}

void LZARI::Release()
{
    if (m_outBuffer.empty()) return;
    std::vector<unsigned char>().swap(m_outBuffer);
    std::vector<std::vector<unsigned char>>().swap(m_handedOut);
    m_terminated = false;
    ResetState();
}

void LZARI::Error(const char* message)
{
    std::printf("\n%s\n", message);
    throw int32_t(1);
}

int LZARI::GetByte()
{
    if (m_memoryMode) {
        if (m_input == nullptr || m_readPos >= m_inputLength) return EOF;
        return m_input[m_readPos++];
    }
    return std::getc(infile);
}

void LZARI::PutByte(int c)
{
    if (m_memoryMode) {
        m_outBuffer.push_back(static_cast<unsigned char>(c));
        return;
    }
    std::putc(c, outfile);
}

void LZARI::PutBit(int bit)
{
    if (bit) m_putBuffer |= m_putMask;
    if ((m_putMask >>= 1) == 0) {
        PutByte(static_cast<int>(m_putBuffer));
        m_putBuffer = 0;
        m_putMask = 128;
        codesize++;
    }
}

void LZARI::FlushBitBuffer()
{
    for (int i = 0; i < 7; i++) PutBit(0);
}

int LZARI::GetBit()
{
    if ((m_getMask >>= 1) == 0) {
        // Past the end every bit reads as 1, as getc's EOF does.
        m_getBuffer = static_cast<uint32_t>(GetByte());
        m_getMask = 128;
    }
    return (m_getBuffer & m_getMask) != 0;
}

void LZARI::InitTree()
{
    for (int i = N + 1; i <= N + 256; i++) rson[i] = NIL;
    for (int i = 0; i < N; i++) dad[i] = NIL;
}

void LZARI::InsertNode(int r)
{
    int cmp = 1;
    const unsigned char* key = &text_buf[r];
    int p = N + 1 + key[0];
    rson[r] = lson[r] = NIL;
    match_length = 0;
    for (;;) {
        if (cmp >= 0) {
            if (rson[p] != NIL) {
                p = rson[p];
            } else {
                rson[p] = r;
                dad[r] = p;
                return;
            }
        } else {
            if (lson[p] != NIL) {
                p = lson[p];
            } else {
                lson[p] = r;
                dad[r] = p;
                return;
            }
        }
        int i;
        for (i = 1; i < F; i++)
            if ((cmp = key[i] - text_buf[p + i]) != 0) break;
        if (i > THRESHOLD) {
            if (i > match_length) {
                match_position = (r - p) & (N - 1);
                if ((match_length = i) >= F) break;
            } else if (i == match_length) {
                const int distance = (r - p) & (N - 1);
                if (distance < match_position) match_position = distance;
            }
        }
    }
    // A full-length match: r takes p's place in the tree.
    dad[r] = dad[p];
    lson[r] = lson[p];
    rson[r] = rson[p];
    dad[lson[p]] = r;
    dad[rson[p]] = r;
    if (rson[dad[p]] == p)
        rson[dad[p]] = r;
    else
        lson[dad[p]] = r;
    dad[p] = NIL;
}

void LZARI::DeleteNode(int p)
{
    if (dad[p] == NIL) return;
    int q;
    if (rson[p] == NIL) {
        q = lson[p];
    } else if (lson[p] == NIL) {
        q = rson[p];
    } else {
        q = lson[p];
        if (rson[q] != NIL) {
            do {
                q = rson[q];
            } while (rson[q] != NIL);
            rson[dad[q]] = lson[q];
            dad[lson[q]] = dad[q];
            lson[q] = lson[p];
            dad[lson[p]] = q;
        }
        rson[q] = rson[p];
        dad[rson[p]] = q;
    }
    dad[q] = dad[p];
    if (rson[dad[p]] == p)
        rson[dad[p]] = q;
    else
        lson[dad[p]] = q;
    dad[p] = NIL;
}

void LZARI::StartModel()
{
    sym_cum[N_CHAR] = 0;
    for (int sym = N_CHAR; sym >= 1; sym--) {
        const int ch = sym - 1;
        char_to_sym[ch] = sym;
        sym_to_char[sym] = ch;
        sym_freq[sym] = 1;
        sym_cum[sym - 1] = sym_cum[sym] + sym_freq[sym];
    }
    sym_freq[0] = 0;  // stops the search for equal frequencies in UpdateModel
    position_cum[N] = 0;
    for (int i = N; i >= 1; i--) position_cum[i - 1] = position_cum[i] + 10000 / (i + 200);
}

void LZARI::UpdateModel(int sym)
{
    if (sym_cum[0] >= static_cast<int32_t>(MAX_CUM)) {
        int c = 0;
        for (int i = N_CHAR; i > 0; i--) {
            sym_cum[i] = c;
            c += (sym_freq[i] = (sym_freq[i] + 1) >> 1);
        }
        sym_cum[0] = c;
    }
    int i;
    for (i = sym; sym_freq[i] == sym_freq[i - 1]; i--) {
    }
    if (i < sym) {
        const int ch_i = sym_to_char[i];
        const int ch_sym = sym_to_char[sym];
        sym_to_char[i] = ch_sym;
        sym_to_char[sym] = ch_i;
        char_to_sym[ch_i] = sym;
        char_to_sym[ch_sym] = i;
    }
    sym_freq[i]++;
    while (--i >= 0) sym_cum[i]++;
}

void LZARI::Output(int bit)
{
    PutBit(bit);
    for (; shifts > 0; shifts--) PutBit(!bit);
}

// Products stay below 2^32 (range <= Q4, totals < Q1) but are taken in 64 bits anyway.
static uint32_t Scale(uint32_t range, int32_t count, int32_t total)
{
    return static_cast<uint32_t>((static_cast<uint64_t>(range) * static_cast<uint32_t>(count)) / static_cast<uint32_t>(total));
}

// Narrows [low, high) to the share [upper, lower) of total (cumulative counts fall
// as the index rises) and sends the bits that share has settled.
void LZARI::EncodeInterval(int32_t upper, int32_t lower, int32_t total)
{
    const uint32_t range = high - low;
    high = low + Scale(range, upper, total);
    low += Scale(range, lower, total);
    for (;;) {
        if (high <= Q2) {
            Output(0);
        } else if (low >= Q2) {
            Output(1);
            low -= Q2;
            high -= Q2;
        } else if (low >= Q1 && high <= Q3) {
            shifts++;
            low -= Q1;
            high -= Q1;
        } else {
            break;
        }
        low += low;
        high += high;
    }
}

void LZARI::EncodeChar(int ch)
{
    const int sym = char_to_sym[ch];
    EncodeInterval(sym_cum[sym - 1], sym_cum[sym], sym_cum[0]);
    UpdateModel(sym);
}

void LZARI::EncodePosition(int position)
{
    EncodeInterval(position_cum[position], position_cum[position + 1], position_cum[0]);
}

void LZARI::EncodeEnd()
{
    shifts++;
    if (low < Q1)
        Output(0);
    else
        Output(1);
    FlushBitBuffer();
}

// The first index in [1, last] whose cumulative count is not above x (last when none).
static int SearchCum(const int32_t* cum, int last, uint32_t x)
{
    int i = 1, j = last;
    while (i < j) {
        const int k = (i + j) / 2;
        if (static_cast<uint32_t>(cum[k]) > x)
            i = k + 1;
        else
            j = k;
    }
    return i;
}

int LZARI::BinarySearchSym(uint32_t x) const { return SearchCum(sym_cum, N_CHAR, x); }

int LZARI::BinarySearchPos(uint32_t x) const { return SearchCum(position_cum, N, x) - 1; }

void LZARI::StartDecode()
{
    for (uint32_t i = 0; i < M + 2; i++) value = 2 * value + GetBit();
}

// Where value stands in [low, high), scaled to total: the count the decoded index covers.
uint32_t LZARI::DecodeTarget(int32_t total) const
{
    const uint64_t scaled = (static_cast<uint64_t>(value - low) + 1) * static_cast<uint32_t>(total);
    return static_cast<uint32_t>((scaled - 1) / (high - low));
}

// The decoder's side of EncodeInterval: the same narrowing, reading the settled bits.
void LZARI::DecodeInterval(int32_t upper, int32_t lower, int32_t total)
{
    const uint32_t range = high - low;
    high = low + Scale(range, upper, total);
    low += Scale(range, lower, total);
    for (;;) {
        if (low >= Q2) {
            value -= Q2;
            low -= Q2;
            high -= Q2;
        } else if (low >= Q1 && high <= Q3) {
            value -= Q1;
            low -= Q1;
            high -= Q1;
        } else if (high > Q2) {
            break;
        }
        low += low;
        high += high;
        value = 2 * value + GetBit();
    }
}

int LZARI::DecodeChar()
{
    const int sym = BinarySearchSym(DecodeTarget(sym_cum[0]));
    DecodeInterval(sym_cum[sym - 1], sym_cum[sym], sym_cum[0]);
    const int ch = sym_to_char[sym];
    UpdateModel(sym);
    return ch;
}

int LZARI::DecodePosition()
{
    const int position = BinarySearchPos(DecodeTarget(position_cum[0]));
    DecodeInterval(position_cum[position], position_cum[position + 1], position_cum[0]);
    return position;
}

void LZARI::WriteHeader(uint32_t length)
{
    unsigned char head[4] = {static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
                             static_cast<unsigned char>(length >> 16), static_cast<unsigned char>(length >> 24)};
    if (m_memoryMode) {
        std::memcpy(m_outBuffer.data(), head, 4);
    } else if (std::fwrite(head, 1, 4, outfile) != 4) {
        Error("Write Error");
    }
    codesize += 4;
}

bool LZARI::ReadHeader(uint32_t& length)
{
    unsigned char head[4];
    for (int i = 0; i < 4; i++) {
        const int c = GetByte();
        if (c == EOF) return false;
        head[i] = static_cast<unsigned char>(c);
    }
    length = head[0] | (uint32_t(head[1]) << 8) | (uint32_t(head[2]) << 16) | (uint32_t(head[3]) << 24);
    return true;
}

void LZARI::Encode()
{
    WriteHeader(textsize);
    if (textsize == 0) return;
    textsize = 0;
    StartModel();
    InitTree();
    int s = 0, r = N - F;
    // The match search reads past a short input's end: those bytes start as zero every
    // time, never as what an earlier stream left.
    std::memset(text_buf, 0, sizeof text_buf);
    for (int i = s; i < r; i++) text_buf[i] = ' ';
    int len, c;
    for (len = 0; len < F && (c = GetByte()) != EOF; len++) text_buf[r + len] = static_cast<unsigned char>(c);
    textsize = len;
    for (int i = 1; i <= F; i++) InsertNode(r - i);
    InsertNode(r);
    do {
        if (match_length > len) match_length = len;
        if (match_length <= THRESHOLD) {
            match_length = 1;
            EncodeChar(text_buf[r]);
        } else {
            EncodeChar(255 - THRESHOLD + match_length);
            EncodePosition(match_position - 1);
        }
        const int last_match_length = match_length;
        int i;
        for (i = 0; i < last_match_length && (c = GetByte()) != EOF; i++) {
            DeleteNode(s);
            text_buf[s] = static_cast<unsigned char>(c);
            if (s < F - 1) text_buf[s + N] = static_cast<unsigned char>(c);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            InsertNode(r);
        }
        if ((textsize += i) > printcount) {
            std::printf("%12ld\r", static_cast<long>(textsize));
            printcount += 1024;
        }
        while (i++ < last_match_length) {
            DeleteNode(s);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            if (--len) InsertNode(r);
        }
    } while (len > 0);
    EncodeEnd();
    std::printf("In : %lu bytes\n", static_cast<unsigned long>(textsize));
    std::printf("Out: %lu bytes\n", static_cast<unsigned long>(codesize));
    std::printf("Out/In: %.3f\n", static_cast<double>(codesize) / textsize);
}

void LZARI::Decode()
{
    if (!ReadHeader(textsize)) Error("Read Error");
    // The header comes from outside: a huge length would decode garbage for ever.
    if (textsize > m_maxDecodedLength) Error("Size Error");
    m_decodedLength = textsize;
    if (textsize == 0) return;
    StartDecode();
    StartModel();
    // The whole ring: a damaged stream's match may reach bytes no decode wrote yet.
    std::memset(text_buf, ' ', sizeof text_buf);
    int r = N - F;
    uint32_t count = 0;
    // A decoded byte goes out and into the ring.
    auto emit = [&](unsigned char b) {
        PutByte(b);
        text_buf[r++] = b;
        r &= (N - 1);
        count++;
    };
    while (count < textsize) {
        const int c = DecodeChar();
        if (c < 256) {
            emit(static_cast<unsigned char>(c));
        } else {
            const int i = (r - DecodePosition() - 1) & (N - 1);
            const int j = c - 255 + THRESHOLD;
            // A garbled stream may code a match past the stored length; stop at the length.
            for (int k = 0; k < j && count < textsize; k++) emit(text_buf[(i + k) & (N - 1)]);
        }
        if (count > printcount) {
            std::printf("%12lu\r", static_cast<unsigned long>(count));
            printcount += 1024;
        }
    }
    std::printf("%12lu\n", static_cast<unsigned long>(count));
}

void LZARI::EncodeFile()
{
    long size = -1;
    if (std::fseek(infile, 0, SEEK_END) == 0) size = std::ftell(infile);
    std::rewind(infile);
    if (size < 0 || static_cast<unsigned long>(size) > 0xFFFFFFFFul) Error("Read Error");
    textsize = static_cast<uint32_t>(size);
    Encode();
}

void LZARI::CodeFiles(const char* inPath, const char* outPath, void (LZARI::*code)())
{
    if (inPath == nullptr || outPath == nullptr) return;
    std::FILE* in = std::fopen(inPath, "rb");
    if (in == nullptr) return;
    std::FILE* out = std::fopen(outPath, "wb");
    if (out == nullptr) {
        std::fclose(in);
        return;
    }
    ResetCoder();
    infile = in;
    outfile = out;
    m_memoryMode = false;
    auto close = [&] {
        std::fclose(in);
        std::fclose(out);
        infile = outfile = nullptr;
    };
    try {
        (this->*code)();
    } catch (...) {
        close();
        throw;
    }
    close();
}

void LZARI::Compress(const char* inPath, const char* outPath) { CodeFiles(inPath, outPath, &LZARI::EncodeFile); }

void LZARI::UnCompress(const char* inPath, const char* outPath) { CodeFiles(inPath, outPath, &LZARI::Decode); }

void LZARI::StartMemory(const unsigned char* in, int32_t inLen)
{
    ResetCoder();
    m_memoryMode = true;
    m_input = in;
    m_inputLength = inLen;
    m_readPos = 0;
}

void LZARI::KeepHandedOut(bool keepContent)
{
    if (m_outBuffer.empty()) return;
    // A moved vector keeps its storage, so the pointer handed out still reads it.
    m_handedOut.push_back(std::move(m_outBuffer));
    m_outBuffer.clear();
    if (keepContent) m_outBuffer = m_handedOut.back();
}

void LZARI::Compress(const unsigned char* in, int32_t inLen, unsigned char** out, int32_t* outLen)
{
    if (inLen < 0 || (inLen > 0 && in == nullptr)) Error("Read Error");
    KeepHandedOut(false);
    StartMemory(in, inLen);
    m_outBuffer.resize(4);
    m_terminated = false;
    textsize = static_cast<uint32_t>(inLen);
    Encode();
    if (out != nullptr) *out = m_outBuffer.data();
    if (outLen != nullptr) *outLen = static_cast<int32_t>(m_outBuffer.size());
}

void LZARI::UnCompress(const unsigned char* in, int32_t inLen, unsigned char** out, int32_t* outLen)
{
    if (in == nullptr || inLen <= 3) Error("Read Error");
    KeepHandedOut(true);
    StartMemory(in, inLen);
    // Earlier output, its zero byte included, stays in front of the new one.
    const bool hadTerminator = m_terminated;
    m_terminated = false;
    const size_t before = m_outBuffer.size();
    try {
        Decode();
    } catch (...) {
        m_outBuffer.resize(before);
        m_terminated = hadTerminator;
        throw;
    }
    m_outBuffer.push_back(0);
    m_terminated = true;
    if (out != nullptr) *out = m_outBuffer.data();
    if (outLen != nullptr) *outLen = static_cast<int32_t>(m_outBuffer.size() - 1);
}
