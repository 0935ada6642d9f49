#include "Logic/Pet/PetDataMgr.h"

#include <cstdlib>

namespace Dax {

CPetDataMgr::CPetDataMgr() {}

CPetDataMgr::~CPetDataMgr() {
    ClearPetInstData();
}

namespace {
void DestroyAtExit() { CPetDataMgr::DestroyInstance(); }
}  // namespace

CPetDataMgr* CPetDataMgr::Inst() {
    if (!GetInstance()) {
        static const bool s_registered = std::atexit(&DestroyAtExit) == 0;
        (void)s_registered;
        Create();
    }
    return GetInstance();
}

bool CPetDataMgr::Init() {
    m_bLoaded = true;
    return true;
}

void CPetDataMgr::Destory() {
    m_templates.clear();
    m_fight.clear();
    m_bLoaded = false;
}

CPetTemplateAttribute* CPetDataMgr::GetPetTPData(unsigned int templateId) {
    auto it = m_templates.find(templateId);
    return it == m_templates.end() ? nullptr : &it->second;
}

const SFightDataByLv* CPetDataMgr::GetFightDataByLv(unsigned int templateId, int level) const {
    auto it = m_fight.find(std::make_pair(templateId, level));
    return it == m_fight.end() ? nullptr : &it->second;
}

CRolePetInstAttrib* CPetDataMgr::GetPetInstData(unsigned long templateId) {
    auto it = m_pets.find(templateId);
    return it == m_pets.end() ? nullptr : it->second;
}

CRolePetInstAttrib* CPetDataMgr::GetPetInstData(unsigned long long instanceId, unsigned long* templateId) {
    for (auto& entry : m_pets) {
        if (entry.second && entry.second->GetInstID() == instanceId) {
            if (templateId) *templateId = entry.first;
            return entry.second;
        }
    }
    return nullptr;
}

void CPetDataMgr::AddTemplate(unsigned int templateId, const CPetTemplateAttribute& record) {
    m_templates[templateId] = record;
}

void CPetDataMgr::AddFightData(unsigned int templateId, int level, const SFightDataByLv& data) {
    m_fight[std::make_pair(templateId, level)] = data;
}

void CPetDataMgr::AddPetInstData(unsigned long templateId, const CRolePetInstAttrib& record) {
    CRolePetInstAttrib*& slot = m_pets[templateId];
    if (slot)
        *slot = record;
    else
        slot = new CRolePetInstAttrib(record);
}

void CPetDataMgr::ClearPetInstData() {
    for (auto& entry : m_pets) delete entry.second;
    m_pets.clear();
}

void CPetDataMgr::Update(float dt) { (void)dt; }

bool CPetDataMgr::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
