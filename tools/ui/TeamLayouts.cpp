/*
 * Keeps four small flat window layouts in one table keyed by file name, and lists them, saves one
 * or saves all from that table. The builder functions run once, when the table is first asked for;
 * later calls read the same constant table. Saving everything also goes on to the larger team
 * windows, which have a table of their own.
 */
#include "ui/TeamLayouts.h"

#include "ui/FlatLayout.h"
#include "ui/TeamWindowLayouts.h"

namespace uiw {

namespace {

using namespace flat;

// Texts 1 to 4 form one row without gaps: 30 + 80 = 110, 110 + 140 = 250, 250 + 60 = 310. A new
// width for one of them moves the ones after it.
std::vector<Widget> Answer()
{
    return {{kSub, "form_neirong", 20, 70, 360, 150},     {kText, "static_txt_1", 30, 190, 80, 20},
            {kText, "static_txt_2", 110, 190, 140, 20},   {kText, "static_txt_3", 250, 190, 60, 20},
            {kText, "static_txt_4", 310, 190, 60, 20},    {kText, "static_txt_5", 30, 150, 340, 20},
            {kText, "static_txt_6", 30, 110, 340, 20},    {kBtn, "currency_btn211", 60, 16, 110, 40},
            {kBtn, "currency_btn212", 230, 16, 110, 40}};
}

std::vector<Widget> Confirm()
{
    return {{kText, "static_txt_xx", 20, 90, 320, 60},
            {kBtn, "currency_btn_banner2_d1", 40, 16, 110, 40},
            {kBtn, "currency_btn_banner2_d2", 210, 16, 110, 40}};
}

std::vector<Widget> Notice() { return {{kBtn, "party_btn_ui_u1", 0, 0, 64, 64}}; }

std::vector<Widget> InTeam()
{
    return {{kBtn, "party_btn_ui_u1", 0, 0, 64, 64},
            {kText, "static_txt_sz", 40, 40, 24, 20},
            {kText, "static_txt_wz", 0, 0, 64, 18}};
}

const Catalogue& Layouts()
{
    static const Catalogue layouts = [] {
        Catalogue l;
        l[kTeamAnswerLayout] = {Rect("form_party_appoint", 280, 200, 400, 240), Answer()};
        l[kTeamConfirmLayout] = {Rect("form_party_quit", 300, 220, 360, 170), Confirm()};
        l[kTeamNoticeLayout] = {Rect("form_party_main", 620, 420, 64, 64), Notice()};
        // The notice ends at x = 620 + 64 = 684, so this button at 700 stands beside it without
        // overlap.
        l[kTeamButtonLayout] = {Rect("form_party_main_yizudui", 700, 420, 64, 64), InTeam()};
        return l;
    }();
    return layouts;
}

} // namespace

// Names just this table's four files, although SaveTeamAssets writes more.
std::vector<std::string> TeamLayoutFiles() { return Files(Layouts()); }

bool SaveTeamLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    return SaveOne(Layouts(), root, file, omit);
}

bool SaveTeamAssets(const std::string& root) { return SaveAll(Layouts(), root) && SaveTeamWindowAssets(root); }

} // namespace uiw
