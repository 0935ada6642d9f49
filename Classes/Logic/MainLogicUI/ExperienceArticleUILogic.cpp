#include "Logic/MainLogicUI/ExperienceArticleUILogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

const char* const CExperienceArticleUILogic::kLayout = "ui/main_exp.ui";

CExperienceArticleUILogic::CExperienceArticleUILogic() {
    PanelJournal("CExperienceArticleUILogic::CExperienceArticleUILogic");
}

CExperienceArticleUILogic::~CExperienceArticleUILogic() {
    PanelJournal("CExperienceArticleUILogic::~CExperienceArticleUILogic");
}

bool CExperienceArticleUILogic::Init() {
    PanelJournal("CExperienceArticleUILogic::Init");
    return true;
}

bool CExperienceArticleUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CExperienceArticleUILogic::MessageProc");
    return false;
}

void CExperienceArticleUILogic::update(float dt) {
    (void)dt;
    PanelJournal("CExperienceArticleUILogic::update");
}

float CExperienceArticleUILogic::ExpPercent(unsigned long long cur, unsigned long long needed) {
    return needed ? static_cast<float>(static_cast<double>(cur) / static_cast<double>(needed) * 100.0) : 0.f;
}

std::string CExperienceArticleUILogic::PercentText(float percent) {
    (void)percent;
    return std::string();
}

void CExperienceArticleUILogic::EventCallBack(Event&) {}
void CExperienceArticleUILogic::ChangeShortCurBar(CWidget*) {}

}  // namespace Dax
