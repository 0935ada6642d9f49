/*
 * Builds the tutorial's steps from the XML table, leaving out those already finished, and keeps
 * the record of what is finished. load reads the saved progress first, turns the hero's entry into
 * m_doneList, and only then decides which steps to create. Later OverIdPush adds a finished step
 * or group to that list and PushData writes it back under the hero's key. m_allSteps owns the
 * steps while m_pending and m_shown borrow the same pointers, so a step must leave both before it
 * is deleted. The unlock questions are handed to the activation object, and the hooks into the
 * hero and mask are held here as one shared copy.
 */
#include "ShowObject/Guide/GameGuide.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "Engine/Files.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/xml/CXmlParser.h"
#include "SDK/core/CLoging.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CGameGuide::kStepsPath = "Config/database/guidance.xml";
const char* const CGameGuide::kProgressName = "guidedata.xml";

namespace {

// All hooks are null until SetGuideLinks copies a set in, so each use has to test its hook first.
SGuideLinks s_links;

// Turns "12,34" into (12, 34). Fewer than two numbers give the origin, and numbers after the
// second are ignored.
engine::Vec2 ReadPoint(const std::string& text)
{
    std::vector<int> n;
    stringsplit(text, ',', n);
    if (n.size() < 2)
        return engine::Vec2(0.f, 0.f);
    return engine::Vec2(static_cast<float>(n[0]), static_cast<float>(n[1]));
}

// Reads x, y, width and height in that order; with fewer than four numbers the result is an empty
// rectangle, not a partly filled one.
engine::Rect ReadRect(const std::string& text)
{
    std::vector<int> n;
    stringsplit(text, ',', n);
    if (n.size() < 4)
        return engine::Rect();
    return engine::Rect(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                        static_cast<float>(n[3]));
}

} // namespace

void SetGuideLinks(const SGuideLinks& links)
{
    s_links = links;
}

const SGuideLinks& GuideLinks()
{
    return s_links;
}

// Gives 0 when the hook is missing and also when it answers false; whatever the hook wrote into
// level is then ignored.
int GuideHeroLevel()
{
    int level = 0;
    unsigned long long id = 0;
    int map = 0;
    if (!s_links.pHero || !s_links.pHero(level, id, map))
        return 0;
    return level;
}

int GuideMainTaskId()
{
    int id = 0;
    if (!s_links.pMainTask || !s_links.pMainTask(id))
        return 0;
    return id;
}

// ---- construction ----

CGameGuide::CGameGuide()
{
    m_pActivation = new CActivationSystem();
    TotalEvent();
}

CGameGuide::~CGameGuide()
{
    ReleaseEvent();
    if (m_pActivation) {
        m_pActivation->release();
        m_pActivation = nullptr;
    }
    // The ids are copied first because CloseEffectByID erases from m_displays, which would
    // invalidate the iterator of a loop over the map itself.
    std::vector<int> shown;
    for (const auto& entry : m_displays)
        shown.push_back(entry.first);
    for (int id : shown)
        CloseEffectByID(id);
    // These two maps only borrow their steps, so they are cleared without deleting; the loop over
    // m_allSteps then frees each step once.
    m_pending.clear();
    m_shown.clear();
    for (auto& entry : m_allSteps)
        delete entry.second;
    m_allSteps.clear();
    for (auto& entry : m_groups)
        delete entry.second;
    m_groups.clear();
    if (s_links.pMaskDestroy)
        s_links.pMaskDestroy();
    m_progress.clear();
}

// ---- the gate ----

bool CGameGuide::GetFunIsOpen(int id) const
{
    return m_pActivation && m_pActivation->GetOpenFun(id);
}

void CGameGuide::SetFunOpen(int id, bool open)
{
    if (m_pActivation)
        m_pActivation->SetFunOpen(id, open);
}

void CGameGuide::CloseActiveUI()
{
    if (m_pActivation)
        m_pActivation->CloseUI();
}

void CGameGuide::DealFuncListState(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const unsigned count = in.ReadUINT16();
    std::vector<std::pair<int, int> > entries;
    // Testing Failed on each round ends the loop at the cut, instead of running on for as many as
    // 65535 announced entries.
    for (unsigned i = 0; i < count && !in.Failed(); ++i) {
        const int id = static_cast<int>(in.ReadUINT());
        const int state = in.ReadINT();
        entries.push_back(std::make_pair(id, state));
    }
    if (in.Failed()) {
        ReportNoFileInfo("function states cut short (%u bytes, %u announced) dropped", length, count);
        return;
    }
    // The new list replaces the old one and is not merged: an id missing from the message loses
    // its state, a count of 0 empties the map, and for a repeated id the last entry counts.
    // Collecting into entries first means that a message announcing 3 entries but holding 2 leaves
    // the former states in place.
    m_funcStates.clear();
    for (const auto& entry : entries)
        m_funcStates[entry.first] = entry.second;
}

// ---- progress ----

std::string CGameGuide::ProgressPath()
{
    std::string folder;
    DocumentPath(folder);
    return folder + "/" + kProgressName;
}

// Fills m_progress from the file. When the file is missing or starts with an empty line, the
// present m_progress is written out first, which gives a valid file to read back. If that write
// fails, m_progress stays as it was; if the parse fails, it ends up empty.
void CGameGuide::readUserData()
{
    const std::string path = ProgressPath();
    std::ifstream in(path.c_str(), std::ios::binary);
    // Only the first character is looked at, so a first line longer than the buffer does no harm.
    char first[300] = {0};
    if (in)
        in.getline(first, sizeof(first));
    if (!in.is_open() || first[0] == '\0') {
        in.close();
        if (!saveUserData())
            return;
    }
    in.close();
    m_progress.clear();
    std::ifstream again(path.c_str(), std::ios::binary);
    if (!again)
        return;
    std::stringstream text;
    text << again.rdbuf();
    CXmlParser::Dictionary dict;
    if (!CXmlParser::ParseDictionary(text.str(), dict) || dict.empty())
        return;
    for (const auto& entry : dict.front().entries)
        m_progress[entry.first] = entry.second;
}

// Rewrites the whole file from m_progress, the entries of other heroes included, since opening
// with "wb" empties it.
bool CGameGuide::saveUserData()
{
    FILE* file = std::fopen(ProgressPath().c_str(), "wb");
    if (!file)
        return false;
    std::string text;
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n";
    text += "<plist version=\"1.0\">\r\n";
    text += "\t<dict>\r\n";
    text += "\t\t<key>userdata</key>\r\n";
    text += "\t\t<dict>\r\n";
    for (const auto& entry : m_progress) {
        // Written as they are: the keys and values are digits, commas and "_data".
        text += "\t\t\t<key>" + entry.first + "</key>\r\n";
        text += "\t\t\t<string>" + entry.second + "</string>\r\n";
    }
    text += "\t\t</dict>\r\n";
    text += "\t</dict>\r\n";
    text += "</plist>";
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Buffered bytes may fail to reach the disk only at the close, so success needs both the full
    // write and a clean fclose.
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

std::string CGameGuide::GetUserData(const std::string& key) const
{
    auto it = m_progress.find(key);
    return it == m_progress.end() ? std::string() : it->second;
}

// Stores the done list as one string with a comma before each id: 3 and 7 become ",3,7", which
// load splits again at the commas. An empty list returns early, so it does not overwrite a stored
// value with nothing.
void CGameGuide::PushData()
{
    std::string value;
    for (int id : m_doneList)
        value += "," + std::to_string(id);
    if (value.empty())
        return;
    m_progress[m_userKey] = value;
    if (!saveUserData())
        ReportNoFileInfo("%s", "tutorial progress cannot be written");
}

// Records a finished step. Without a group the step's own id is stored at once. With a group the
// step is only marked inside it, and the group's id is stored when the group is over: finishing
// step 12 of group 5 stores no 12, and 5 only at the end. A group left halfway is therefore loaded
// again next time.
void CGameGuide::OverIdPush(int stepId, int groupId)
{
    if (groupId <= 0) {
        m_doneList.push_back(stepId);
        PushData();
        return;
    }
    Guide_GroupMess_list* group = GetMessBylistId(groupId);
    if (!group)
        return;
    group->ChangeData(stepId, true);
    if (group->GetIsOver()) {
        m_doneList.push_back(groupId);
        PushData();
    }
}

// Step ids and group ids share the one list, so the two must not overlap in the table. An id of 0
// or less counts as done.
bool CGameGuide::checkID(int id) const
{
    if (id <= 0)
        return true;
    for (int done : m_doneList)
        if (done == id)
            return true;
    return false;
}

Guide_GroupMess_list* CGameGuide::GetMessBylistId(int groupId)
{
    if (groupId <= 0)
        return nullptr;
    auto it = m_groups.find(groupId);
    return it == m_groups.end() ? nullptr : it->second;
}

Guide_struct* CGameGuide::GetStep(int id) const
{
    auto it = m_allSteps.find(id);
    return it == m_allSteps.end() ? nullptr : it->second;
}

bool CGameGuide::IsShown(int id) const
{
    auto it = m_shown.find(id);
    return it != m_shown.end() && it->second != nullptr;
}

// Returns a copy, so the caller may show or close steps while walking it.
std::vector<int> CGameGuide::GetShownIds() const
{
    std::vector<int> ids;
    for (const auto& shown : m_shown)
        if (shown.second)
            ids.push_back(shown.first);
    return ids;
}

const CloseEffect* CGameGuide::GetDisplay(int id) const
{
    auto it = m_displays.find(id);
    return it == m_displays.end() ? nullptr : it->second;
}

// ---- loading ----

bool CGameGuide::load()
{
    engine::Files* files = engine::Files::getInstance();
    const std::string full = files ? files->fullPathForFilename(kStepsPath) : std::string();
    if (full.empty() || !files->isFileExist(full)) {
        ReportNoFileInfo("%s", "tutorial steps missing");
        return false;
    }
    readUserData();
    if (m_pActivation)
        m_pActivation->init();
    // Without the pMaskExists hook the mask is taken as not there and is created.
    if (s_links.pMaskCreate && !(s_links.pMaskExists && s_links.pMaskExists()))
        s_links.pMaskCreate();
    _ListenHero();

    int level = 0;
    unsigned long long heroId = 0;
    int map = 0;
    if (s_links.pHero)
        s_links.pHero(level, heroId, map);
    char key[32];
    // The longest 64-bit id has 20 digits, which with "_data" and the end mark makes 26
    // characters, within the 32. Without a hero hook the id stays 0 and the key is "0_data".
    std::snprintf(key, sizeof(key), "%llu_data", heroId);
    m_userKey = key;
    std::vector<int> done;
    stringsplit(GetUserData(m_userKey), ',', done);
    // Appended, so ids finished before this call are kept; duplicates do not matter to checkID,
    // which stops at the first match.
    m_doneList.insert(m_doneList.end(), done.begin(), done.end());

    CXmlParser xml;
    std::vector<std::string> ids;
    // Leaves before the old steps are freed, so a table that cannot be read keeps the steps of an
    // earlier load in place.
    if (!xml.LoadXmlResource(full) || !xml.GetApps(ids))
        return false;
    // On a repeated load each old step leaves the pending and shown maps and its drawing is closed
    // before the step is deleted.
    for (auto& entry : m_allSteps) {
        m_pending.erase(entry.first);
        m_shown.erase(entry.first);
        CloseEffectByID(entry.first);
        delete entry.second;
    }
    m_allSteps.clear();

    for (const std::string& name : ids) {
        // Saturating: a key beyond an int must not wrap onto another step's id.
        const int id = StringToInt(name.c_str());
        int redo = 0;
        int group = 0;
        xml.GetInt(redo, name, "IsReDoing");
        xml.GetInt(group, name, "GroupID");
        // An ungrouped step is left out once its id is done, unless it is marked for redoing. For
        // a grouped step only the group's id decides, whatever the redo mark says.
        if (redo == 0 && group <= 0 && checkID(id))
            continue;
        if (group >= 1 && checkID(group))
            continue;
        // If the table repeats an id, the later entry replaces the earlier one.
        auto old = m_allSteps.find(id);
        if (old != m_allSteps.end()) {
            m_pending.erase(id);
            delete old->second;
            m_allSteps.erase(old);
        }
        Guide_struct* step = new Guide_struct();
        step->bReDoing = redo != 0;
        step->nGroupID = group;
        // Entered before the remaining keys are read, so a step dropped further down is still
        // owned and freed by m_allSteps. Not being in m_pending, it does not wait to open.
        m_allSteps[id] = step;

        std::string text;
        auto Int = [&](const char* k, int& out) { return xml.GetInt(out, name, k); };
        auto Str = [&](const char* k, std::string& out) { return xml.GetString(out, name, k); };
        auto Pt = [&](const char* k, engine::Vec2& out) {
            if (!xml.GetString(text, name, k))
                return false;
            out = ReadPoint(text);
            return true;
        };
        auto Rc = [&](const char* k, engine::Rect& out) {
            if (!xml.GetString(text, name, k))
                return false;
            out = ReadRect(text);
            return true;
        };
        if (!Int("Level", step->nLevel) || !Int("MaxLevel", step->nMaxLevel))
            continue;
        // The maximum level itself still counts as in range: with MaxLevel 20 a hero of level 20
        // gets the step and one of level 21 does not.
        if (step->nMaxLevel < level) {
            // Outgrown: done, written with the next save.
            m_doneList.push_back(id);
            continue;
        }
        std::string needTime;
        // The chain stops at the first missing key and the later fields keep their defaults.
        // ParentUI, ItemID and SpecRunTotal are optional and are read outside the chain, each with
        // its own fallback, so their absence does not reject the step.
        bool complete = Int("UILayer", step->nUILayer) && Int("Accept", step->nAccept) &&
                        Int("overTaskID", step->nOverTaskID) && Int("doOverId", step->nDoOverId) &&
                        Str("resFile", step->strResFile) && Int("OpenUI", step->nOpenUI);
        if (complete && !Int("ParentUI", step->nParentUI))
            step->nParentUI = -1;
        complete = complete && Str("OpenTile", step->strOpenTile) && Pt("UIPoint", step->uiPoint) &&
                   Str("Text", step->strText) && Pt("TxtPoint", step->txtPoint) &&
                   Int("IsSameLayer", step->nSameLayer) && Str("BackPic", step->strBackPic);
        if (complete && !Int("ItemID", step->nItemID))
            step->nItemID = 0;
        complete = complete && Int("CloseType", step->nCloseType) && Int("CloseOperator", step->nCloseOperator) &&
                   Rc("ClosePoint", step->closeRect) && Str("RootUI", step->strRootUI) &&
                   Str("RootGuidePoint", step->strRootGuidePoint) && Int("loadMap", step->nLoadMap) &&
                   Int("SpecState", step->nSpecState);
        if (complete && !Int("SpecRunTotal", step->nSpecRunTotal))
            step->nSpecRunTotal = 100000;
        complete = complete && Int("IsMove", step->nIsMove) && Pt("MovePoint", step->movePoint) &&
                   Int("IsStrange", step->nIsStrange) && Int("BeReplay", step->nBeReplay) &&
                   Str("Picture", step->strPicture) && Rc("StrangePoint", step->strangeRect) &&
                   Str("startNeedTime", needTime) && Str("StrangeUI", step->strStrangeUI) &&
                   Str("StrangeBtn", step->strStrangeBtn) && Int("SpecStateTime", step->nSpecStateTime) &&
                   Int("exclude", step->nExclude);
        if (!complete) {
            ReportNoFileInfo("tutorial step %d lacks a key", id);
            continue;
        }
        // Milliseconds in 64 bits; strtoll keeps to its range.
        step->llNeedTime = std::strtoll(needTime.c_str(), nullptr, 10);
        // Only a step read in full reaches this point. Outgrown and incomplete steps therefore do
        // not become members of their group either.
        m_pending[id] = step;
        if (group >= 1) {
            Guide_GroupMess_list* list = GetMessBylistId(group);
            if (!list) {
                list = new Guide_GroupMess_list();
                m_groups[group] = list;
            }
            list->addValue(id, false, step);
        }
    }
    return true;
}

} // namespace Dax
