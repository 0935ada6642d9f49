#pragma once
// The activity room in the game world: its layouts, sheets and sign-wage table in the
// assets, the room opened by 288, and the server's answers written as the server
// writes them. A test that needs a broken layout sets m_cutFile and m_cuts before
// EnterWorld.

#include <set>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/MainLogicUI/TopUI/ActivityRoomUI.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "WidgetTap.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "ui/ActivityRoomLayouts.h"
#include "ui/ItemTipLayouts.h"

namespace hudtest {

// One reward record on the wire: five i32, then i16 attributes of (u8, i32).
struct WireReward {
    int first = 0, itemId = 0, count = 1, fourth = 0, level = 0;
    std::vector<std::pair<int, int> > attributes;
};

inline void PushRewards(Dax::CDataBuff& out, const std::vector<WireReward>& rewards)
{
    out.PushShort(static_cast<short>(rewards.size()));
    for (const WireReward& r : rewards) {
        out.PushInt(r.first);
        out.PushInt(r.itemId);
        out.PushInt(r.count);
        out.PushInt(r.fourth);
        out.PushInt(r.level);
        out.PushShort(static_cast<short>(r.attributes.size()));
        for (const auto& a : r.attributes) {
            out.PushChar(static_cast<char>(a.first));
            out.PushInt(a.second);
        }
    }
}

// 152101.
inline std::string SignInfo(int year, int month, int today, const std::vector<int>& signedDays,
                            const std::vector<int>& received)
{
    Dax::CDataBuff b;
    b.PushInt(year);
    b.PushInt(month);
    b.PushInt(today);
    b.PushShort(static_cast<short>(signedDays.size()));
    for (int d : signedDays)
        b.PushInt(d);
    b.PushShort(static_cast<short>(received.size()));
    for (int d : received)
        b.PushInt(d);
    return Bytes(b);
}

struct WageWire {
    std::string date = "2024-03-05 10:20:30";
    int dayCount = 1, online = 0, third = 0;
    int firstFlag = 0, secondFlag = 0;
    int fourth = 0, fifth = 0;
    std::vector<int> states;
    std::vector<WireReward> received;
};

// 152102.
inline std::string WageInfo(const WageWire& w)
{
    Dax::CDataBuff b;
    b.PushString(w.date);
    b.PushInt(w.dayCount);
    b.PushInt(w.online);
    b.PushInt(w.third);
    b.PushChar(static_cast<char>(w.firstFlag));
    b.PushChar(static_cast<char>(w.secondFlag));
    b.PushInt(w.fourth);
    b.PushInt(w.fifth);
    b.PushShort(static_cast<short>(w.states.size()));
    for (int s : w.states)
        b.PushInt(s);
    PushRewards(b, w.received);
    return Bytes(b);
}

// 152103.
inline std::string DrawResult(const std::vector<int>& numbers, const std::vector<WireReward>& rewards)
{
    Dax::CDataBuff b;
    b.PushShort(static_cast<short>(numbers.size()));
    for (int n : numbers)
        b.PushInt(n);
    PushRewards(b, rewards);
    return Bytes(b);
}

inline std::string PageOf(int page)
{
    Dax::CDataBuff b;
    b.PushInt(page);
    return Bytes(b);
}

// A touch at a design point, given to the registry in view coordinates as the device does.
struct RoomTouch {
    RoomTouch(float x, float y) : touch(new engine::Touch(1))
    {
        touch->startAt(engine::Director::getInstance()->convertToUI(engine::Vec2(x, y)));
    }
    ~RoomTouch() { touch->release(); }
    engine::Touch* get() { return touch; }
    engine::Touch* touch;
};

class RoomTest : public HudTest {
protected:
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveActivityRoomAssets(m_assets, m_cutFile, m_cuts));
        // The reward icons open item tips.
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        if (m_writeTable) {
            ASSERT_TRUE(WriteSignWage());
        }
        if (!m_itemIds.empty()) {
            ASSERT_TRUE(WriteItems());
        }
        WriteMoreAssets();
    }

    // Item templates whose picture is "item_<id>.png", with those frames in the room's sheet.
    bool WriteItems()
    {
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        std::vector<std::string> frames;
        for (int id : m_itemIds) {
            if (m_equipIds.count(id))
                table.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "item" + std::to_string(id)}, {3, 1}, {4, 0},
                                                           {14, 2}, {15, 0}, {18, 100}, {46, id}, {47, "301"}}));
            else
                table.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "item" + std::to_string(id)}, {3, 2}, {6, 99},
                                                           {15, 0}, {46, id}}));
            frames.push_back(Picture(id));
        }
        return table.WriteFile(Asset("res/d_item.res")) && uiw::WriteDayCheckSheet(Asset("ui/daycheck.plist"), frames);
    }
    static std::string Picture(int id) { return "item_" + std::to_string(id) + ".png"; }
    // The picture an icon shows, "" without one.
    static std::string PictureOf(Dax::CIcon* icon)
    {
        return icon && icon->GetForeImage() ? icon->GetForeImage()->getFrameName() : std::string();
    }
    virtual void WriteMoreAssets() {}

    // Rows of 2, 5, 10, 17 and 26 days with one item each and a second row for 2 days.
    bool WriteSignWage()
    {
        fixtures::TableWriter t(fixtures::SignWageTableColumns());
        for (int days : m_tableDays) {
            const std::string first = m_firstLists.count(days) ? m_firstLists[days] : "1001,2";
            const std::string second = m_secondLists.count(days) ? m_secondLists[days] : "";
            t.AddRow(fixtures::LayoutRow(fixtures::SignWageTableColumns(), {{1, days}, {2, first}, {3, second}}));
        }
        return t.WriteFile(Asset("res/d_sign_wage.res"));
    }

    // Whether a room stands, without the report the room's own GetInstance gives for none.
    static Dax::CActivityRoomUI* Room() { return Dax::CSingleton<Dax::CActivityRoomUI>::GetInstance(); }

    // 288, then one frame: the room stands when this returns.
    void Open()
    {
        Post(288);
        Frames(2);
        ASSERT_NE(Room(), nullptr) << "the room did not build";
    }

    template <class T>
    T* In(Dax::CWidgetForm* form, const std::string& name) const
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    template <class T>
    T* Main(const std::string& name) const
    {
        return In<T>(Room() ? Room()->GetMainForm() : nullptr, name);
    }
    template <class T>
    T* Daily(const std::string& name) const
    {
        return In<T>(Room() ? Room()->GetDailyForm() : nullptr, name);
    }
    template <class T>
    T* Gift(const std::string& name) const
    {
        return In<T>(Room() ? Room()->GetGiftForm() : nullptr, name);
    }

    bool Tap(Dax::CWidget* widget) { return Windows() && TapThrough<RoomTouch>(*Windows(), widget); }

    // The visible calendar cells: name -> text.
    std::map<int, std::string> ShownCells() const
    {
        std::map<int, std::string> out;
        for (int k = 1; k <= 42; ++k) {
            Dax::CIcon* cell = Daily<Dax::CIcon>(std::to_string(k));
            if (cell && cell->isVisible())
                out[k] = cell->GetText();
        }
        return out;
    }
    // Children of a node carrying a tag.
    static int Tagged(engine::Node* node, int tag)
    {
        int n = 0;
        if (node)
            for (engine::Node* child : node->getChildren())
                n += child->getTag() == tag ? 1 : 0;
        return n;
    }

    // The item tip as the last reward icon left it: (template, origin), or (0, 0) when closed.
    static std::pair<int, int> ItemTip()
    {
        Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
        if (!tips || !tips->GetItemTips().IsOpen())
            return {0, 0};
        return {tips->GetItemTips().GetTemplateId(), tips->GetItemTips().GetFrom()};
    }

    std::string m_cutFile;
    uiw::RoomLayoutCuts m_cuts;
    bool m_writeTable = true;
    std::vector<int> m_tableDays{2, 5, 10, 17, 26};
    std::map<int, std::string> m_firstLists;
    std::vector<int> m_itemIds;  // item templates to write (none: no d_item.res)
    std::set<int> m_equipIds;    // those of them written as equipment (item type 1)
    std::map<int, std::string> m_secondLists;
};

} // namespace hudtest
