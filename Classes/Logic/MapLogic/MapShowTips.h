#pragma once
// The two small tooltips of the map panels: the map tooltip (a fixed box with one
// red wrapped text, at the caller's point) and the monster tooltip (name and level,
// drops and, for a boss, its refresh times), which hangs inside the open "map1"
// window. The tip manager holds one instance for each and closes them with every tip.

#include <string>
#include <vector>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"

namespace engine {
class NinePatch;
}

namespace Dax {

class CStaticText;
class CWidget;
class CWidgetForm;

class CMapShowTips : public CObjectBase {
public:
    static const char* const kLogFile;  // "CMapShowTips.log"

    CMapShowTips();
    ~CMapShowTips() override;

    void ShowUI(const std::string& text);
    void SetFormPosition(int x, int y);
    void UpdateUI(const std::string& text);
    void CloseUI();
    void ShowMonsterTipsUI(int monsterId, const engine::Color3B& nameColour);
    void SetMonsterTipsUIPosition(int x, int y);
    void UpdateMonsterTipsUI(int monsterId, const engine::Color3B& nameColour);
    void CloseMonsterTipsUI();
    bool MapTipsIsContainsPoint(const engine::Vec2& point);
    bool MonsterTipsIsContainsPoint(const engine::Vec2& point);

    bool _CreateTips(std::string text);
    void _OnTipsFormClicked(CWidget* widget);
    void _OnMonsterTipsFormClicked(CWidget* widget);

    // Text rules, static so they can be checked alone.
    static std::string _DealStr(const std::string& goods);
    static std::string _GetFormatTime(const std::string& refresh);
    static std::string _DealTime(const std::string& record);
    static std::string _GetWeekString(const std::string& week);
    static std::string _GetRefreshTimeFormat(const std::string& time);

    CWidgetForm* GetMapTipsForm() const { return m_pMapForm; }
    CWidgetForm* GetMonsterTipsForm() const { return m_pMonsterForm; }
    engine::NinePatch* GetMapTipsBack() const { return m_pMapBack; }
    engine::NinePatch* GetMonsterTipsBack() const { return m_pMonsterBack; }
    CStaticText* GetMapTipsText() const { return m_pMapText; }
    const std::vector<CStaticText*>& GetMonsterLines() const { return m_vecLines; }

private:
    CMapShowTips(const CMapShowTips&) = delete;
    CMapShowTips& operator=(const CMapShowTips&) = delete;

    struct SLine {
        std::string text;
        engine::Color3B colour;
    };
    // Lines 1 to 3 (and 4, 5 with refresh times); false when the drop data or the
    // template is missing (logged).
    bool _BuildLines(int monsterId, const engine::Color3B& nameColour, bool update, std::vector<SLine>& lines);
    engine::NinePatch* _MakeBack(const engine::Size& size);
    void _PlaceLines(float formWidth, float width);
    static void _Place(CWidgetForm* form, int x, int y);

    CWidgetForm* m_pMapForm;
    CWidgetForm* m_pMonsterForm;
    engine::NinePatch* m_pMapBack;
    engine::NinePatch* m_pMonsterBack;
    CStaticText* m_pMapText;
    std::vector<CStaticText*> m_vecLines;
};

}  // namespace Dax
