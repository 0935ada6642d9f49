#pragma once
// The invitations other players sent the hero to support them in a sand-field battle
// (175104), newest first, withdrawn by 175107. Its window lists one row per invitation,
// frames the selected one, shows what a supporter gets for that battle and agrees to it
// (175205 with answer 1). The controller makes it on the first invitation and deletes it
// on 10113.

#include <list>
#include <string>

#include "Logic/zone/ShaChangBaiZhan/ScbzMessages.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
}

namespace Dax {

class CDataParse;
class CWidget;

struct SInviterItemInfo {
    CWidgetForm* pRow = nullptr;  // the row container owns it
    MsgResScbzInvite invite;
};

class CScbzInviterList : public CObjectBase
{
public:
    static const char* const kLayout;     // "ui/country_shachang_zhiyuan.ui"
    static const char* const kRowLayout;  // "ui/country_shachang_zhiyuan_btn.ui"

    CScbzInviterList();
    ~CScbzInviterList() override;

    bool CreateUI(const int& helpsLeft);
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void AddInviter(CDataParse& in);
    void DelInviter(CDataParse& in);
    bool CreateInviterList();
    bool CreateInviterItem(SInviterItemInfo& entry);
    void CreateSelectSprite();
    void OnInviterItemClicked(CWidget* widget);
    void SetRewardInfo(const int& zoneId);
    void OnCloseBtnClicked(CWidget* widget);
    void OnAgreeBtnClicked(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    const std::list<SInviterItemInfo>& GetInviters() const { return m_inviters; }
    unsigned long long GetSelectRoleID() const { return m_llSelectRole; }
    int GetSelectZoneID() const { return m_nSelectZone; }
    engine::Sprite* GetSelectSprite() const { return m_pSelect; }

private:
    CScbzInviterList(const CScbzInviterList&) = delete;
    CScbzInviterList& operator=(const CScbzInviterList&) = delete;

    CWindowHolder m_window;
    CWidgetForm* m_pContainer = nullptr;
    engine::Sprite* m_pSelect = nullptr;
    unsigned long long m_llSelectRole = ~0ULL;
    int m_nSelectZone = -1;
    std::list<SInviterItemInfo> m_inviters;
};

} // namespace Dax
