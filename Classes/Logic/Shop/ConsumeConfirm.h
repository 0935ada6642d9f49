#pragma once
// The gold-spend confirmation. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CConsumeConfirm : public CObjectBase
{
public:
    CConsumeConfirm();
    ~CConsumeConfirm() override;

    // 491 {Int32 kind, Int32 value, kind data}: what the confirmation is for. Kinds 6 (a
    // military-rank task) and 3 (a dungeon activity) carry {Int32 request id, Int32
    // request value, Bool paid with reputation}; kind 13 {Int32 request id, Bool paid with
    // reputation}. A payload shorter than its kind's fields is dropped whole.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // The player confirmed. Kind 7 (the luck draw): posts 500, then 492 to close. Kinds 6
    // 3 and 13: the chosen currency must still cover the cost; short of gold posts 320 with
    // the shortfall, short of reputation sends nothing; otherwise kind 3 first asks
    // 128213, then the request {id, value} goes out ({id} alone for kind 13). Then 492 closes.
    void OnBtnConfirmClicked();
    int GetKind() const { return m_nKind; }
    int GetValue() const { return m_nValue; }
    int GetRequestId() const { return m_nRequestId; }
    int GetRequestValue() const { return m_nRequestValue; }
    bool GetPaysReputation() const { return m_bReputation; }

private:
    CConsumeConfirm(const CConsumeConfirm&) = delete;
    CConsumeConfirm& operator=(const CConsumeConfirm&) = delete;

    void _Spend();

    int m_nKind = 0;
    int m_nValue = 0;
    int m_nRequestId = 0;
    int m_nRequestValue = 0;
    bool m_bReputation = false;
};

} // namespace Dax
