#pragma once
// The attribute-item panel. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CRoleAttrItemUI : public CObjectBase
{
public:
    CRoleAttrItemUI();
    ~CRoleAttrItemUI() override;

    bool Init();

private:
    CRoleAttrItemUI(const CRoleAttrItemUI&) = delete;
    CRoleAttrItemUI& operator=(const CRoleAttrItemUI&) = delete;
};

} // namespace Dax
