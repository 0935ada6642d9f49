#pragma once
// A JSON text nested far past JsonCpp's stack limit: its reader throws on it instead of failing.

#include <string>

inline std::string DeepJsonArrays(int depth = 2000)
{
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// The same depth inside an object member, for readers that want an object first.
inline std::string DeepJsonMember(const char* key, int depth = 2000)
{
    return std::string("{\"") + key + "\":" + DeepJsonArrays(depth) + "}";
}
