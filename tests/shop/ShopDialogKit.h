#pragma once
// The shop's dialogs in the running client against the loopback game server: their
// layouts in the assets, the texts "t<id>", the notices on the public bus and the
// hero's money from the bag's own messages.

#include <memory>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/CLoginData.h"
#include "ui/ShopLayouts.h"

namespace shoptest {

// The on-screen notices, "type:text".
class Notices : public CObjectBase {
public:
    Notices() { m_set.Listen(Dax::CPublicDispatcher::GetInstance(), CReportMessageEvent::EventName, this, &Notices::On); }
    void On(Event& e)
    {
        if (CReportMessageEvent* r = dynamic_cast<CReportMessageEvent*>(&e))
            got.push_back(std::to_string(r->nType) + ":" + r->strText);
    }
    std::vector<std::string> Take()
    {
        std::vector<std::string> out;
        out.swap(got);
        return out;
    }
    std::vector<std::string> got;

private:
    CListenerSet m_set;
};

class ShopDialogTest : public hudtest::HudTest {
protected:
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveShopAssets(m_assets));
        for (const auto& cut : m_cuts)
            ASSERT_TRUE(uiw::SaveShopLayout(m_assets, cut.first, cut.second));
    }
    // Every text a dialog sets reads "t<id>".
    void Enter(std::initializer_list<int> words)
    {
        Words(words);
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        m_notices.reset(new Notices());
        TakeHandled();
    }
    void TearDown() override
    {
        m_notices.reset();
        if (Dax::CLoginData* login = Dax::CLoginData::GetInstance())
            login->m_nPlatformId = 0;
        hudtest::HudTest::TearDown();
    }
    static void Gold(int gold)
    {
        const std::string g = IntsPayload({gold});
        ASSERT_TRUE(Dax::CBackPackage::GetInstance()->MessageProc(MsgId::kBagGold, g.data(), 4));
    }
    static void Platform(int id) { Dax::CLoginData::GetInstance()->m_nPlatformId = id; }
    // Five cells open: a stack of five in the first, one other item in the second, three free.
    static void FiveCellBag(fixtures::HeroEnterRecord& hero, int stacked, int other)
    {
        hero.openCells = 5;
        fixtures::BagItemRecord first;
        first.instanceId = 31;
        first.templateId = stacked;
        first.count = 5;
        first.cell = 1;
        fixtures::BagItemRecord second = first;
        second.instanceId = 32;
        second.templateId = other;
        second.count = 1;
        second.cell = 2;
        hero.items = {first, second};
    }
    template <class T>
    T* Panel(const char* member)
    {
        return static_cast<T*>(const_cast<void*>(Hub().FindPanel(member)));
    }
    template <class T = Dax::CWidget>
    static T* Child(const char* window, const char* name)
    {
        Dax::CWidgetForm* form = Window(window);
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    static std::string TextOf(const char* window, const char* name)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(window, name);
        return t ? t->GetText() : std::string("<none>");
    }
    // Posts a client message and runs frames until the loop took it.
    void Send(unsigned int id, const std::string& payload = std::string())
    {
        const size_t before = HandledCount(id);
        Post(id, payload);
        ASSERT_TRUE(UntilHandled(id, before + 1));
    }
    static std::string Be64(unsigned long long v)
    {
        Dax::CDataBuff b;
        b.PushUInt64(v);
        return hudtest::Bytes(b);
    }

    // Layouts written again with cuts, by file name.
    std::vector<std::pair<std::string, uiw::LayoutCuts> > m_cuts;
    std::unique_ptr<Notices> m_notices;
};

}  // namespace shoptest
