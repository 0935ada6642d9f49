#pragma once
// The guild window's development tab: contribution, banner planting, banner level-up
// with the rename costs and the banner tips, diplomacy, the notice and name editors,
// the guild search form and the disband question. The guild window makes one object
// and keeps it; the tab's windows are built on OpenUI and dropped on closeUI, while the
// diplomacy request lists, the last sent notice and the last page live on.

#include <map>
#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "Logic/Guild/GuildRecords.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class NinePatch;
}

namespace Dax {

class CButton;
class CEditbox;
class CMonster;
class CWidget;
class CWidgetForm;

// One diplomacy request the tab keeps: kind 3 alliance, 4 enemy.
struct WaijiaoData {
    unsigned char kind = 0;
    unsigned long long guildId = 0;
    unsigned char valid = 0;
    bool pending = false;
};

class CGuildGrow : public CObjectBase {
public:
    // The guild window's copy of the server's guild list.
    typedef std::map<unsigned long long, UIGuildInfo> GuildMap;

    static const char* const kLayout;          // "ui/faction_fazhan.ui"
    static const char* const kNoticeLayout;    // "ui/faction_fazhan_gonggao.ui"
    static const char* const kChoiceLayout;    // "ui/faction_fazhan_shangjiao.ui"
    static const char* const kTipsLayout;      // "ui/faction_qi_tips.ui"
    static const char* const kContainerLayout; // "ui/hintmap_huadong.ui"
    static const char* const kFlagRowLayout;   // "ui/faction_fazhan_bangqiancha_btn.ui"
    static const char* const kRelationRowLayout; // "ui/faction_fazhan_waijiao_btn.ui"
    static const char* const kRequestLayout;   // "ui/faction_waijiao.ui"
    static const char* const kFindLayout;      // "ui/faction_chazhao.ui"
    static const char* const kFindRowLayout;   // "ui/faction_chazhao_btn.ui"

    CGuildGrow();
    ~CGuildGrow() override;

    // ---- called by the guild window ----
    void OpenUI(CWidgetForm* page);
    void closeUI();
    // 10020 {kind, view, spare}: only kind 3 redraws.
    void FlushUI(const void* payload, unsigned int length);
    void SetMemberInfo(const GuildMemberInfo* hero) { m_pMemberRecord = hero; }
    void Update(float dt);
    void GongSuccessUI();
    void GuildUpEvent();
    void JiesangBang();
    void GuildNameChange();

    void CloseDataUI();
    void UpdataGuanXIUI();
    void OnClickMainTab(CWidget* box);
    void UpdateFlagUI() {}
    void onClickIcon(CWidget*) {}

    // ---- contribution ----
    void showBangGong();
    long long getNumByType(int kind) const;
    void OnClickOpenChioce(CWidget* button);
    void UpdateGongIcon();
    void OnClickAddGongType(CWidget* icon);
    void closeGongTypeFrom();
    void OnClickAddInGong(CWidget* button);
    void OnClickReduceInGong(CWidget* button);
    void OnClickSubmitGong(CWidget* button);

    // ---- banner level-up and tips ----
    void showBangUp();
    unsigned long long getLinePaiNum(int kind) const;
    void OnClickGuildUP(CWidget* button);
    CMonster* GetFlagShuXing();

    // ---- banner planting and disband ----
    void showBangAnCha();
    float ShowAFlagData(const GuildFlagInfo* banner, float& y);
    void OnClickAnChaGuildFlag(CWidget* button);
    void showBangJieShang(CWidget* button);

    // ---- notice and rename ----
    std::string GetCurrentBangName();
    void OnClickCreateEditbox(const std::string& text);
    void OnDetachEditbox(CWidget* box);
    void OnClickModifyNotice(CWidget* button);
    void OnDetachEditboxGname(CWidget* box);
    void OnClickModifyGuildName(CWidget* button);

    // ---- diplomacy ----
    void showWaiJiao();
    float ShowALineData(const UIGuildInfo* guild, int lineType, float& y);
    void onClickGuildListLineTypeA(CWidget* line);
    void onClickGuildListLineTypeB(CWidget* line);
    void OnClickJieChuWaiJiao(CWidget* button);
    void OnClickAddWaiJiao(CWidget* button);
    void OnClickAddTongMeng(CWidget* button);
    void OnClickAddToArmy(CWidget* button);
    // 121118 {result, kind, guild id} and 121119 {byte, byte, guild id}; a short payload
    // is logged and dropped.
    void DealWaiJiaoAdd(const void* payload, unsigned int length);
    void DealWaiJiaoDel(const void* payload, unsigned int length);
    WaijiaoData* GetAddWaiJiao(unsigned long long id) const;
    WaijiaoData* GetDelWaiJiao(unsigned long long id) const;
    int GetAddWaiJiaoNum() const;
    void SendAddWaiJiaBack();
    void OnClickTongYiWaiJiao(CWidget* button);
    void OnClickJuJueWaiJiao(CWidget* button);
    void clearWaijiaoTiXinForm();
    void CloseWaiJiaBack() { clearWaijiaoTiXinForm(); }

    // ---- guild search ----
    void SetDataList(const GuildMap* guilds);
    const UIGuildInfo* GetGuildInfo(unsigned long long id) const;
    void OpenFindBangUI();
    void FlushBangList() { UpdateBangList(); }
    void UpdateBangList();
    void CloseWaJiaoAddForm();
    void clearWaiJiaoFrom();
    void OnClickFindUser(CWidget* button);
    void OnClickPaiXuBang(CWidget* button);
    void WaijiaoAddFront(CWidget* button);
    void WaijiaoAddNext(CWidget* button);
    void OnCloseFindUI(CWidget* button);
    void OnClickFindEdit(const std::string& text);
    void OnClickFindBang(CWidget* box);
    void OnClickBangMess(CWidget* line);

    // ---- what the tests read ----
    CWidgetForm* GetMainForm() const { return m_main.GetWindow(); }
    CWidgetForm* GetParentForm() const { return m_pParentForm; }
    CWidgetForm* GetNoticeForm() const { return m_notice.GetWindow(); }
    CWidgetForm* GetChoiceForm() const { return m_choice.GetWindow(); }
    CWidgetForm* GetTipsForm() const { return m_tips.GetWindow(); }
    CWidgetForm* GetListContainer() const { return m_list.GetWindow(); }
    CWidgetForm* GetFindForm() const { return m_find.GetWindow(); }
    CWidgetForm* GetFindContainer() const { return m_findList.GetWindow(); }
    CWidgetForm* GetRequestPanel() const { return m_request.GetWindow(); }
    const std::vector<engine::RefPtr<CWidgetForm> >& GetRowForms() const { return m_rows; }
    const std::vector<engine::RefPtr<CWidgetForm> >& GetFindLines() const { return m_findLines; }
    engine::NinePatch* GetRelationHighlight() const { return m_relationHighlight.get(); }
    engine::NinePatch* GetFindHighlight() const { return m_findHighlight.get(); }
    int GetGongType() const { return m_nGongType; }
    const std::string& GetCurPageName() const { return m_strCurPageName; }
    const std::string& GetLastNotice() const { return m_strLastNotice; }
    unsigned long long GetSelRelationId() const { return m_llSelRelationId; }
    int GetSelRelationKind() const { return m_nSelRelationKind; }
    unsigned long long GetFindSelId() const { return m_llFindSelId; }
    int GetFindSortKey() const { return m_nFindSortKey; }
    int GetFindPage() const { return m_nFindPage; }
    int GetFindPageCount() const { return m_nFindPageCount; }
    unsigned long long GetRequestGuildId() const { return m_llRequestGuildId; }
    // The scroll step the last planting-page build gave its list.
    float GetFlagListStep() const { return m_fFlagStep; }
    // The hold-to-repeat interval and countdown shared by every tab object.
    static float RepeatInterval();
    static float RepeatCountdown();

private:
    CGuildGrow(const CGuildGrow&) = delete;
    CGuildGrow& operator=(const CGuildGrow&) = delete;

    const UIGuildInfo* _Guild();
    // The page builders need the window, the guild record and the hero's member record.
    bool _CanBuild();
    // The notice editor: "static_txt1" of the notice form, else "edit_box" of the window.
    CEditbox* _NoticeEditor() const;
    void _Cost(const std::vector<int>& costs, int fundsLine, int firstMaterialLine, bool& missing);
    void _BuildTips(int level);
    void _WireMain();
    // A diplomacy request for the guild chosen in the search form: kind 3 or 4.
    void _SendRequest(int kind);
    void _SelectLine(CWidget* line, int kind);
    void _ClearRequests();
    static void _Highlight(CWidget* line, engine::RefPtr<engine::NinePatch>& slot, int z);
    void _Step(bool add, CWidget* button);

    CWindowHolder m_main;
    CWidgetForm* m_pParentForm = nullptr;
    std::vector<engine::RefPtr<CWidgetForm> > m_rows;
    CWindowHolder m_list;
    int m_nSortKey = 1;
    const UIGuildInfo* m_pGuildRecord = nullptr;
    std::string m_strLastNotice;
    const GuildMemberInfo* m_pMemberRecord = nullptr;
    int m_nGongType = 5;
    CWindowHolder m_choice;
    const GuildMap* m_pGuildMap = nullptr;
    unsigned long long m_llSelRelationId = 0;
    int m_nSelRelationKind = 0;
    engine::RefPtr<engine::NinePatch> m_relationHighlight;
    std::string m_strCurPageName;
    CMonster* m_pFlagMonster = nullptr;
    CWindowHolder m_notice;
    CWindowHolder m_find;
    CWindowHolder m_findList;
    engine::RefPtr<engine::NinePatch> m_findHighlight;
    unsigned long long m_llFindSelId = 0;
    std::vector<engine::RefPtr<CWidgetForm> > m_findLines;
    int m_nFindSortKey = 0;
    std::map<unsigned long long, WaijiaoData*> m_requests;
    std::map<unsigned long long, WaijiaoData*> m_declarations;
    CWindowHolder m_request;
    unsigned long long m_llRequestGuildId = 0;
    int m_nFindPage = 0;
    int m_nFindPageCount = 1;
    CWindowHolder m_tips;
    CButton* m_pAddButton = nullptr;
    CButton* m_pReduceButton = nullptr;
    float m_fFlagStep = 0.f;
};

}  // namespace Dax
