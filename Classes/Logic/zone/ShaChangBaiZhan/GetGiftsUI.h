#pragma once
// The sand-field reward window: one item icon per reward of a won battle (175111) and a
// confirm button that collects them (175202 with the message's value) and asks the
// controller to delete the window (10116).

#include <list>
#include <string>
#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CItemIconBox;
class CWidget;
struct SScbzRewardInfo;

class CGetGiftsUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/country_shachang_jiangpin.ui"

    CGetGiftsUI();
    ~CGetGiftsUI() override;

    // True when the window was built now.
    bool OpenUI();
    void MessageProc(unsigned int id, const void* data, unsigned int length);
    bool CloseUI();
    void ClearListReward();

    void _OnConfirmBtnClick(CWidget* widget);
    void _OnItemBtnClick(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CWidgetForm* GetContainer() const { return m_pGiftsContainer; }
    const std::list<CItemIconBox*>& GetIcons() const { return m_icons; }
    int GetValue() const { return m_nValue; }

    // "id,count;id,count": pieces with fewer than two numbers are skipped.
    static void ParseRewards(const std::string& text, std::vector<SScbzRewardInfo>& out);

private:
    CGetGiftsUI(const CGetGiftsUI&) = delete;
    CGetGiftsUI& operator=(const CGetGiftsUI&) = delete;

    bool _InitUI();
    void _Fill(const std::string& rewards);

    CWindowHolder m_window;
    CButton* m_pConfirm = nullptr;
    CWidgetForm* m_pGiftsContainer = nullptr;
    float m_fWidth = 0.f;
    float m_fHeight = 0.f;
    std::list<CItemIconBox*> m_icons;
    int m_nValue = 0;
};

} // namespace Dax
