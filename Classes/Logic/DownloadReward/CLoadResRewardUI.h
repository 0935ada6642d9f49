#ifndef VALTO_LOGIC_DOWNLOADREWARD_CLOADRESREWARDUI_H
#define VALTO_LOGIC_DOWNLOADREWARD_CLOADRESREWARDUI_H

#include <map>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CProphetNotifyCheck;

namespace Dax {

class CButton;
class CItem;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

// The download-reward window: the resource stages of the reward table, one row each
// (highest stage lowest), with the buttons that leave the game to download the next
// stage and claim the server's reward for the installed one; and the small download
// notice. The UI hub owns one for its life and routes 482-484 and 138104 to it.
// Main thread only.
class CLoadResRewardUI : public CObjectBase
{
public:
    static const char* const kLayout;        // "ui/update.ui"
    static const char* const kRowLayout;     // "ui/update_list.ui"
    static const char* const kContainer;     // "ui/itemsbar.ui"
    static const char* const kNoticeLayout;  // "ui/updatehint.ui"
    static const char* const kSheet;         // "ui/update.plist"
    static const char* const kSheetTexture;  // "ui/update.pvr"
    static const char* const kReportLine;
    // A row shows three reward icons; the claimed marks take tags 0 to rows - 1 and the
    // icons tags from 100, so at most 100 rows are shown.
    enum { kIconsPerRow = 3, kMaxRows = 100, kIconTagBase = 100, kRowHeight = 75, kContainerWidth = 920 };

    CLoadResRewardUI();
    ~CLoadResRewardUI() override;

    // 483, 484 and 138104; 1 for every id.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void OpenUI();
    void CloseUI();

    void CallBackNotifyCheck(CProphetNotifyCheck& event);
    void OnIconClick(CWidget* widget);

    // Buttons of the window and of the notice.
    void _OnDownloadBtnClick(CWidget* widget);
    void _OnRewardBtnClick(CWidget* widget);
    void _OnCloseBtnClick(CWidget* widget);
    void _OnNoticeLoadBtnClick(CWidget* widget);
    void _OnNoticeIgnoreBtnClick(CWidget* widget);
    bool _OpenDownloadNoticeUI();
    void _CloseDownloadNoticeUI();

    CWidgetForm* GetForm() const { return m_pMainForm; }
    CWidgetForm* GetNoticeForm() const { return m_pNoticeForm; }
    int GetSelectedRow() const { return m_nSelected; }
    // The reward behind an icon tag, or null.
    CItem* ItemOfIcon(int tag) const;
    const std::map<int, CItem*>& GetIconItems() const { return m_icons; }

private:
    CLoadResRewardUI(const CLoadResRewardUI&) = delete;
    CLoadResRewardUI& operator=(const CLoadResRewardUI&) = delete;

    bool _Init();
    void _AddEachItem();
    void _RefreshRewardImg();
    void _DeadWithMaxIndexMsg(const void* payload, unsigned int length);
    CWidgetForm* _Container() const;
    static void _Report();

    CWidgetForm* m_pMainForm;
    CStaticText* m_pVersionText;
    CScrollWidget* m_pScroll;
    CStaticImage* m_pLastStateImage;
    CWidgetForm* m_pNoticeForm;
    int m_nSelected;
    std::map<int, CItem*> m_icons;  // items owned by the table
    CWindowHolder m_main;           // keeps m_pMainForm
    CWindowHolder m_notice;         // keeps m_pNoticeForm
    CListenerSet m_listeners;
};

} // namespace Dax

#endif
