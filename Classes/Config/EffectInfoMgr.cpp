#include "Config/EffectInfoMgr.h"

#include <vector>

#include "Engine/Files.h"
#include "SDK/xml/CXmlParser.h"

namespace Dax {

namespace {
const char* const kLog = "EffectInfoMgr.log";
}

CEffectInfoMgr::CEffectInfoMgr() : CSingleton("Classes/Config/EffectInfoMgr", "CEffectInfoMgr", __LINE__) {
    Init();
}

CEffectInfoMgr::~CEffectInfoMgr() {
    if (!IsRegistered()) ReportSingletonMisuse("Classes/Config/EffectInfoMgr", "~CEffectInfoMgr", __LINE__);
    ClearInstance();
    Clear();
}

bool CEffectInfoMgr::Init() {
    CXmlParser xml;
    xml.LoadXmlResource(engine::Files::getInstance()->fullPathForFilename("Config/database/effect.xml"));
    std::vector<std::string> sections;
    if (!xml.GetApps(sections)) return false;

    struct IntKey {
        const char* key;
        int SEffectInfo::*field;
    };
    for (const std::string& name : sections) {
        std::unique_ptr<SEffectInfo> info(new SEffectInfo());
        if (!xml.GetInt(info->ActionID, name, "ActionID")) {
            ConfigLog(kLog, "EffectInfoMgr::Init get ActionID fail!");
            return false;
        }
        if (!xml.GetFloat(info->DelayTime, name, "DelayTime")) {
            ConfigLog(kLog, "EffectInfoMgr::Init get DelayTime fail!");
            return false;
        }
        static const IntKey kRest[] = {{"Dir", &SEffectInfo::Dir},
                                       {"Under", &SEffectInfo::Under},
                                       {"Scene", &SEffectInfo::Scene},
                                       {"Blend", &SEffectInfo::Blend},
                                       {"Loop", &SEffectInfo::Loop}};
        for (const IntKey& k : kRest) {
            if (!xml.GetInt((*info).*(k.field), name, k.key)) {
                ConfigLog(kLog, "EffectInfoMgr::Init get %s fail!", k.key);
                return false;
            }
        }
        if (!xml.GetFloat(info->Scale, name, "Scale")) ConfigLog(kLog, "EffectInfoMgr::Init get Scale fail!");
        InsertLast(m_mapData, name, std::move(info));
    }
    return true;
}

void CEffectInfoMgr::Clear() { m_mapData.clear(); }

bool CEffectInfoMgr::GetEffectInfoByKey(std::string key, SEffectInfo& info) const {
    const SEffectInfo* found = FindRecord(m_mapData, key);
    if (!found) return false;
    info = *found;
    return true;
}

}  // namespace Dax
