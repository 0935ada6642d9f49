#pragma once
// Uses one bag item: by the open-UI id of its template it opens the feature the item
// belongs to, calls that feature, or asks the server to use it (through the bag). The
// dispatcher does not judge usability (level, expiry): the server answers the request.
// It also keeps the mark that a sex-change card is in use: set when one is used,
// cleared when the server's sex change arrives.

#include "Engine/Types.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CItem;

class CItemUse : public CSingleton<CItemUse> {
public:
    CItemUse();
    virtual ~CItemUse();

    // point: the screen position of the tapped icon, or null (a tip's button).
    void OnUseItem(CItem* item, const engine::Vec2* point);

    bool IsUseBianXinKa() const { return m_bUseBianXinKa; }
    void SetUseBianXinKa(bool use) { m_bUseBianXinKa = use; }

private:
    CItemUse(const CItemUse&) = delete;
    CItemUse& operator=(const CItemUse&) = delete;

    void _DefaultUse(CItem* item, const engine::Vec2* point);

    bool m_bUseBianXinKa = false;
};

}  // namespace Dax
