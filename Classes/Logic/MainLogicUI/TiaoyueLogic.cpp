#include "Logic/MainLogicUI/TiaoyueLogic.h"

#include "Eneity/Role/Role.h"
#include "Utility/PanelJournal.h"

namespace Dax {

namespace {

bool HeroMayJump() {
    CRole* hero = CRole::GetInstance();
    return hero && hero->CanDo(EOperateSign_Jump);
}

}  // namespace

CTiaoyueLogic::CTiaoyueLogic() {}

CTiaoyueLogic::~CTiaoyueLogic() {}

bool CTiaoyueLogic::SetIsPreJump(bool on) {
    if (on && !HeroMayJump()) {
        m_bPreJump = false;
        return false;
    }
    m_bPreJump = on;
    return true;
}

bool CTiaoyueLogic::GetIsPreJump() const { return m_bPreJump && HeroMayJump(); }

void CTiaoyueLogic::Init() {
    PanelJournal("CTiaoyueLogic::Init");
}

void CTiaoyueLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CTiaoyueLogic::MessageProc");
}

void CTiaoyueLogic::update(float dt) {
    (void)dt;
    PanelJournal("CTiaoyueLogic::update");
}

}  // namespace Dax
