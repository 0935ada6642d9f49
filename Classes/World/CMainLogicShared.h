#pragma once
// What the main logic's files share.

#include <cstdint>
#include <string>

namespace mainlogic {

constexpr const char* kLoginConfig = "Config/database/loginConfig.xml";
constexpr const char* kLogTag = "MainLogic";

inline uint32_t ReadBE32(const void* data)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Text of root/child of a small XML file, empty when either is missing.
std::string ReadXmlChild(const char* file, const char* child);

} // namespace mainlogic
