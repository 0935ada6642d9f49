#pragma once
// The warehouse: its model (items in their cells, opened count, next opening), its side
// of the server protocol and its window. The constructor does the set-up.

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CItem;

class CStoreUI : public CObjectBase, public CSingleton<CStoreUI>
{
public:
    CStoreUI();
    ~CStoreUI() override;

    // Builds the window from the open message.
    void CreateUI(const void* payload, unsigned int length);
    void CloseUI();
    // 112100-112106 from the server, local 10066-10068.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    int GetOpenGridCount() const { return m_nOpenCount; }
    float GetOpenCellTime() const { return m_fOpenTime; }
    int GetStoreCanUseGrid() const { return m_nOpenCount - m_nUsedCount; }
    int GetNPCID() const { return m_nNpcId; }

    // The item bound to a cell index (0 .. opened count - 1); null for an empty cell.
    CItem* GetItemInfo(int cellIndex) const;
    // Sends 112201 with the cell number index + 1.
    void ReqMoveItemTo(unsigned long long instanceId, int cellIndex, int count);
    // Sends 112203: open every cell up to this number for gold.
    void ReqCostYuanBaoOpenGrid(int cellNumber);

private:
    CStoreUI(const CStoreUI&) = delete;
    CStoreUI& operator=(const CStoreUI&) = delete;

    float m_fOpenTime = -1.0f;
    int m_nNpcId = 0;
    int m_nOpenCount = 0;
    int m_nUsedCount = 0;
};

} // namespace Dax
