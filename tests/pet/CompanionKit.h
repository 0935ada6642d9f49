#pragma once
// The companion panels on the pet data fixture: their layouts and the companions'
// figures written into the assets, the world state for the sign-in count and the
// remembered phone number, a bag for the gold, and readers of what the panels post:
// notices (109101) by kind and text, and the requests sent to the game server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Logic/Package/BackPackage.h"
#include "SDK/Animation/AnimationCreator.h"
#include "Message/CPublicDispatcher.h"
#include "PetDataKit.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "anim/AnimWriter.h"
#include "ui/CompanionLayouts.h"

namespace companiontest {

inline std::string Bytes(const Dax::CDataBuff& b) { return std::string(b.GetData(), static_cast<size_t>(b.GetLength())); }

// The opening payloads: {Int32 kind,} float x, float y.
inline std::string Opening(int kind, float x, float y)
{
    Dax::CDataBuff b;
    b.PushInt(kind);
    b.PushFloat(x);
    b.PushFloat(y);
    return Bytes(b);
}
inline std::string Floats(float x, float y) { return Opening(0, x, y).substr(4); }

struct SNotice {
    int kind;
    std::string text;
    bool operator==(const SNotice& o) const { return kind == o.kind && text == o.text; }
};
inline std::ostream& operator<<(std::ostream& os, const SNotice& n) { return os << n.kind << ":" << n.text; }

// Every text id the panels read, as "t<id>", but for the ids a test leaves out to see
// the panel's own default.
inline std::vector<int> CompanionTextIds(const std::vector<int>& without = {})
{
    std::vector<int> ids = {105610001, 105610002, 105610003, 105610004, 105610005, 105610006, 105610007,
                            105610008, 105610009, 105610010, 105610012, 105610013, 105610044, 105620001,
                            105620002, 105610017, 105610018, 105610019, 105610020, 105610021, 105620003,
                            105620004, 105620005, 105620015, 105620016, 105610030, 105610031, 105610032,
                            105610033, 105610034, 105610035, 105610036, 105610037, 105610038, 105610039,
                            105610040, 105610041, 105610042, 105620006, 105620007, 105620008, 105620009,
                            105620010, 105620011, 105620012, 105620013, 105620014, 105620017, 105620018,
                            105620019, 105620020};
    std::vector<int> out;
    for (int id : ids) {
        bool skip = false;
        for (int w : without)
            skip = skip || w == id;
        if (!skip)
            out.push_back(id);
    }
    return out;
}

class CompanionTest : public pettest::PetDataTest {
protected:
    CompanionTest() { m_textIds = CompanionTextIds(); }

    void SetUp() override
    {
        PetDataTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_TRUE(uiw::SaveCompanionAssets(m_root, m_cuts));
        animw::BSpriteWriter figure;
        figure.AddSimpleAnimation({animw::FrameModule{figure.AddModule(0, 0, 20, 40), -10, 40, 0}}, {1});
        for (const char* folder : {"670", "710", "712"})
            ASSERT_TRUE(animw::WriteAnimFolder(m_root, std::string("animation/effect/ui/roleshow/pet/") + folder + "/",
                                               figure, 1));
        m_formats.reset(new CAniFormatMananger());
        m_world.reset(new Dax::CGlobalInstanceMsg());
        Dax::SGlobalInstanceLinks links;
        links.pBus = [] { return static_cast<CEventDispatcher*>(Dax::CPublicDispatcher::GetInstance()); };
        Dax::CGlobalInstanceMsg::SetLinks(links);
        m_bag.reset(new Dax::CBackPackage());
        m_login->m_strAccountName = "zhang";
        // In the running scene, so that the panels' slides run.
        m_scene->addChild(m_mgr);
        m_sent.clear();
    }
    void TearDown() override
    {
        if (m_mgr && m_mgr->getParent())
            m_mgr->removeFromParentAndCleanup(false);
        m_bag.reset();
        Dax::CGlobalInstanceMsg::SetLinks(Dax::SGlobalInstanceLinks());
        m_world.reset();
        PetDataTest::TearDown();
        m_formats.reset();
    }

    // The world state's sign-in count, as 152104 sets it (and raises its event).
    void SignCount(int count)
    {
        Dax::CDataBuff b;
        b.PushInt(count);
        ASSERT_TRUE(m_world->MessageProc(152104, b.GetData(), static_cast<unsigned>(b.GetLength())));
    }
    void Gold(int gold)
    {
        Dax::CDataBuff b;
        b.PushInt(gold);
        m_bag->MessageProc(104106, b.GetData(), static_cast<unsigned>(b.GetLength()));
        ASSERT_EQ(m_bag->GetGold(), gold);
    }
    void Own(std::initializer_list<uint32_t> templates)
    {
        std::vector<fixtures::PetInstRecord> list;
        for (uint32_t t : templates)
            list.push_back(Pet(t, 7000 + t));
        ASSERT_TRUE(Proc(110101, fixtures::PetListMessage(list)));
    }

    // The notices posted since the last take (other posts are dropped).
    std::vector<SNotice> Notices()
    {
        std::vector<SNotice> out;
        for (const hubtest::SPosted& p : PostedWith()) {
            if (p.id != 109101)
                continue;
            Dax::CDataParse in(p.payload.data(), static_cast<unsigned>(p.payload.size()));
            const int kind = in.ReadINT8();
            out.push_back({kind, in.ReadString()});
        }
        return out;
    }
    // The requests sent to the game server since the last take.
    std::vector<std::string> Requests()
    {
        std::vector<std::string> out;
        out.swap(m_sent);
        return out;
    }

    template <class T>
    static T* Child(Dax::CWidgetForm* form, const char* name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }

    uiw::CompanionCuts m_cuts;  // set before SetUp
    std::unique_ptr<CAniFormatMananger> m_formats;
    std::unique_ptr<Dax::CGlobalInstanceMsg> m_world;
    std::unique_ptr<Dax::CBackPackage> m_bag;
};

}  // namespace companiontest
