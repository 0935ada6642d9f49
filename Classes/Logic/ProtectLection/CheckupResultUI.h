#pragma once
// The amulet appraisal result. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CCheckupResultUI : public CObjectBase
{
public:
    CCheckupResultUI();
    ~CCheckupResultUI() override;

    void OpenUI(CDataParse& parser);
    // Refreshes an open result.
    void ChangeShow(CDataParse& parser);
    void CloseUI();
    void update(float dt);

private:
    CCheckupResultUI(const CCheckupResultUI&) = delete;
    CCheckupResultUI& operator=(const CCheckupResultUI&) = delete;
};

} // namespace Dax
