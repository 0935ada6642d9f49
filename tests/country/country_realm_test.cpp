// The realm map on the country panel's second tab, in the running client: territories from the
// loopback server's banner list (149101), the flag-planting state (149102), the king guild of
// the world state, selection, the information area, travel and the rules window.

#include "CountryPanelKit.h"

#include "Activity/MapSearch.h"
#include "Eneity/Role/Role.h"
#include "Engine/Sprite.h"

using namespace countrypaneltest;

namespace {

// Drives the realm map from server data to widgets. OpenRealm() delivers everything the map shows
// before the panel is opened, then taps the realm tab; the tests select territories and read the
// information area, the travel button and the highlight. The form is destroyed and rebuilt when
// the tabs change, so the helpers look it up through the panel at each call and keep no pointer.
class RealmMap : public CountryPanelTest {
protected:
    // The king guild in the world state and the guild list, a banner on 20002, the
    // flag-planting period on unless told otherwise, and the realm tab chosen.
    void OpenRealm(uint32_t planting = 1)
    {
        ASSERT_NO_FATAL_FAILURE(Enter());
        ASSERT_NO_FATAL_FAILURE(SendCountries({Court({Official(1, "秦王", 1)})}));
        loopback::GuildRecord king = guildfeed::Guild(kKingGuild, "王者帮");
        // This level comes back in the royal city's information as "3级" with a bonus of "20%".
        king.bannerLevel = 3;
        // The count is taken before sending, so the wait ends with this list and not with one
        // handled earlier.
        const size_t before = HandledCount(MsgId::kGuildList);
        ServerSends(MsgId::kGuildList, loopback::GuildListPayload(0, {king}));
        ASSERT_TRUE(FramesUntil([&] { return HandledCount(MsgId::kGuildList) > before; }));
        // The banner's map, guild, level and value. Selecting the territory shows them as "2级" and
        // "80%", and the second argument becomes the schedule text on the map.
        ASSERT_NO_FATAL_FAILURE(SendBanners({Banner(20002, "青龙会", 2, 80)}, "本周插旗"));
        ASSERT_NO_FATAL_FAILURE(SendBannerWar(planting));
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NE(Country(), nullptr);
        Tap(Child<Dax::CButton>(Country(), "currency_btn501"));
        Frames(1);
        // Later helpers look up children of this form, so a realm tab that did not open ends the
        // test here.
        ASSERT_NE(Form(), nullptr);
    }
    Dax::CCountryTianxia* Realm() { return Panel() ? Panel()->GetTianxia() : nullptr; }
    // Null when the panel is closed and also when the panel stands without its realm map, so tests
    // can use it to ask whether the map is open.
    Dax::CWidgetForm* Form() { return Realm() ? Realm()->GetForm() : nullptr; }
    void Select(const char* button) { Tap(Child<Dax::CButton>(Form(), button)); }
    bool TravelShown() { return Child<Dax::CWidget>(Form(), "currency_btn412")->isVisible(); }
    // Highlights laid over territory buttons.
    int Highlights()
    {
        // A sprite counts only if it is the realm's current highlight; other sprites on a button
        // are passed over. The result is 1 when the highlight lies on a territory and 0 when none
        // does.
        int n = 0;
        for (const Dax::CCountryTianxia::STerritory& t : Dax::CCountryTianxia::kTable) {
            Dax::CWidget* button = Child<Dax::CWidget>(Form(), t.button);
            // A table row whose button is not in the layout is skipped, since it has no children
            // to look through.
            if (!button) continue;
            for (engine::Node* child : button->getChildren())
                if (dynamic_cast<engine::Sprite*>(child) && child == Realm()->GetHighlight()) ++n;
        }
        return n;
    }
    std::vector<std::string> Info()
    {
        // The order is guild name, level, bonus, banner value and map name. The expected lists in
        // the tests below must keep it.
        return {Text(Form(), "static_bangpainame"), Text(Form(), "static_dengji"), Text(Form(), "static_jiacheng1"),
                Text(Form(), "static_bangqi"), Text(Form(), "static_lingdixinxi")};
    }
};

TEST_F(RealmMap, OpensInsideItsTabWithTheTerritoriesHeldAndFree)
{
    ASSERT_NO_FATAL_FAILURE(OpenRealm());
    Dax::CWidgetForm* form = Form();
    EXPECT_EQ(form->getParent(), Child<Dax::CWidgetForm>(Country(), "form_tianxia"));
    EXPECT_GE(Sent(MsgId::kHubGuildRequest, 2).size(), 2u) << "149201 at construction and at opening";
    EXPECT_GE(Sent(MsgId::kGuildListRequest, 1).size(), 1u);
    // The only banner sent stands on 20002, the first territory, so its label reads held in green
    // and the second one free in red.
    Dax::CStaticText* held = Child<Dax::CStaticText>(form, "zhuangtai1");
    Dax::CStaticText* free = Child<Dax::CStaticText>(form, "zhuangtai2");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(held->GetText(), T(105320003));
    EXPECT_EQ(held->GetColor(), engine::Color3B(0, 255, 0));
    EXPECT_EQ(free->GetText(), T(105320002));
    EXPECT_EQ(free->GetColor(), engine::Color3B(255, 0, 0));
    // This text is the layout's own, which proves that the label was never written, not even with
    // an empty string.
    EXPECT_EQ(Text(form, "zhuangtai12"), "layout zhuangtai12") << "the royal city's label is left alone";
    EXPECT_EQ(Text(form, "static_banghui11"), "王者帮");
    EXPECT_EQ(Text(form, "static_txt_shijian"), "本周插旗");
    EXPECT_EQ(Text(form, "static_mogu"), "map20019");
    EXPECT_EQ(Text(form, "static_xianyang"), T(105310011));
    EXPECT_EQ(Text(form, "currency_btn411"), T(105310030));
    EXPECT_FALSE(TravelShown());
    // -1 means that nothing is selected; 0 is already a valid territory, the first one.
    EXPECT_EQ(Realm()->GetSelected(), -1);
    Frames(1);
    EXPECT_TRUE(Shows(form, "static_banghui11", "王者帮")) << "drawn in the panel";
}

TEST_F(RealmMap, SelectingATerritoryFillsTheInformationArea)
{
    ASSERT_NO_FATAL_FAILURE(OpenRealm());
    const std::string none = T(100820008);
    // The rows run on one open form, so each selection has to overwrite all that the previous one
    // left. The travel button shows for a territory the hero can enter, held or free, and stays
    // hidden for one above his level and for the royal city.
    const struct {
        const char* button;
        std::vector<std::string> info;
        bool travel;
        bool valueShown;
    } cases[] = {
        {"tianxia_xianyang1", {"青龙会", "2级", "15%", "80%", "map20002"}, true, true},
        // Free, and above the hero's level.
        {"tianxia_cuizhutai1", {none, none, none, none, "map20008"}, false, true},
        // Free and open to the hero.
        {"tianxia_mogu1", {none, none, none, none, "map20019"}, true, true},
        // The royal city: the king guild's record; its banner value hidden.
        {"tianxia_wangcheng1", {"王者帮", "3级", "20%", "100%", "map20016"}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Select(c.button);
        // The texts are compared even where the widget is hidden: the royal city's value is
        // written as "100%" although it is not shown.
        EXPECT_EQ(Info(), c.info);
        EXPECT_EQ(TravelShown(), c.travel);
        EXPECT_EQ(Child<Dax::CWidget>(Form(), "static_bangqi")->isVisible(), c.valueShown);
        EXPECT_EQ(Child<Dax::CWidget>(Form(), "static_bangqixue")->isVisible(), c.valueShown);
        // The highlight moves along with the selection instead of adding up over the four taps.
        EXPECT_EQ(Highlights(), 1);
    }
    // The royal city selected: travel does nothing.
    const size_t queued = Hero()->GetActivityMgr().GetActivityCount();
    // The travel button is hidden for the royal city and cannot be tapped, so its handler is
    // called directly to show that it refuses by itself.
    Realm()->OnMoveToPoint(nullptr);
    EXPECT_EQ(Hero()->GetActivityMgr().GetActivityCount(), queued);
    EXPECT_TRUE(m_bus->paths.empty());
}

TEST_F(RealmMap, TheRoyalCityWithoutAKingGuildShowsNoValues)
{
    ASSERT_NO_FATAL_FAILURE(OpenRealm());
    // The guild id 0 leaves the world state without a king guild. The guild list still holds the
    // former one, so the selection must go by the world state's id and not by what the list
    // contains.
    ASSERT_NO_FATAL_FAILURE(SendCountries({Court({}, "", 0)}));
    Select("tianxia_wangcheng1");
    const std::string none = T(100820008);
    EXPECT_EQ(Info(), (std::vector<std::string>{none, none, none, none, "map20016"}));
}

TEST_F(RealmMap, OutsideTheFlagPlantingPeriodTheTravelButtonNeverShows)
{
    ASSERT_NO_FATAL_FAILURE(OpenRealm(0));
    // Both territories show the travel button during the period, as the table above expects, so
    // only the period can hide it here.
    for (const char* b : {"tianxia_xianyang1", "tianxia_mogu1"}) {
        Select(b);
        EXPECT_FALSE(TravelShown()) << b;
    }
}

TEST_F(RealmMap, TappingAgainKeepsOneHighlightAndReopeningStartsWithNone)
{
    ASSERT_NO_FATAL_FAILURE(OpenRealm());
    Select("tianxia_xianyang1");
    engine::Sprite* first = Realm()->GetHighlight();
    ASSERT_NE(first, nullptr);
    Select("tianxia_xianyang1");
    // Comparing the pointers shows that the second tap neither removes the sprite nor makes
    // another.
    EXPECT_EQ(Realm()->GetHighlight(), first) << "the same territory keeps its highlight";
    EXPECT_EQ(Highlights(), 1);
    Frames(1);
    EXPECT_TRUE(Has(FramesIn(Child<Dax::CWidget>(Form(), "tianxia_xianyang1")), "currency_btn2.png"));

    // Opening again without closing re-applies the texts on the same form.
    Dax::CWidgetForm* form = Form();
    // Moves to another tab first, so that the next tap really changes tabs while the realm form is
    // still standing.
    ASSERT_NO_FATAL_FAILURE(Page(3));
    Tap(Child<Dax::CButton>(Country(), "currency_btn501"));
    EXPECT_EQ(Form(), form);
    // The index 0 is tianxia_xianyang1, still selected from before although the form's texts are
    // applied anew.
    EXPECT_EQ(Realm()->GetSelected(), 0) << "the sand-field tab leaves the selection";
    EXPECT_FALSE(TravelShown()) << "hidden until a territory is tapped";

    // The court tab closes; the realm tab builds it again without a highlight.
    Tap(Child<Dax::CButton>(Country(), "currency_labelframe211"));
    EXPECT_EQ(Form(), nullptr);
    // The sprite was a child of the closed form, so the pointer to it has to be given up together
    // with the form.
    EXPECT_EQ(Realm()->GetHighlight(), nullptr);
    Tap(Child<Dax::CButton>(Country(), "currency_btn501"));
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Realm()->GetSelected(), -1);
    EXPECT_FALSE(TravelShown());
    // This is the territory selected before closing. Had the old selection survived, the tap would
    // count as a repeat and no highlight would be laid on the new form.
    Select("tianxia_xianyang1");
    EXPECT_EQ(Highlights(), 1) << "the territory selected before is highlighted at its first tap";
}

TEST_F(RealmMap, TravelWalksToTheTerritoryStandsAndRaisesTheSeekersPath)
{
    ASSERT_NO_FATAL_FAILURE(OpenRealm());
    Select("tianxia_xianyang1");
    ASSERT_TRUE(TravelShown());
    Tap(Child<Dax::CButton>(Form(), "currency_btn412"));
    Dax::CActivityManage& queue = Hero()->GetActivityMgr();
    // Checked straight after the tap, with no frame in between: the handler itself puts both
    // actions in the queue.
    EXPECT_TRUE(queue.HasLiveActivity(Dax::EActivity_MapSearch));
    EXPECT_TRUE(queue.HasLiveActivity(Dax::EActivity_State));
    // The panel's own path, raised within the tap (the travel raises its legs' later).
    ASSERT_EQ(m_bus->paths.size(), 1u);
    const std::vector<std::pair<int, int>> path = m_bus->paths[0];
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), std::make_pair(94, 84)) << "the seeker's path to the travel point";
    EXPECT_TRUE(m_bus->liveAtPath[0]) << "raised after both actions stand";
    // The actions the travel cancelled leave the queue in the next frame.
    Frames(1);
    // Counted only after a frame, because until then the cancelled actions are still in the queue
    // and would raise the number.
    ASSERT_EQ(queue.GetActivityCount(), 2u) << "the travel and the stand behind it";
    // The travel must be at the head. With the stand in front of it the hero would stop before
    // walking.
    Dax::CMapSearch* travel = dynamic_cast<Dax::CMapSearch*>(queue.GetHeadActivity());
    ASSERT_NE(travel, nullptr);
    EXPECT_EQ(travel->GetType(), Dax::CMapSearch::EType_Player);
    // The target is the selected territory's map, and its point (94, 84) is the same one the drawn
    // path ends at.
    EXPECT_EQ(travel->GetTarMapID(), 20002);
    EXPECT_EQ(travel->GetTarPositon().x, 94);
    EXPECT_EQ(travel->GetTarPositon().y, 84);
    EXPECT_TRUE(queue.HasActivity(Dax::EActivity_State));
}

TEST_F(RealmMap, TheRulesWindowOpensClosesByItsButtonAndToggles)
{
    ASSERT_NO_FATAL_FAILURE(OpenRealm());
    Tap(Child<Dax::CButton>(Form(), "currency_btn411"));
    // Looked up among the windows by name, because the rules open in a window of their own and not
    // inside the realm form.
    Dax::CWidgetForm* rules = Window("country_tianxia_guize");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(Text(rules, "static_txt"), T(105310032));
    EXPECT_EQ(Text(rules, "static_txt6"), T(105310037));
    EXPECT_EQ(Text(rules, "static_txt7"), T(105310030));
    Tap(Child<Dax::CButton>(rules, "currency_btn_close_u21"));
    // The close button works through a message, so the window goes only after it is handled. The
    // toggle below closes at once and is checked without a frame.
    ASSERT_TRUE(UntilHandled(MsgId::kCountryRealmRulesClose));
    Frames(1);
    EXPECT_EQ(Window("country_tianxia_guize"), nullptr);
    // The rules button toggles it.
    Tap(Child<Dax::CButton>(Form(), "currency_btn411"));
    EXPECT_NE(Window("country_tianxia_guize"), nullptr);
    Tap(Child<Dax::CButton>(Form(), "currency_btn411"));
    EXPECT_EQ(Window("country_tianxia_guize"), nullptr);
}

} // namespace
