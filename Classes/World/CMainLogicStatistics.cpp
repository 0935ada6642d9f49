#include "World/CMainLogic.h"

// Statistics records and their upload.

#include "Engine/Log.h"
#include "OS/Clock.h"
#include "SDK/core/CLoging.h"
#include "SDK/net/CHttpCommunication.h"
#include "Utility/CAdPromotion.h"
#include "Utility/CGlobalData.h"
#include "Utility/CLoginData.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CMainLogicShared.h"

using namespace Dax;
using namespace mainlogic;

namespace {

const char* const kStatisticsPath = "/Game-Statistics/statistics/add-statisticsinfo.do";
const int kDefaultStatisticsPort = 8080;
const int kStatisticsHostConst = 505;
const int kStatisticsPortConst = 506;

std::string StatisticsValue(const std::string& value)
{
    std::string blanks = value;
    for (char& c : blanks) {
        if (c == ' ')
            c = '_';
    }
    return UrlEscape(blanks);
}

} // namespace

void CMainLogic::SetStatisticsIdentity(const std::string& imei, const std::string& platform,
                                       const std::string& version)
{
    m_strImei = imei;
    m_strPlatform = platform;
    m_strVersion = version;
}

void CMainLogic::AddStatisticsData(EStatisticsMainType mainType, EStatisticsSubType subType, std::string value)
{
    if (m_nStatisticsOff != 0)
        return;
    StatisticsData* record = new (std::nothrow) StatisticsData();
    if (!record)
        return;
    record->mainType = mainType;
    record->subType = subType;
    record->value = value;
    std::lock_guard<std::mutex> hold(m_statisticsLock);
    m_statistics.push_back(record);
}

void CMainLogic::DeleteStatisticsData(EStatisticsMainType mainType, EStatisticsSubType subType)
{
    std::lock_guard<std::mutex> hold(m_statisticsLock);
    for (auto it = m_statistics.begin(); it != m_statistics.end(); ++it) {
        if ((*it)->mainType == mainType && (*it)->subType == subType) {
            delete *it;
            m_statistics.erase(it);
            return;
        }
    }
}

size_t CMainLogic::GetStatisticsCount()
{
    std::lock_guard<std::mutex> hold(m_statisticsLock);
    return m_statistics.size();
}

void CMainLogic::_StatisticsStep()
{
    EStatisticsMainType mainType = 0;
    EStatisticsSubType subType = 0;
    std::string value;
    {
        std::lock_guard<std::mutex> hold(m_statisticsLock);
        if (!m_bMaySend || m_statistics.empty())
            return;
        m_bMaySend = false;
        StatisticsData* record = m_statistics.front();
        if (record->tries >= 2) {
            delete record;
            m_statistics.pop_front();
            m_bMaySend = true;
            return;
        }
        ++record->tries;
        mainType = record->mainType;
        subType = record->subType;
        value = record->value;
    }
    // Sent outside the lock: the request may complete on the worker at once.
    SendStatisticsInfo(mainType, subType, value);
}

void CMainLogic::SendStatisticsInfo(EStatisticsMainType mainType, EStatisticsSubType subType, std::string value)
{
    std::string host;
    int port = kDefaultStatisticsPort;
    CGlobalData* global = CGlobalData::GetInstance();
    GlobalData* hostRow = global ? global->GetGlobalData(kStatisticsHostConst) : nullptr;
    if (hostRow)
        host = hostRow->text;
    GlobalData* portRow = global ? global->GetGlobalData(kStatisticsPortConst) : nullptr;
    if (portRow)
        port = portRow->value;
    for (size_t at; (at = host.find("http://")) != std::string::npos;)
        host.erase(at, 7);
    // The host is a deployment setting; without one nothing is sent.
    if (subType / 10 != mainType || host.empty()) {
        std::lock_guard<std::mutex> hold(m_statisticsLock);
        m_bMaySend = true;
        return;
    }
    std::string path = std::string(kStatisticsPath) + "?gid=1&os=" + StatisticsValue(m_strOs) +
                       "&imei=" + StatisticsValue(m_strImei) + "&version=" + StatisticsValue(m_strVersion) +
                       "&platform=" + StatisticsValue(m_strPlatform) + "&mainType=" + std::to_string(mainType) +
                       "&subType=" + std::to_string(subType) + "&value=" + StatisticsValue(value) +
                       "&mark=" + StatisticsValue(m_strMark);
    std::string tag = "StatisticsInfo" + std::to_string(static_cast<long long>(os::ThreadCpuTicks()));
    CHttpCommunication::RequestAsyn(path.c_str(), host.c_str(), tag.c_str(), this,
                                    static_cast<CHttpCommunication::HttpCallback>(&CMainLogic::ReadStatisticsInfo),
                                    port);
}

void CMainLogic::ReadStatisticsInfo(int result, char* data, int length, char* tag)
{
    (void)tag;
    if (result == 0 && data && length > 0) {
        std::string body(data, static_cast<size_t>(length));
        size_t eq = body.find('=');
        std::string rest = eq == std::string::npos ? body : body.substr(eq + 1);
        int mainType = std::atoi(rest.c_str());
        eq = rest.find('=');
        rest = eq == std::string::npos ? rest : rest.substr(eq + 1);
        int subType = std::atoi(rest.c_str());
        DeleteStatisticsData(mainType, subType);
        engine::Log::print(kLogTag, "::::::::::::::::::::::::::>>>统计返回结果  ＝  %d  %s %d %d", 0, rest.c_str(),
                           mainType, subType);
    }
    std::lock_guard<std::mutex> hold(m_statisticsLock);
    m_bMaySend = true;
}

int CMainLogic::SaveDataToLoginServ(const void* data, unsigned int length)
{
    CDorvanAnalyticPacket codec;
    int need = codec.GetAdditionalDataLen(EPT_DATA) + static_cast<int>(length);
    if (need > kLoginReportBuffer || !data) {
        ReportNoFileInfo("发送数据超过缓存大小:[%d] 缓存[%d]", need, kLoginReportBuffer);
        return 1;
    }
    char buffer[kLoginReportBuffer];
    char* out = buffer;
    int capacity = kLoginReportBuffer;
    int result = codec.Combination(EPT_DATA, static_cast<const char*>(data), static_cast<int>(length), out, capacity);
    if (result != 0) {
        ReportNoFileInfo("组装发送数据包失败. Combination返回值[%d]", result);
        return 2;
    }
    return m_loginSender.SendData(buffer, static_cast<unsigned>(need), m_strLoginServAddr, m_nLoginServPort) == 0
               ? 0
               : 3;
}

void CMainLogic::SetPPSPlatforms(const std::set<int>& platformIds)
{
    s_ppsPlatforms = platformIds;
}

void CMainLogic::PPSTotalMark(PPS_TOTAL_MARK mark)
{
    CLoginData* login = CLoginData::GetInstance();
    if (!login || s_ppsPlatforms.count(login->m_nPlatformId) == 0)
        return;
    engine::Log::print(kLogTag, " welcome to  record! platformid= %d", login->m_nPlatformId);
    if (mark == 1)
        updateGlobal::getInstance()->createRole(login->m_nZoneId);
    else if (mark == 2)
        updateGlobal::getInstance()->enterGame(login->m_nZoneId);
}
