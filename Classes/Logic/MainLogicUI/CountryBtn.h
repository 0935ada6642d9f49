#pragma once
// The country button of the HUD; 271 and 272 show and hide it, and it hides with
// the HUD on 293. What stands here so far is what the UI hub calls and whether it
// is to be shown; the button comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCountryBtn : public CObjectBase {
public:
    CCountryBtn();
    ~CCountryBtn() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void SetFormShow(bool show);
    void update(float dt);

    bool IsFormShow() const { return m_bFormShow; }

private:
    CCountryBtn(const CCountryBtn&) = delete;
    CCountryBtn& operator=(const CCountryBtn&) = delete;

    bool m_bFormShow = true;
};

}  // namespace Dax
