/*
 * Answers whether a tutorial step may open, tracks which members of a step group are done, and
 * splits separated table text into strings or numbers. A group must be filled through addValue
 * before ChangeData can mark its members.
 */
#include "ShowObject/Guide/GuideTypes.h"

#include "Utility/Utility.h"

namespace Dax {

bool Guide_struct::GetStart() const
{
    for (bool flag : bFlags)
        if (!flag)
            return false;
    return true;
}

int Guide_GroupMess_list::addValue(int id, bool done, Guide_struct* step)
{
    // Ids must be positive, and a duplicate keeps its first record; both cases return 0.
    if (id <= 0 || m_members.count(id))
        return 0;
    Guide_GroupMess& member = m_members[id];
    member.bDone = done;
    member.pStep = step;
    return 1;
}

void Guide_GroupMess_list::ChangeData(int id, bool done)
{
    if (id <= 0)
        return;
    auto it = m_members.find(id);
    if (it == m_members.end())
        return;
    it->second.bDone = done;
    // Recomputed over all members each time, so setting one back to not done also reopens the
    // group.
    bool all = true;
    for (const auto& member : m_members)
        all = all && member.second.bDone;
    m_bOver = all;
}

int Guide_GroupMess_list::getValueById(int id) const
{
    // -1 means unknown id, distinct from 0 for a member not yet done.
    if (id <= 0 || m_members.empty())
        return -1;
    auto it = m_members.find(id);
    return it == m_members.end() ? -1 : (it->second.bDone ? 1 : 0);
}

void stringsplitString(const std::string& text, char separator, std::vector<std::string>& out)
{
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            // Skips a leading separator: ",a,,b" gives "a", "" and "b".
            if (i == 0) {
                start = 1;
                continue;
            }
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        } else if (i + 1 == text.size()) {
            out.push_back(text.substr(start));
        }
    }
}

void stringsplit(const std::string& text, char separator, std::vector<int>& out)
{
    std::vector<std::string> pieces;
    stringsplitString(text, separator, pieces);
    for (const std::string& piece : pieces)
        out.push_back(StringToInt(piece.c_str()));
}

} // namespace Dax
