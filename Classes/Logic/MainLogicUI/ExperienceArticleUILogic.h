#pragma once
// The experience bar of the HUD; 284 and 285 raise and lower it. What stands here
// so far is what the UI hub calls; the bar comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CExperienceArticleUILogic : public CObjectBase {
public:
    CExperienceArticleUILogic();
    ~CExperienceArticleUILogic() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

private:
    CExperienceArticleUILogic(const CExperienceArticleUILogic&) = delete;
    CExperienceArticleUILogic& operator=(const CExperienceArticleUILogic&) = delete;
};

}  // namespace Dax
