#pragma once
// The amulet skill-book appraisal panel. What stands here so far: the calls the UI hub
// makes, each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CCheckupUI : public CObjectBase
{
public:
    CCheckupUI();
    ~CCheckupUI() override;

    void OpenUI(CDataParse& parser);
    void CloseUI();

private:
    CCheckupUI(const CCheckupUI&) = delete;
    CCheckupUI& operator=(const CCheckupUI&) = delete;
};

} // namespace Dax
