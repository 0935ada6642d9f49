#pragma once

#include <cstdint>
#include <string>

// RFC 1321 digest, given as 32 lowercase hexadecimal digits.
class MD5 {
public:
    MD5();
    explicit MD5(const std::string& text);

    void update(const void* data, unsigned int length);
    // Finishes the digest on first use; later updates are ignored.
    std::string toString();

private:
    void _Transform(const unsigned char block[64]);
    void _Final();

    uint32_t m_state[4];
    uint64_t m_count;  // bytes fed
    unsigned char m_buffer[64];
    unsigned char m_digest[16];
    bool m_bFinished;
};
