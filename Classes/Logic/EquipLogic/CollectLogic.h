#ifndef VALTO_LOGIC_EQUIPLOGIC_COLLECTLOGIC_H
#define VALTO_LOGIC_EQUIPLOGIC_COLLECTLOGIC_H

#include <map>

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CDataParse;

// The album's progress of one collection item.
struct SItemNumType {
    int nItemId = 0;
    unsigned int nCollected = 0;
    int nRequired = 0;
};

// Collection album; created as the last data manager, its records outlive the game world.
class CCollectLogic : public CObjectBase, public CSingleton<CCollectLogic>
{
public:
    CCollectLogic();
    ~CCollectLogic() override;

    // The album's messages (local 111 open, 112 close, server 153101), its effects and
    // its closing; each noted in the panel journal until the album is built. The
    // progress of 153101 is kept.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // 153101: the progress of the collections it names replaces theirs; a short or
    // garbled message is logged and dropped.
    int ParseResCollectInfo(CDataParse& in);
    // The progress of a collection item, from the first collection (by id) holding it;
    // all zeros when none does.
    SItemNumType GetSItemtData(int itemId) const;
    void Update(float dt);
    void CloseMainUI();

private:
    CCollectLogic(const CCollectLogic&) = delete;
    CCollectLogic& operator=(const CCollectLogic&) = delete;

    // Collection id -> its items' progress by item template.
    std::map<int, std::map<int, SItemNumType>> m_mapProgress;
};

} // namespace Dax

#endif
