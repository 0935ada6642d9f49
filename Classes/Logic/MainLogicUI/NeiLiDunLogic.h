#pragma once
// The inner-force shield button of the HUD: whether it shows the shield up. The
// hero's shield messages set it; the button may be pressed only while the hero
// is allowed its shield.

#include "SDK/core/Singleton.h"

namespace Dax {

class CNeiLiDunLogic : public CSingleton<CNeiLiDunLogic> {
public:
    CNeiLiDunLogic();
    ~CNeiLiDunLogic();

    // What the UI hub calls; the button and its bar come with the HUD.
    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    void SetIsNeiLiDun(bool up) { m_bNeiLiDun = up; }
    bool GetIsNeiLiDun() const { return m_bNeiLiDun; }
    // False without a hero or while a feature forbids the shield.
    bool CanPress() const;

private:
    CNeiLiDunLogic(const CNeiLiDunLogic&) = delete;
    CNeiLiDunLogic& operator=(const CNeiLiDunLogic&) = delete;

    bool m_bNeiLiDun = false;
};

}  // namespace Dax
