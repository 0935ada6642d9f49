#pragma once
// The drill-ground ranking HUD: the time left, the score and best combo, and the first
// five rows of the ranking. Made by the UI hub on 463 and deleted on 464; it changes only
// on "JCDataUpdate" and by its own countdown.

#include <string>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CJCDataUpdate;

namespace Dax {

class CStaticText;

class CJiaoChangRankUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/jiaochang.ui"
    static const int kRows = 5;

    CJiaoChangRankUI();
    ~CJiaoChangRankUI() override;

    // False when the set-up fails.
    bool CreateUI();
    bool InitContentTxt();
    void Update(float dt);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    float GetRemainTime() const { return m_fRemainTime; }

    // The text of a ranking row: cut behind its "]" part when long, never inside a character.
    static std::string RowText(int row, const std::string& name);
    // "hh:mm:ss" of whole seconds; empty below 0.
    static std::string _GetTimeString(int seconds, std::string& out);
    static std::string _GetZeroFormat(int value, std::string& out);

private:
    CJiaoChangRankUI(const CJiaoChangRankUI&) = delete;
    CJiaoChangRankUI& operator=(const CJiaoChangRankUI&) = delete;

    bool _Init();
    void _Clear();
    void _OnJiaoChangeDataChange(CJCDataUpdate& event);
    void _RefreshJiFen();
    void _RefreshRankList();

    CWindowHolder m_window;
    CListenerSet m_listeners;
    CStaticText* m_pTime = nullptr;
    CStaticText* m_pNames[kRows] = {};
    CStaticText* m_pScores[kRows] = {};
    CStaticText* m_pScore = nullptr;
    CStaticText* m_pCombo = nullptr;
    float m_fRemainTime = -1.f;
};

} // namespace Dax
