#pragma once
// The one file-presence check the panels share.

#include <string>

#include "Engine/Files.h"

// True when a file exists at the full path.
inline bool IsFileExsit(const std::string& path) {
    return !path.empty() && engine::Files::getInstance()->isFileExist(path);
}
