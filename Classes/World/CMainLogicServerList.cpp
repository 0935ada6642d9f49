#include "World/CMainLogic.h"

// The login server list and the resource versions.

#include <tinyxml2.h>

#include "Engine/Files.h"
#include "Engine/HttpClient.h"
#include "Engine/HttpRequest.h"
#include "Engine/HttpResponse.h"
#include "Engine/Log.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CupdateProcess.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CMainLogicShared.h"

using namespace Dax;
using namespace mainlogic;

std::string mainlogic::ReadXmlChild(const char* file, const char* child)
{
    engine::Files* files = engine::Files::getInstance();
    std::string text = files->getStringFromFile(files->fullPathForFilename(file));
    if (text.empty())
        return std::string();
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS)
        return std::string();
    tinyxml2::XMLElement* root = doc.RootElement();
    tinyxml2::XMLElement* node = root ? root->FirstChildElement(child) : nullptr;
    const char* value = node ? node->GetText() : nullptr;
    return value ? std::string(value) : std::string();
}

namespace {

const char* const kLoginMarker = "Login\r\n";
const char* const kVersionMarker = "\r\nVersion[";
const char* const kVersionEnd = "]\r\n";

} // namespace

void CMainLogic::ReadLoadServerlist()
{
    m_serverurl.clear();
    engine::Files* files = engine::Files::getInstance();
    std::string full = files->fullPathForFilename(kLoginConfig);
    if (!files->isFileExist(full)) {
        engine::Log::print(kLogTag, "%s", "找不到配置服务器列表地址文件");
        BreakFileToExit(true);
        return;
    }
    CXmlParser parser;
    if (!parser.LoadXmlResource(full)) {
        engine::Log::print(kLogTag, "没有配置服务器列表文件%s", kLoginConfig);
        BreakFileToExit(true);
    } else {
        std::vector<std::string> sections;
        if (!parser.GetApps(sections))
            engine::Log::print(kLogTag, "%s", "没有配置服务器列表地址文件");
        if (sections.empty()) {
            engine::Log::print(kLogTag, "%s", "没有配置服务器列表地址");
            BreakFileToExit(true);
        } else if (!parser.GetString(m_serverurl, "serverconfig", "serverlist")) {
            engine::Log::print(kLogTag, "%s", "没有配置服务器列表地址");
        }
    }
    ReLoadServerList();
}

void CMainLogic::ReLoadServerList()
{
    if (m_serverurl.empty()) {
        engine::Log::print(kLogTag, "%s", "m_serverurl内容为空， 检查来源在那里处理");
        BreakFileToExit(true);
        return;
    }
    _DropServerListRequest();
    m_pServerListRequest = new (std::nothrow) engine::HttpRequest();
    if (!m_pServerListRequest) {
        CServerListOverEvent failed;
        failed.bSuccess = false;
        if (CPublicDispatcher::GetInstance())
            CPublicDispatcher::GetInstance()->DispatchEvent(failed);
        return;
    }
    m_pServerListRequest->setRequestType(engine::HttpRequest::Type::GET);
    m_pServerListRequest->setUrl(m_serverurl);
    m_pServerListRequest->setTag(m_serverurl);
    m_pServerListRequest->setResponseCallback(this, &CMainLogic::ReadServerListBack);
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForConnect(10);
    client->send(m_pServerListRequest);
    // Kept until the reply: a reply that comes after the main logic is gone must find no
    // listener (the request holds a reference to it that would outlive it).
}

void CMainLogic::_DropServerListRequest()
{
    if (!m_pServerListRequest)
        return;
    m_pServerListRequest->setResponseCallback(nullptr, engine::HttpRequest::Callback());
    m_pServerListRequest->release();
    m_pServerListRequest = nullptr;
}

void CMainLogic::ReadServerListBack(engine::Object* sender, engine::HttpResponse* response)
{
    (void)sender;
    // The reply holds the request; ours is no longer needed.
    if (m_pServerListRequest && response && response->getHttpRequest() == m_pServerListRequest) {
        m_pServerListRequest->release();
        m_pServerListRequest = nullptr;
    }
    bool success = response && response->isSucceed();
    std::string document;
    if (!response) {
        logUtil("创建读取对象HTTP失败\n");
    } else if (!success) {
        std::string tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : std::string();
        logUtil("读取%s, 的数据失败, 错误码为 %d,错误原因：%s\n", tag.c_str(),
                static_cast<int>(response->getResponseCode()), response->getErrorBuffer().c_str());
    } else {
        document = response->getResponseText();
    }
    CDataBuff message;
    message.PushBool(success);
    message.PushString(document);
    ::SendMsg(MsgId::kServerList, message.GetData(), static_cast<unsigned>(message.GetLength()));
}

void CMainLogic::DealServerListMess(const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0);
    bool success = in.ReadBOOL();
    if (success) {
        std::string doc = in.ReadString();
        size_t marker = doc.find(kLoginMarker);
        if (marker == std::string::npos) {
            // Without the marker there is no login-server list: a failed fetch, retried
            // on the next entry into the login world.
            ReportNoFileInfo("%s", "服务器列表数据异常");
            success = false;
        } else {
            size_t begin = (!doc.empty() && doc[0] >= '1' && doc[0] <= '9') ? 0 : 3;
            std::string loginList = begin < marker ? doc.substr(begin, marker - begin) : std::string();
            size_t gameBegin = marker + std::strlen(kLoginMarker);
            size_t version = doc.find(kVersionMarker, gameBegin);
            std::string gameText =
                doc.substr(gameBegin, version == std::string::npos ? std::string::npos : version - gameBegin);
            if (version != std::string::npos) {
                size_t nameBegin = version + std::strlen(kVersionMarker);
                size_t nameEnd = doc.find(kVersionEnd, nameBegin);
                if (nameEnd != std::string::npos && doc.compare(nameBegin, nameEnd - nameBegin, m_strAppVersion) == 0) {
                    size_t sectionBegin = nameEnd + std::strlen(kVersionEnd);
                    size_t second = doc.find(kLoginMarker, sectionBegin);
                    if (second == std::string::npos) {
                        ReportNoFileInfo("%s", "服务器列表数据异常");
                    } else {
                        loginList = doc.substr(sectionBegin, second - sectionBegin);
                        gameText = doc.substr(second + std::strlen(kLoginMarker));
                    }
                }
            }
            SetLoginServerlist(loginList);
            m_strGameServerList = gameText;
        }
    }
    CServerListOverEvent over;
    over.bSuccess = success;
    if (CPublicDispatcher::GetInstance())
        CPublicDispatcher::GetInstance()->DispatchEvent(over);
}

void CMainLogic::SetLoginServerlist(std::string& text)
{
    for (const std::string& entry : StrSplit(text, ",")) {
        std::vector<std::string> fields = StrSplit(entry, "|");
        if (fields.size() < 2)
            continue;
        s_LoginServerList server;
        server.strAddress = fields[1];
        server.nPort = std::atoi(fields[0].c_str());
        m_loginServers.push_back(server);
    }
}

std::string CMainLogic::GetMainResVer()
{
    if (m_pupdateProcess)
        return m_pupdateProcess->getCurrentBaseResVersion();
    return ReadXmlChild("localVersion.xml", "local_base_res_version");
}

std::string CMainLogic::GetSubResVer()
{
    if (m_pupdateProcess)
        return m_pupdateProcess->getCurrentBaseResVersion();
    return ReadXmlChild("localVersion.xml", "local_patch_res_version");
}
