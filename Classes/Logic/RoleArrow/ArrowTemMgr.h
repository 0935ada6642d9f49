#pragma once
// The bow templates: bow levels ("res/d_arrow.res", 21 columns), bows
// ("res/d_arrow_bow.res", 21) and stars ("res/d_arrow_star.res", 27), each keyed by
// the text of its first column (a bow level by its decimal text, a star by
// "group_number"); the first row of a key wins. The task tables make the manager
// and delete it. Each template keeps its whole row for the bow feature to read.

#include <string>

#include "Config/TableColumns.h"
#include "Config/TableFile.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CDataParse;

enum EArrow_Type { EArrow_Level = 0, EArrow_Bow = 1, EArrow_Star = 2 };

class IArrowBase {
public:
    virtual ~IArrowBase() {}
    // Reads one table row; true.
    bool Init(CDataParse& in);
    virtual int ClassType() const = 0;
    bool Isa(int kind) const { return kind == ClassType(); }
    std::string GetArrowID() const { return m_strKey; }
    // Copies a template of the same class, its key included; nothing for null or another class.
    void Copy(const IArrowBase* source) {
        if (!source || source->ClassType() != ClassType()) return;
        m_strKey = source->m_strKey;
        m_row = source->m_row;
    }
    // Every column as read (1-based).
    const CTableRow& Row() const { return m_row; }

protected:
    explicit IArrowBase(const std::string& columns) : m_pColumns(&columns) {}

private:
    const std::string* m_pColumns;
    std::string m_strKey;
    CTableRow m_row;
};

class CArrow : public IArrowBase {
public:
    CArrow();
    int ClassType() const override { return EArrow_Level; }
    std::string get_ownskill() const { return Row().S(4); }
    int get_attack() const { return Row().I(12); }
    int get_defence() const { return Row().I(13); }
    int get_dodge() const { return Row().I(14); }
    int get_crit() const { return Row().I(15); }
    int get_maxhp() const { return Row().I(16); }
    int get_maxmp() const { return Row().I(17); }
};

class CArrow_bow : public IArrowBase {
public:
    CArrow_bow();
    int ClassType() const override { return EArrow_Bow; }
};

class CArrow_star : public IArrowBase {
public:
    CArrow_star();
    int ClassType() const override { return EArrow_Star; }
    std::string get_star_name() const { return Row().S(2); }
    int get_neednum() const { return Row().I(9); }
    int get_attack() const { return Row().I(18); }
    int get_defence() const { return Row().I(19); }
    int get_dodge() const { return Row().I(20); }
    int get_crit() const { return Row().I(21); }
    int get_maxhp() const { return Row().I(22); }
    int get_maxmp() const { return Row().I(23); }
};

struct SArrowTempletDataOfSingleType {
    TableMap<std::string, IArrowBase> templets;
    int rowCount = 0;  // as the table announced it
    int kind = 0;      // the kind read into it; 3 once emptied
};

class CArrowTemMgr : public CSingleton<CArrowTemMgr> {
public:
    enum { kKinds = 3, kEmptied = 3 };

    CArrowTemMgr();
    virtual ~CArrowTemMgr();

    // Reads the three tables (a missing one leaves its kind empty); true.
    bool Init();
    void ReadRewardData(int kind);
    // A new empty template of the kind's class; null (logged) outside 0-2.
    IArrowBase* NewTempEntity(int kind) const;
    // The template of a kind and key, or null.
    IArrowBase* GetArrowObj(int kind, const std::string& key) const;
    void Destroy();
    // A kind's block, null outside 0-2.
    const SArrowTempletDataOfSingleType* GetTempletData(int kind) const;

private:
    CArrowTemMgr(const CArrowTemMgr&) = delete;
    CArrowTemMgr& operator=(const CArrowTemMgr&) = delete;

    SArrowTempletDataOfSingleType m_tables[kKinds];
};

}  // namespace Dax
