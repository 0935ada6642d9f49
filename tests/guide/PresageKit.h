#pragma once
// What the to-do tests share on top of the HUD fixture: the templates of "Presage.xml"
// (one per sub type unless a test writes its own rows), the panel's and the button's
// layouts with their sheet and effect folders, the hub's panel and button, and the
// ways the game feeds the list: 411-413 through the main queue, the checker's check,
// the server's 143103 and 152102.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/CPresageUI.h"
#include "ShowObject/CProphetNotifyUI.h"
#include "ShowObject/GameGuide.h"
#include "ShowObject/OneAnimationShow.h"
#include "anim/FigureWriter.h"
#include "fixtures/PresageTable.h"
#include "ui/PresageLayouts.h"

namespace presagetest {

using Dax::CListenProphetNotifyCheck;
using Dax::CPresageLogic;
using Dax::CPresageUI;
using Dax::CProphetNotifyUI;

// A handled client message read back as {ints and strings} by the test.
inline Dax::CDataParse Reader(const hudtest::Handled& h)
{
    return Dax::CDataParse(h.payload.data(), static_cast<unsigned int>(h.payload.size()));
}

// Taps on the public bus: the sub types of "PresageClick" raised, in order.
class ClickLog : public CObjectBase {
public:
    void Attach() { m_set.Listen(Dax::CPublicDispatcher::GetInstance(), CPresageClick::EventName, this, &ClickLog::On); }
    void On(Event& e)
    {
        if (CPresageClick* click = dynamic_cast<CPresageClick*>(&e))
            subs.push_back(click->nId);
    }
    std::vector<int> subs;

private:
    CListenerSet m_set;
};

// A to-do message as posted: {id, sub type, text} (413 without text).
struct Post3 {
    unsigned int id;
    int sub;
    std::string text;
    bool operator==(const Post3& o) const { return id == o.id && sub == o.sub && text == o.text; }
};

inline std::ostream& operator<<(std::ostream& out, const Post3& p)
{
    return out << "{" << p.id << ", " << p.sub << ", \"" << p.text << "\"}";
}

class PresageTest : public hudtest::HudTest {
protected:
    void WriteAssets() override
    {
        std::vector<std::string> images;
        for (const fixtures::PresageRow& r : m_rows) {
            images.push_back(r.showImage1);
            images.push_back(r.showImage2);
        }
        ASSERT_TRUE(uiw::SavePresageAssets(m_assets, images, m_layoutOptions));
        ASSERT_TRUE(fixtures::WritePresageTable(m_assets, m_rows));
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", uiw::PresageEffectFolders()));
    }

    // In the world with an empty list (the hero's first checks may have added entries).
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(CPresageLogic::GetInstance(), nullptr);
        List().Init();
        Frames(2);
        TakeHandled();
        m_clicks.Attach();
    }

    static CPresageLogic& List() { return *CPresageLogic::GetInstance(); }
    CPresageUI* Panel() { return static_cast<CPresageUI*>(const_cast<void*>(Hub().FindPanel("m_pPresageUI"))); }
    CProphetNotifyUI* Button()
    {
        return static_cast<CProphetNotifyUI*>(const_cast<void*>(Hub().FindPanel("m_pProphetNotifyUI")));
    }
    static CListenProphetNotifyCheck* Checker() { return CListenProphetNotifyCheck::GetInstance(); }

    static std::string Int(int v)
    {
        Dax::CDataBuff b;
        b.PushInt(v);
        return hudtest::Bytes(b);
    }
    static std::string Str(const std::string& s)
    {
        Dax::CDataBuff b;
        b.PushString(s);
        return hudtest::Bytes(b);
    }
    // A client message through the main queue, handled before this returns.
    void Client(unsigned int id, const std::string& payload = std::string())
    {
        const size_t before = HandledCount(id);
        Post(id, payload);
        ASSERT_TRUE(UntilHandled(id, before + 1));
        Frames(1);
    }
    void Add(int sub, const std::string& text = "t") { Client(411, Int(sub) + Str(text)); }
    void Remove(int sub) { Client(413, Int(sub)); }
    // The sub types of the list, in list order.
    static std::vector<int> Entries()
    {
        std::vector<int> subs;
        for (const Dax::presageData& e : List().GetAllUserData())
            subs.push_back(e.SubType);
        return subs;
    }
    // The handled messages of these ids since the last call, with their payloads.
    std::vector<hudtest::Handled> Of(std::initializer_list<unsigned int> ids)
    {
        std::vector<hudtest::Handled> out;
        for (const hudtest::Handled& h : TakeHandled())
            if (std::find(ids.begin(), ids.end(), h.id) != ids.end())
                out.push_back(h);
        return out;
    }
    // The check as the list's rotation hands it to the checker.
    static void Check()
    {
        ASSERT_NE(Checker(), nullptr);
        CProphetNotifyCheck check;
        Checker()->OnProphetNotifyCheck(check);
    }
    // The to-do messages of a sub type that a check or an answer posted, in order.
    std::vector<Post3> ToDo(int sub)
    {
        Frames(2);
        std::vector<Post3> out;
        for (const hudtest::Handled& h : Of({411, 412, 413})) {
            Dax::CDataParse in = Reader(h);
            Post3 p{h.id, in.ReadINT(), std::string()};
            if (h.id != 413)
                p.text = in.ReadString();
            if (p.sub == sub)
                out.push_back(p);
        }
        return out;
    }

    std::vector<fixtures::PresageRow> m_rows = fixtures::GamePresageRows();
    uiw::PresageLayoutOptions m_layoutOptions;
    ClickLog m_clicks;
};

} // namespace presagetest
