#pragma once
// The login-gift button of the HUD: stands while the server's activity 7601368 exists
// and its gift is not claimed (325 makes it outside zones, 324 deletes it), with a ring;
// a tap opens the gift window (322). It follows the HUD's collapse (293 / 294) at once.

#include "SDK/core/CObjectBase.h"

namespace engine {
class Node;
}

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

class CLoginGiftBtn : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/main_dailygift.ui"
    static const char* const kButton;  // "mainUI_btn_dailygift_d1"

    CLoginGiftBtn();
    ~CLoginGiftBtn() override;

    bool CreateUI();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);
    void ShowUI();
    void HideUI();
    void OnLoginGiftBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pForm; }
    engine::Node* GetRing() const { return m_pRing; }
    float GetBaseX() const { return m_fBaseX; }
    float GetBaseY() const { return m_fBaseY; }

private:
    CLoginGiftBtn(const CLoginGiftBtn&) = delete;
    CLoginGiftBtn& operator=(const CLoginGiftBtn&) = delete;

    bool CreateCycSprite();
    void _DropForm();

    CWidgetForm* m_pForm;
    CButton* m_pButton;
    engine::Node* m_pRing;  // owned by the form
    float m_fBaseX;
    float m_fBaseY;
};

}  // namespace Dax
