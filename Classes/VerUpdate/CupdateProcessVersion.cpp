// Version files: the local one, the application's and the server's offer list,
// with the version order and the searches that pick the next package.
#include "VerUpdate/CupdateProcess.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "VerUpdate/updateGlobal.h"

namespace {

// The version files are small; anything larger is not one of ours.
const double kVersionFileCap = 1024.0 * 1024.0;
// What isVersion325 compares "version_url" with.
const char* const kVersion325Url = "http://127.0.0.1/valto/325/ResourceVersion.xml";

// Leading decimal digits (blanks and a sign allowed), 0 for none; clamped to int32.
int32_t ToInt32(const char* text)
{
    if (text == nullptr) return 0;
    long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int32_t>(value);
}

std::string TextOf(const tinyxml2::XMLElement* element)
{
    const char* text = element ? element->GetText() : nullptr;
    return text ? std::string(text) : std::string();
}

// A required child with text; false when missing or empty.
bool ChildText(const tinyxml2::XMLElement* parent, const char* name, std::string& out)
{
    const tinyxml2::XMLElement* child = parent->FirstChildElement(name);
    if (child == nullptr || child->GetText() == nullptr) return false;
    out = child->GetText();
    return true;
}

// Loads a version file: -1 for an empty path, a missing, empty or oversized file or bad XML.
int LoadVersionDoc(tinyxml2::XMLDocument& doc, const std::string& path, bool emptyIsStorage)
{
    if (path.empty()) return -1;
    const double size = CupdateProcess::getFileSize(path);
    if (size <= 0) {
        if (emptyIsStorage) CupdateProcess::setUpdateError(UPDATE_ERROR_STORAGE);
        return -1;
    }
    if (size > kVersionFileCap) {
        logUtil("--ERROR-2- %s is over %d bytes", path.c_str(), static_cast<int>(kVersionFileCap));
        return -1;
    }
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || doc.RootElement() == nullptr) return -1;
    return 0;
}

// Saves beside the target first, so a cut write never replaces the good file.
bool SaveVersionDoc(tinyxml2::XMLDocument& doc, const std::string& path)
{
    const std::string temp = path + ".tmp";
    if (doc.SaveFile(temp.c_str()) != tinyxml2::XML_SUCCESS) {
        std::remove(temp.c_str());
        return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

// Walks the first element of the name and its same-named siblings.
template <class Visit>
int ForEachNamed(const tinyxml2::XMLElement* root, const char* name, Visit visit)
{
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(name); e != nullptr;
         e = e->NextSiblingElement(name)) {
        int rc = visit(e);
        if (rc != 0) return rc;
    }
    return 0;
}

std::string Lower(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::vector<std::string> StringSplit(const std::string& text, const std::string& separators)
{
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (separators.find(c) != std::string::npos) {
            if (!piece.empty()) {
                logUtil(" string = %s", piece.c_str());
                pieces.push_back(piece);
            }
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) {
        logUtil(" string = %s", piece.c_str());
        pieces.push_back(piece);
    }
    return pieces;
}

int CupdateProcess::getLocalResVersion(const std::string& path)
{
    tinyxml2::XMLDocument doc(true);
    if (LoadVersionDoc(doc, path, true) != 0) return -1;
    const tinyxml2::XMLElement* root = doc.RootElement();
    const char* names[] = {"local_base_res_version", "local_patch_res_version", "local_res_path", "version_url",
                           "has_copy_res"};
    const tinyxml2::XMLElement* found[5] = {};
    for (int i = 0; i < 5; ++i) {
        found[i] = root->FirstChildElement(names[i]);
        if (found[i] == nullptr) return -2;
    }
    const std::string resPath = TextOf(found[2]);
    // The resource folder is joined to the root: it must stay below it.
    if (!isSafeRelativeFolder(resPath)) {
        logUtil("--ERROR-2- unsafe local_res_path %s", resPath.c_str());
        return -2;
    }
    m_localPatchResVersion = TextOf(found[1]);
    m_localResPath = resPath;
    m_versionUrl = TextOf(found[3]);
    {
        std::lock_guard<std::mutex> hold(mutex);
        m_localBaseResVersion = TextOf(found[0]);
        m_hasCopyRes = TextOf(found[4]);
    }
    if (m_localBaseResVersion == "no") update_next_base_res();
    return 0;
}

int CupdateProcess::getLocalAppVersion(const std::string& path)
{
    tinyxml2::XMLDocument doc(true);
    if (LoadVersionDoc(doc, path, true) != 0) return -1;
    const tinyxml2::XMLElement* version = doc.RootElement()->FirstChildElement("app_local_version");
    if (version == nullptr) return -2;
    std::lock_guard<std::mutex> hold(mutex);
    m_appLocalVersion = TextOf(version);
    return 0;
}

int CupdateProcess::paraVersionXml(const std::string& path)
{
    tinyxml2::XMLDocument doc(true);
    if (LoadVersionDoc(doc, path, false) != 0) return -1;
    const tinyxml2::XMLElement* root = doc.RootElement();

    const tinyxml2::XMLElement* pos = root->FirstChildElement("PatchFilePos");
    const tinyxml2::XMLElement* filePath = root->FirstChildElement("PatchFilePath");
    if (pos == nullptr || filePath == nullptr) return -2;
    m_patchFilePos = TextOf(pos);
    m_patchFilePath = TextOf(filePath);
    m_netAppVersion = TextOf(root->FirstChildElement("NetAppVersion"));

    const bool repair = updateGlobal::getInstance()->isRepair();
    // kind: 0 patch, 1 application-specific, 2 base.
    auto readEntry = [&](const tinyxml2::XMLElement* e, int kind, const std::string& appVersion,
                         _tagUpdateInfo*& out) -> int {
        out = nullptr;
        std::unique_ptr<_tagUpdateInfo> info(new _tagUpdateInfo());
        info->appVersion = appVersion;
        if (kind == 1 && !ChildText(e, "app_version", info->appVersion)) return -4;
        if (!ChildText(e, "FromVersion", info->fromVersion) || !ChildText(e, "ToVersion", info->toVersion) ||
            !ChildText(e, "PatchFile", info->url))
            return -4;
        std::string sizeText;
        if (kind != 2 || !repair) {
            if (!ChildText(e, "PatchFileMD5", info->md5) || !ChildText(e, "FileSize", sizeText)) return -4;
            info->fileSize = ToInt32(sizeText.c_str());
            if (info->fileSize < 0) return -4;
        }
        info->fileName = safeNameFromUrl(info->url);
        if (kind == 2 && repair) {
            // Repair reads the file map of the base package instead of the package.
            const char* optional[] = {"mapFile", "mapFileMD5", "mapFileSize"};
            std::string values[3];
            for (int i = 0; i < 3; ++i) {
                const tinyxml2::XMLElement* child = e->FirstChildElement(optional[i]);
                if (child == nullptr) continue;
                if (child->GetText() == nullptr) return -4;
                values[i] = child->GetText();
            }
            if (e->FirstChildElement("mapFile")) {
                info->mapFile = values[0];
                info->fileName = safeNameFromUrl(info->mapFile);
            }
            if (e->FirstChildElement("mapFileMD5")) info->md5 = values[1];
            if (e->FirstChildElement("mapFileSize")) {
                info->fileSize = ToInt32(values[2].c_str());
                if (info->fileSize < 0) return -4;
            }
        }
        if (info->fileName.empty()) {
            logUtil("--ERROR-2- no safe file name in %s", info->url.c_str());
            return -4;
        }
        out = info.release();
        return 0;
    };
    auto appendTo = [&](std::list<_tagUpdateInfo*>* list, int kind, const std::string& appVersion) {
        return [&, list, kind, appVersion](const tinyxml2::XMLElement* e) {
            _tagUpdateInfo* info = nullptr;
            int rc = readEntry(e, kind, appVersion, info);
            if (rc == 0) list->push_back(info);
            return rc;
        };
    };

    int rc = ForEachNamed(root, "VersionPatch", appendTo(m_patchList, 0, "no"));
    if (rc != 0) return rc;
    // Versions are ordered by number: 10.0.0 is past 2.1.0.
    if (compareVersion("2.1.0", m_appLocalVersion) == 2) {
        rc = ForEachNamed(root, "VersionPatch_2.1.0", appendTo(m_patchList, 0, "no"));
        if (rc != 0) return rc;
    }
    rc = ForEachNamed(root, "VersionPatch_appversion", appendTo(m_appPatchList, 1, ""));
    if (rc != 0) return rc;
    rc = ForEachNamed(root, "VersionBase", appendTo(m_baseList, 2, "no"));
    if (rc != 0) return rc;
    const std::string ownBase = "VersionBase_" + m_appLocalVersion;
    rc = ForEachNamed(root, ownBase.c_str(), [&](const tinyxml2::XMLElement* e) {
        _tagUpdateInfo* info = nullptr;
        int r = readEntry(e, 2, m_appLocalVersion, info);
        if (r != 0) return r;
        if (CanReplaceToBaseUpdateList(info) == 1)
            logUtil("----CAN find v_from %s to v_to %s in Version %s", info->fromVersion.c_str(),
                    info->toVersion.c_str(), m_appLocalVersion.c_str());
        m_baseList->push_back(info);
        return 0;
    });
    if (rc != 0) return rc;
    rc = ForEachNamed(root, "VersionBase_appversion", appendTo(m_appBaseList, 1, ""));
    if (rc != 0) return rc;

    delete m_appuptoVerList;
    m_appuptoVerList = nullptr;
    const std::string appPatchName = "AppPatch_" + m_appLocalVersion;
    const tinyxml2::XMLElement* appPatch = root->FirstChildElement(appPatchName.c_str());
    if (appPatch != nullptr) {
        logUtil(" get app res AppPatch_ = %s", appPatchName.c_str());
        std::unique_ptr<_tagAppUpToVer> list(new _tagAppUpToVer());
        list->appVersion = m_appLocalVersion;
        list->closed = 1;
        const char* open = appPatch->Attribute("Open");
        if (open != nullptr) {
            logUtil(" get app res open = %s", open);
            if (Lower(open) == "true") list->closed = 0;
        } else {
            logUtil(" get app res AppPatch_ open error");
        }
        logUtil(" get app res AppPatch_ open =%d", list->closed);
        const char* from = appPatch->Attribute("FromList");
        if (from != nullptr) {
            logUtil(" get app res verison list = %s", from);
            list->fromList = StringSplit(from, ",");
            logUtil(" get app res verison list = %s, size =%d", from, static_cast<int>(list->fromList.size()));
            m_appuptoVerList = list.release();
        } else {
            logUtil(" get app res AppPatch_ FromList error");
        }
    } else {
        logUtil(" get app res AppPatch_ = %s   not to found!", appPatchName.c_str());
    }

    const tinyxml2::XMLElement* last = root->FirstChildElement("CodeVersion_last");
    if (last == nullptr) return -3;
    std::string lastVersion, lastUrl, lastSize;
    if (!ChildText(last, "Version", lastVersion) || !ChildText(last, "url", lastUrl) ||
        !ChildText(last, "size", lastSize))
        return -4;
    const int32_t appSize = ToInt32(lastSize.c_str());
    if (appSize < 0) return -4;
    const std::string appName = safeNameFromUrl(lastUrl);
    if (appName.empty()) {
        logUtil("--ERROR-2- no safe file name in %s", lastUrl.c_str());
        return -4;
    }
    {
        std::lock_guard<std::mutex> hold(mutex);
        m_lastAppVersion = lastVersion;
        m_lastAppUrl = lastUrl;
    }
    m_lastAppSize = appSize;
    m_appFileName = appName;

    const tinyxml2::XMLElement* login = root->FirstChildElement("loginSever");
    if (login == nullptr) return -3;
    std::string ip, port;
    if (!ChildText(login, "login_Ip", ip) || !ChildText(login, "login_Port", port)) return -4;
    set_login_ip(ip);
    set_login_port(ToInt32(port.c_str()));

    const tinyxml2::XMLElement* protocol = root->FirstChildElement("net_protocol_version");
    if (protocol == nullptr) return -3;
    std::lock_guard<std::mutex> hold(mutex);
    m_netProtocolVersion = TextOf(protocol);
    return 0;
}

void CupdateProcess::updateLocalVersion(const std::string& element, const std::string& value)
{
    const std::string path = m_resRootPath + "localVersion.xml";
    tinyxml2::XMLDocument doc(true);
    if (LoadVersionDoc(doc, path, false) != 0) return;
    tinyxml2::XMLElement* target = doc.RootElement()->FirstChildElement(element.c_str());
    if (target == nullptr) {
        logUtil("--ERROR-2-  can't find element %s", element.c_str());
        return;
    }
    if (element == "local_base_res_version")
        target->SetText(m_localBaseResVersion.c_str());
    else if (element == "local_patch_res_version")
        target->SetText(m_localPatchResVersion.c_str());
    else
        target->SetText(value.c_str());
    if (!SaveVersionDoc(doc, path)) logUtil("--ERROR-2-  can't save %s", path.c_str());
}

void CupdateProcess::updateLocalVersion2()
{
    const std::string path = m_resRootPath + "localVersion.xml";
    tinyxml2::XMLDocument doc(true);
    if (LoadVersionDoc(doc, path, false) != 0) return;
    tinyxml2::XMLElement* target = doc.RootElement()->FirstChildElement("has_copy_res");
    if (target == nullptr) {
        logUtil("--ERROR-2-  can't find element %s", "has_copy_res");
        return;
    }
    target->SetText("yes");
    {
        std::lock_guard<std::mutex> hold(mutex);
        m_hasCopyRes = "yes";
    }
    if (!SaveVersionDoc(doc, path)) logUtil("--ERROR-2-  can't save %s", path.c_str());
}

int CupdateProcess::compareVersion(const std::string& a, const std::string& b)
{
    if (a == b) return 2;
    auto numbers = [](std::string text, int out[6]) {
        for (int i = 0; i < 6; ++i) out[i] = 0;
        int count = 0;
        // A text without "." gives no numbers at all.
        if (text.find('.') == std::string::npos) return;
        for (;;) {
            size_t dot = text.find('.');
            if (dot == std::string::npos) {
                if (count < 6) out[count] = ToInt32(text.c_str());
                return;
            }
            if (count < 6) out[count] = ToInt32(text.substr(0, dot).c_str());
            ++count;
            text = text.substr(dot + 1);
        }
    };
    int na[6], nb[6];
    numbers(a, na);
    numbers(b, nb);
    for (int i = 0; i < 6; ++i) {
        if (na[i] > nb[i]) return 1;
        if (na[i] < nb[i]) return 2;
    }
    return 2;
}

int CupdateProcess::isUpdateApp() { return compareVersion(get_last_app_version(), m_appLocalVersion) == 1 ? 1 : 0; }

bool CupdateProcess::isUpdate()
{
    if (m_baseFirst.load()) return true;
    if (m_localPatchResVersion.empty() || m_localPatchResVersion == "no") return true;
    if (m_appuptoVerList != nullptr) return m_appuptoVerList->closed == 0;
    for (_tagUpdateInfo* info : *m_patchList)
        if (info->fromVersion == m_localPatchResVersion && info->toVersion != "Last") return true;
    return false;
}

namespace {

// The entry for the version, or for "no" the start of the chain.
_tagUpdateInfo* NextInChain(const std::list<_tagUpdateInfo*>& list, const std::string& from)
{
    if (from != "no") {
        for (_tagUpdateInfo* info : list)
            if (info->fromVersion == from) return info;
        return nullptr;
    }
    for (_tagUpdateInfo* info : list) {
        bool reached = false;
        for (_tagUpdateInfo* other : list)
            if (other->toVersion == info->fromVersion) {
                reached = true;
                break;
            }
        if (!reached) return info;
    }
    return nullptr;
}

_tagUpdateInfo* SameVersions(const std::list<_tagUpdateInfo*>* list, const _tagUpdateInfo* entry,
                             const std::string& appVersion)
{
    if (list == nullptr || entry == nullptr) return nullptr;
    for (_tagUpdateInfo* info : *list)
        if (info->appVersion == appVersion && info->fromVersion == entry->fromVersion &&
            info->toVersion == entry->toVersion)
            return info;
    return nullptr;
}

}  // namespace

_tagUpdateInfo* CupdateProcess::findUpdateInfo(const std::string& fromVersion)
{
    _tagUpdateInfo* info = NextInChain(*m_patchList, fromVersion);
    if (info == nullptr) return nullptr;
    _tagUpdateInfo* own = getUpdateInfoByAppVersion(info);
    return own ? own : info;
}

_tagUpdateInfo* CupdateProcess::findUpdateInfo(const std::string& fromVersion, const std::string& currentVersion)
{
    for (_tagUpdateInfo* info : *m_patchList)
        if (info->fromVersion == fromVersion && compareVersion(info->toVersion, currentVersion) == 1) return info;
    return nullptr;
}

_tagUpdateInfo* CupdateProcess::findUpdateInfoFromBase(const std::string& fromVersion)
{
    _tagUpdateInfo* info = NextInChain(*m_baseList, fromVersion);
    if (info == nullptr) return nullptr;
    _tagUpdateInfo* own = getBaseUpdateInfoByAppVersion(info);
    return own ? own : info;
}

_tagUpdateInfo* CupdateProcess::getUpdateInfoByAppVersion(_tagUpdateInfo* entry)
{
    return SameVersions(m_appPatchList, entry, m_appLocalVersion);
}

_tagUpdateInfo* CupdateProcess::getBaseUpdateInfoByAppVersion(_tagUpdateInfo* entry)
{
    return SameVersions(m_appBaseList, entry, m_appLocalVersion);
}

int CupdateProcess::CanReplaceToBaseUpdateList(_tagUpdateInfo* entry)
{
    if (m_baseList == nullptr || entry == nullptr) return 0;
    for (auto it = m_baseList->begin(); it != m_baseList->end(); ++it) {
        if ((*it)->fromVersion == entry->fromVersion && (*it)->toVersion == entry->toVersion) {
            delete *it;
            m_baseList->erase(it);
            return 1;
        }
    }
    return 0;
}

std::string CupdateProcess::findMaxVersion(const std::list<_tagUpdateInfo*>* list)
{
    if (list == nullptr) return "no";
    std::string best;
    for (const _tagUpdateInfo* info : *list) {
        if (best.empty())
            best = info->toVersion;
        else if (compareVersion(best, info->toVersion) == 2)
            best = info->toVersion;
    }
    return best;
}

bool CupdateProcess::isVersion325(const std::string& path)
{
    tinyxml2::XMLDocument doc(true);
    if (LoadVersionDoc(doc, path, false) != 0) return false;
    return TextOf(doc.RootElement()->FirstChildElement("version_url")) == kVersion325Url;
}

std::string CupdateProcess::get_last_app_version() const
{
    std::lock_guard<std::mutex> hold(mutex);
    return m_lastAppVersion;
}

std::string CupdateProcess::get_last_app_version_url() const
{
    std::lock_guard<std::mutex> hold(mutex);
    return m_lastAppUrl;
}

std::string CupdateProcess::get_net_protocol_version() const
{
    std::lock_guard<std::mutex> hold(mutex);
    return m_netProtocolVersion;
}

std::string CupdateProcess::get_login_ip() const
{
    std::lock_guard<std::mutex> hold(mutex);
    return m_loginIp;
}

void CupdateProcess::set_login_ip(const std::string& ip)
{
    std::lock_guard<std::mutex> hold(mutex);
    m_loginIp = ip;
}

int32_t CupdateProcess::get_login_port() const
{
    std::lock_guard<std::mutex> hold(mutex);
    return m_loginPort;
}

void CupdateProcess::set_login_port(int32_t port)
{
    std::lock_guard<std::mutex> hold(mutex);
    m_loginPort = port;
}

int32_t CupdateProcess::get_copy_file_percent() const
{
    std::lock_guard<std::mutex> hold(mutex);
    return m_copyFilePercent;
}

void CupdateProcess::set_copy_file_percent(int32_t percent)
{
    {
        std::lock_guard<std::mutex> hold(mutex);
        m_copyFilePercent = std::min(percent, 100);
    }
    if (m_copyPercentObserver) m_copyPercentObserver(std::min(percent, 100));
}
