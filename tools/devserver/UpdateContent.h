#pragma once
// What the dev server offers the client's updater: the server's version file, a base
// package from "no" and a chain of two patches, with their real MD5s and sizes, and the
// packaged version files that lead the client there. The resource files the worlds after
// the update read (text table, UI-file list, start-up tables) travel in the base package,
// not in the packaged assets.

#include <cstddef>
#include <map>
#include <string>

namespace devserver {

// MD5 of the bytes as 32 lowercase hex digits.
std::string Md5Hex(const std::string& bytes);

struct UpdateContent {
    // Served files by path ("/update/ResourceVersion.xml", ...).
    std::map<std::string, std::string> served;
    // Packaged assets by relative path ("localVersion.xml", "appVersion.xml", "base_res").
    std::map<std::string, std::string> packaged;
    // The first transfer of this served path is cut after this many bytes.
    std::string cutPath;
    std::size_t cutAfter = 0;
    // Versions the chain leads through, in order of install.
    std::string baseVersion, firstPatchVersion, lastPatchVersion;
};

// files: what the base package carries (relative path -> bytes). baseUrl: "http://127.0.0.1:<port>".
UpdateContent BuildUpdateContent(const std::string& baseUrl, const std::string& appVersion,
                                 const std::map<std::string, std::string>& files, const std::string& loginIp,
                                 long loginPort);

}  // namespace devserver
