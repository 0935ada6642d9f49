#pragma once
// Uses items from the bag. Only the sex-change card's mark stands here so far:
// set while a card is in use, cleared when the server's sex change arrives.

#include "SDK/core/Singleton.h"

namespace Dax {

class CItemUse : public CSingleton<CItemUse> {
public:
    CItemUse();
    virtual ~CItemUse();

    bool IsUseBianXinKa() const { return m_bUseBianXinKa; }
    void SetUseBianXinKa(bool use) { m_bUseBianXinKa = use; }

private:
    CItemUse(const CItemUse&) = delete;
    CItemUse& operator=(const CItemUse&) = delete;

    bool m_bUseBianXinKa = false;
};

}  // namespace Dax
