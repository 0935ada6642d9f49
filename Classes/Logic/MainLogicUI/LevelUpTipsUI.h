#pragma once
// The level-up banner (281 shows it for the new level, 282 closes it). It keeps
// the level it was built for; the banner itself comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CLevelUpTipsUI : public CObjectBase {
public:
    CLevelUpTipsUI();
    ~CLevelUpTipsUI() override;

    bool CreateUI(int level);
    void RunAction();
    void CloseUI();
    void Update(float dt);

    int GetLevel() const { return m_nLevel; }

private:
    CLevelUpTipsUI(const CLevelUpTipsUI&) = delete;
    CLevelUpTipsUI& operator=(const CLevelUpTipsUI&) = delete;

    int m_nLevel = 0;
};

}  // namespace Dax
