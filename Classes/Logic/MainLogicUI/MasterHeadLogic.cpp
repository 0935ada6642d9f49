#include "Logic/MainLogicUI/MasterHeadLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

const char* const CMasterHeadLogic::kLayout = "ui/main_head.ui";

CMasterHeadLogic::CMasterHeadLogic() {
    PanelJournal("CMasterHeadLogic::CMasterHeadLogic");
}

CMasterHeadLogic::~CMasterHeadLogic() {
    PanelJournal("CMasterHeadLogic::~CMasterHeadLogic");
}

bool CMasterHeadLogic::Init() {
    PanelJournal("CMasterHeadLogic::Init");
    return false;
}

int CMasterHeadLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CMasterHeadLogic::MessageProc");
    return 0;
}

void CMasterHeadLogic::update(float dt) {
    (void)dt;
    PanelJournal("CMasterHeadLogic::update");
}

std::string CMasterHeadLogic::CombineNumsToStr(long long cur, long long max) {
    return std::to_string(cur) + "/" + std::to_string(max);
}

float CMasterHeadLogic::GaugePercent(long long cur, long long max) {
    return max > 0 ? static_cast<float>(cur) / static_cast<float>(max) * 100.f : 0.f;
}

void CMasterHeadLogic::EventCallBack(Event&) {}
void CMasterHeadLogic::VipEventCallBack(Event&) {}
void CMasterHeadLogic::_OnClickBtn(CWidget*) {}
void CMasterHeadLogic::_AddOpenFunc(Event&) {}

}  // namespace Dax
