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

// The server's progress of one collection. The totals are sums of counts from outside:
// kept in 64 bits.
struct SSeverCollectType {
    int nId = 0;
    long long llSubmitted = 0;
    long long llRequired = 0;
    int nComplete = 0;  // fragments whose submitted count equals their required count
    std::map<int, SItemNumType> items;
};

// One fragment of a collection.
struct SFragInfoType {
    int nItemId = 0;
    int nValue = 0;
    std::string strText;
};

// One bonus record of "Config/database/CollectBuff.xml".
struct SBuffInfoType {
    int nId = 0;
    int nAttack = 0;
    int nDefence = 0;
    int nCrit = 0;
    int nDoge = 0;
    int nHp = 0;
    int nMp = 0;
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

    static constexpr int kFirstFragment = 18000;
    static constexpr int kLastFragment = 18127;

    // Local 111 (32-bit item, -1 the album alone; 8-bit count: a fragment's hand-in),
    // 112 (close), server 153101 (the progress). The album window itself is noted in the
    // panel journal until it is built.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // 153201: hand in the fragments of a page (0-7).
    void MsgReqSubmitFragByType(int page);
    // 153202: hand in a count of one fragment item.
    void MsgReqSubmitFrag(int itemId, int count);
    // The progress of a collection, or null.
    const SSeverCollectType* GetSCollectData(int id) const;
    // 153101: the progress of the collections it names replaces theirs; a short or
    // garbled message is logged and dropped.
    int ParseResCollectInfo(CDataParse& in);
    // The progress of a collection item, from the first collection (by id) holding it;
    // all zeros when none does.
    SItemNumType GetSItemtData(int itemId) const;
    // Reads "res/d_collect.res" (the constructor does); false when it is missing.
    bool InitTCollectData();
    // Reads "Config/database/CollectBuff.xml" (the constructor does): false when it cannot
    // be read or a bonus lacks a value, which stops the loading there.
    bool InitTBuffInfo();
    // The bonus record of an id, or null.
    const SBuffInfoType* GetBuffInfo(int id) const;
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

    void OpenMainUI(int page);

    // Collection id -> its progress.
    std::map<int, SSeverCollectType> m_mapProgress;
    TableMap<int, SLocalCollectType> m_mapCollect;
    std::map<int, SBuffInfoType> m_mapBuff;
};

} // namespace Dax

#endif
