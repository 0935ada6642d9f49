#pragma once

#include <string>
#include <vector>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Touch;
}

namespace Dax {

class CItem;
class CItemIconBox;
class CWidget;

// The tip of an item that is not equipment. Fragments, star-array stones and cloak
// stones get windows of their own; every other item the general window. The tip keeps
// what it shows (instance id, template, name, origin, cell), never the item itself:
// the item may be a caller's temporary or leave the bag while the tip is open. Its icon
// box holds a copy of any item that is not the bag's.
class CItemTips : public CObjectBase {
public:
    CItemTips();
    ~CItemTips() override;

    // point: the last touch point in layout units. cell: the bag cell for origin 1.
    bool ShowTips(CItem* item, int from, const engine::Vec2& point, int value);
    void CloseTips();
    // Closes when the touch falls outside the open window.
    void CloseTips(engine::Touch* touch);
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    // The icon box of the open window, or null.
    CItemIconBox* GetIconBox() const { return IsOpen() ? m_pIconBox : nullptr; }

    // What the last show stored; kept after a close.
    unsigned long long GetInstanceId() const { return m_llInstanceId; }
    int GetTemplateId() const { return m_nTemplateId; }
    const std::string& GetItemName() const { return m_strName; }
    int GetFrom() const { return m_nFrom; }
    int GetCell() const { return m_nCell; }
    const std::vector<int>& GetLevelValues() const { return m_levelValues; }

    // The frame of a quality colour (0 to 5); empty outside that range.
    static std::string QualityFrame(int quality);
    // The number appended to the description of templates 16017, 16018 and 16023 at a
    // hero level, with the level value list; false for every other template. 64 bits:
    // 1.2 times a list value near the end of the int range lies beyond it.
    static bool DescribeNumber(int templateId, int heroLevel, const std::vector<int>& levelValues,
                               long long& number);

private:
    CItemTips(const CItemTips&) = delete;
    CItemTips& operator=(const CItemTips&) = delete;

    bool _InitForm(const char* file, CItem* item, int from);
    bool _InitFragForm(CItem* item);
    bool InitStarStoneForm(CItem* item, int from);
    bool InitCloakStoneForm(CItem* item, int from);
    bool _InitStoneForm(CItem* item, int from, bool star);
    void _AddIconBox(CWidget* place, CItem* item);
    void _Release();

    void _OnUseItemCallBack(CWidget* widget);
    void _OnDropItemCallBack(CWidget* widget);
    void _OnShowItemCallBack(CWidget* widget);
    void _OnBtnBuyClicked(CWidget* widget);
    void _OnCloseCallBack(CWidget* widget);
    void OnUseBtnClicked(CWidget* widget);
    void OnCloakStoneUseBtn(CWidget* widget);

    unsigned long long m_llInstanceId = 0;
    int m_nTemplateId = 0;
    std::string m_strName;
    int m_nFrom = 0;
    int m_nCell = 0;
    std::vector<int> m_levelValues;
    CWindowHolder m_window;
    CItemIconBox* m_pIconBox = nullptr;  // a child of the window
};

}  // namespace Dax
