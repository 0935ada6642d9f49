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

    // 491 {Int32 kind, Int32 value, ...}: what the confirmation is for; a payload shorter
    // than the two is dropped.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // The player confirmed. Kind 7 (the luck draw): posts 500, then 492 to close.
    void OnBtnConfirmClicked();
    int GetKind() const { return m_nKind; }
    int GetValue() const { return m_nValue; }

private:
    CConsumeConfirm(const CConsumeConfirm&) = delete;
    CConsumeConfirm& operator=(const CConsumeConfirm&) = delete;

    int m_nKind = 0;
    int m_nValue = 0;
};

} // namespace Dax
