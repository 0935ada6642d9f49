#pragma once
// The low-memory notice the UI hub opens once per game world for a low-level
// hero (473 opens it, 474 closes it). What stands here so far is what the hub
// calls; the notice comes with its feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMemNoticeUI : public CObjectBase {
public:
    CMemNoticeUI();
    ~CMemNoticeUI() override;

    void OpenUI();
    void CloseUI();

private:
    CMemNoticeUI(const CMemNoticeUI&) = delete;
    CMemNoticeUI& operator=(const CMemNoticeUI&) = delete;
};

}  // namespace Dax
