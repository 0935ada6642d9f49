#include "Logic/MainLogicUI/ExperienceArticleUILogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CExperienceArticleUILogic::CExperienceArticleUILogic() {
    PanelJournal("CExperienceArticleUILogic::CExperienceArticleUILogic");
}

CExperienceArticleUILogic::~CExperienceArticleUILogic() {
    PanelJournal("CExperienceArticleUILogic::~CExperienceArticleUILogic");
}

void CExperienceArticleUILogic::Init() {
    PanelJournal("CExperienceArticleUILogic::Init");
}

void CExperienceArticleUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CExperienceArticleUILogic::MessageProc");
}

void CExperienceArticleUILogic::update(float dt) {
    (void)dt;
    PanelJournal("CExperienceArticleUILogic::update");
}

}  // namespace Dax
