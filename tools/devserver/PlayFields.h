#pragma once
// What the dev server's plays share: a reader of a request's fields after its id
// (big-endian, each false once the payload is used up) and the line it prints.

#include <cstdint>
#include <cstdio>
#include <string>

namespace devserver {

class PlayFields {
public:
    explicit PlayFields(const std::string& payload) : m_payload(payload) {}
    bool U8(int32_t& v)
    {
        if (m_at + 1 > m_payload.size())
            return false;
        v = static_cast<unsigned char>(m_payload[m_at++]);
        return true;
    }
    bool U64(uint64_t& v)
    {
        if (m_at + 8 > m_payload.size())
            return false;
        v = 0;
        for (int i = 0; i < 8; ++i)
            v = (v << 8) | static_cast<unsigned char>(m_payload[m_at++]);
        return true;
    }
    bool I32(int32_t& v)
    {
        if (m_at + 4 > m_payload.size())
            return false;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i)
            u = (u << 8) | static_cast<unsigned char>(m_payload[m_at++]);
        v = static_cast<int32_t>(u);
        return true;
    }

private:
    const std::string& m_payload;
    size_t m_at = 0;
};

inline void PlaySay(const char* line)
{
    std::printf("devserver: %s\n", line);
    std::fflush(stdout);
}

inline void PlaySay(const std::string& line) { PlaySay(line.c_str()); }

} // namespace devserver
