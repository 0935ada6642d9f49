#include "devserver/UpdateContent.h"

#include <openssl/evp.h>

#include <vector>

#include "fixtures/UpdateWriters.h"

namespace devserver {

namespace {

const char* const kResFolder = "res";  // local_res_path: the resource folder under the resource root

// A path relative to the resource folder as a record's folder and name. Servers write the
// folder as seen from their own tree; the client keeps what follows the resource folder's
// name ("..\\..\\valto\\res\\ui\\" -> "res/ui/").
struct Split {
    std::string folder, name;
};
Split SplitPath(const std::string& path, bool serverStyle)
{
    size_t slash = path.rfind('/');
    std::string folder = std::string(kResFolder) + "/" + (slash == std::string::npos ? "" : path.substr(0, slash + 1));
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (serverStyle) {
        folder = "../../valto/" + folder;
        for (char& ch : folder)
            if (ch == '/')
                ch = '\\';
    }
    return {folder, name};
}

fixtures::PackageRecord Add(const std::string& path, const std::string& bytes, bool serverStyle = false)
{
    Split at = SplitPath(path, serverStyle);
    return fixtures::AddFile(at.folder, at.name, Md5Hex(bytes), bytes);
}

fixtures::PackageRecord Delete(const std::string& path, bool serverStyle = false)
{
    Split at = SplitPath(path, serverStyle);
    return fixtures::DeleteFile(at.folder, at.name);
}

fixtures::VersionOffer Offer(const char* element, const std::string& from, const std::string& to,
                             const std::string& url, const std::string& package)
{
    fixtures::VersionOffer o;
    o.element = element;
    o.fromVersion = from;
    o.toVersion = to;
    o.url = url;
    o.md5 = Md5Hex(package);
    o.size = static_cast<long>(package.size());
    return o;
}

}  // namespace

std::string Md5Hex(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        return std::string();
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0F];
    }
    return out;
}

UpdateContent BuildUpdateContent(const std::string& baseUrl, const std::string& appVersion,
                                 const std::map<std::string, std::string>& files, const std::string& loginIp,
                                 long loginPort)
{
    UpdateContent c;
    c.baseVersion = "1.0.0";
    c.firstPatchVersion = "1.0.1";
    c.lastPatchVersion = "1.0.2";
    const std::string notes = "Config/database/update_notes.txt";

    // The base package (no operation bytes): every resource file, and a note the last patch takes away.
    std::vector<fixtures::PackageRecord> base;
    for (const auto& f : files)
        base.push_back(Add(f.first, f.second));
    base.push_back(Add(notes, "基础资源 " + c.baseVersion + "\n"));
    const std::string basePackage = fixtures::WritePackage(base, fixtures::kWithoutOperations);

    // First patch (no operation bytes): a new note and the start-up tables again, so that a
    // cut half-way falls inside file data.
    std::vector<fixtures::PackageRecord> first = {Add(notes, "补丁 " + c.firstPatchVersion + "\n")};
    for (const auto& f : files)
        if (f.first.compare(0, 4, "res/") == 0)
            first.push_back(Add(f.first, f.second));
    const std::string firstPackage = fixtures::WritePackage(first, fixtures::kWithoutOperations);

    // Last patch (with operation bytes): the note goes, a marker of the newest version comes.
    std::vector<fixtures::PackageRecord> last = {
        Delete(notes, true), Add("Config/database/res_version.txt", c.lastPatchVersion + "\n", true)};
    const std::string lastPackage = fixtures::WritePackage(last, fixtures::kWithOperations);

    const std::string basePath = "/update/base-" + c.baseVersion + ".pak";
    const std::string firstPath = "/update/patch-" + c.firstPatchVersion + ".pak";
    const std::string lastPath = "/update/patch-" + c.lastPatchVersion + ".pak";
    const std::string versionPath = "/update/ResourceVersion.xml";

    fixtures::ResourceVersion version;
    version.patchFilePos = "devserver";
    version.patchFilePath = baseUrl + "/update/";
    version.netAppVersion = appVersion;
    version.offers = {Offer("VersionBase", "no", c.baseVersion, baseUrl + basePath, basePackage),
                      Offer("VersionPatch", c.baseVersion, c.firstPatchVersion, baseUrl + firstPath, firstPackage),
                      Offer("VersionPatch", c.firstPatchVersion, c.lastPatchVersion, baseUrl + lastPath,
                            lastPackage)};
    // The installed application is the newest: no application package is fetched.
    version.lastAppVersion = appVersion;
    version.lastAppUrl = baseUrl + "/update/valto-" + appVersion + ".apk";
    version.lastAppSize = 0;
    version.loginIp = loginIp;
    version.loginPort = loginPort;
    version.netProtocolVersion = "1";

    c.served[versionPath] = fixtures::WriteResourceVersionXml(version);
    c.served[basePath] = basePackage;
    c.served[firstPath] = firstPackage;
    c.served[lastPath] = lastPackage;
    c.cutPath = firstPath;
    c.cutAfter = firstPackage.size() / 2;

    fixtures::LocalVersion local;
    local.baseVersion = "no";
    local.patchVersion = "no";
    local.resPath = kResFolder;
    local.versionUrl = baseUrl + versionPath;
    local.hasCopyRes = "no";
    c.packaged["localVersion.xml"] = fixtures::WriteLocalVersionXml(local);
    c.packaged["appVersion.xml"] = fixtures::WriteAppVersionXml(appVersion);
    // The packaged resource file the platform side copies out on the first start.
    std::string packagedRes(4096, '\0');
    for (size_t i = 0; i < packagedRes.size(); ++i)
        packagedRes[i] = static_cast<char>((i * 31 + 7) & 0xFF);
    c.packaged["base_res"] = packagedRes;
    return c;
}

}  // namespace devserver
