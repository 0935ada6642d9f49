#ifndef VALTO_LOGIC_EQUIPLOGIC_COLLECTLOGIC_H
#define VALTO_LOGIC_EQUIPLOGIC_COLLECTLOGIC_H

#include <map>
#include <string>

#include "Config/TableFile.h"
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

// One fragment of a collection.
struct SFragInfoType {
    int nItemId = 0;
    int nValue = 0;
    std::string strText;
};

// One row of "res/d_collect.res": a collection with its fragments by item template.
struct SLocalCollectType {
    int nId = 0;
    int nPageType = 0;  // 1 to 8
    std::string strName;
    std::map<int, SFragInfoType> fragments;
    int nBuffId = 0;
    std::string strTail;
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
    // Reads "res/d_collect.res" (the constructor does); false when it is missing.
    bool InitTCollectData();
    // The collection of an id, or null.
    const SLocalCollectType* GetTCollectData(int id) const;
    // The fragment of an item template from the first collection (by id) listing it,
    // with page set to that collection's page type - 1; a default record and page
    // untouched when none lists it.
    SFragInfoType GetFragData(int itemId, int& page) const;
    void Update(float dt);
    void CloseMainUI();

private:
    CCollectLogic(const CCollectLogic&) = delete;
    CCollectLogic& operator=(const CCollectLogic&) = delete;

    // Collection id -> its items' progress by item template.
    std::map<int, std::map<int, SItemNumType>> m_mapProgress;
    TableMap<int, SLocalCollectType> m_mapCollect;
};

} // namespace Dax

#endif
