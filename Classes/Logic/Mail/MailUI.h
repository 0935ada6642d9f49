#pragma once
// The mail window ("ui/bagmail.ui": the list of mails, the texts of the shown mail and
// its attachments as item icons) and the HUD mail button with the number of mails.

#include <map>
#include <vector>

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"

namespace engine {
class SpriteBatch;
}

namespace Dax {

class CButton;
class CItem;
class CItemIconBox;
class CScrollWidget;
class CStaticText;
class CWidget;
class CWidgetForm;
struct MailDetailInfo;

class CMailUI : public CObjectBase
{
public:
    // Builds the window at once.
    CMailUI();
    ~CMailUI() override;

    void Init();
    // The mail list, the first id at the bottom; nothing for no ids.
    void UpdateItem(std::vector<unsigned long long>* ids);
    // One mail: its texts and attachments; nothing for null.
    void UpdateItem(MailDetailInfo* mail);
    void SetLanguageWord();

    void OnCloseBtnClicked(CWidget* widget);
    void OnRecieveBtnClicked(CWidget* widget);
    void OnMailBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pForm; }
    CWidgetForm* GetListForm() const { return m_pListForm; }
    CWidgetForm* GetGrid() const { return m_pGrid; }
    unsigned long long GetCurMailId() const { return m_llCurMailId; }
    const std::map<unsigned long long, CButton*>& GetMailButtons() const { return m_mapButtons; }
    const std::map<CItem*, CItemIconBox*>& GetItemBoxes() const { return m_mapBoxes; }

private:
    CMailUI(const CMailUI&) = delete;
    CMailUI& operator=(const CMailUI&) = delete;

    bool _BuildGrid();
    void _ClearBoxes();

    CWidgetForm* m_pForm = nullptr;      // retained
    CWidgetForm* m_pListForm = nullptr;  // retained
    CWidgetForm* m_pGrid = nullptr;      // retained
    CButton* m_pClose = nullptr;
    CButton* m_pCollect = nullptr;
    CStaticText* m_pTexts[3] = {};       // "static_txt2", "static_txt6", "static_txt1"
    CScrollWidget* m_pListArea = nullptr;
    CScrollWidget* m_pItemArea = nullptr;
    engine::SpriteBatch* m_pBatches[3] = {};
    float m_fEntryW = 0.f, m_fEntryH = 0.f;
    std::map<unsigned long long, CButton*> m_mapButtons;
    std::map<CItem*, CItemIconBox*> m_mapBoxes;
    unsigned long long m_llCurMailId = 0;
};

class CMainMailBtn : public CObjectBase
{
public:
    CMainMailBtn();
    ~CMainMailBtn() override;

    // False without the layout.
    bool Init();
    void UpdateMailNum(short count);
    void OnMailBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pForm; }
    CWidget* GetButton() const { return m_pButton; }
    CStaticText* GetText() const { return m_pText; }

private:
    CMainMailBtn(const CMainMailBtn&) = delete;
    CMainMailBtn& operator=(const CMainMailBtn&) = delete;

    CWidgetForm* m_pForm = nullptr;  // retained
    CWidget* m_pButton = nullptr;
    CStaticText* m_pText = nullptr;
};

} // namespace Dax
