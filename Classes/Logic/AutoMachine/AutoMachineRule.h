#pragma once
// The hero's auto-play settings, kept on the server (131101 in, 131201 out), the
// base tile of the running auto-fight, and the answers the auto-play actions ask
// for: the next monster, the next dropped goods, the potion to drink and whether
// an item may be sold.

#include <functional>

#include "Eneity/PathSeek.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CDataParse;
class CItem;

// Where auto-fight seeks monsters around its base tile.
// One byte on the wire; a kind this client does not know is kept and sent back as it came.
enum EAutoPlugType : unsigned char {
    EAutoPlug_AttackRange = 0,  // within the hero's attack range
    EAutoPlug_ViewSize = 1,     // within one view size
    EAutoPlug_WholeMap = 2,
};

class CAutoMachineRule : public CSingleton<CAutoMachineRule> {
public:
    CAutoMachineRule();
    virtual ~CAutoMachineRule();

    // Every setting back to its default.
    void Init();
    // The settings record of 131101. A health percent of 0, or a record that ends
    // before it, means the server holds none for this hero: the flags are taken, the
    // health threshold goes back to 50 and the client's settings are sent back. A
    // record cut after a non-zero health percent is logged and dropped whole (false).
    bool InitByParser(CDataParse& in);
    // Sends every setting as 131201.
    bool SaveDataByServer();

    // Stores the tile and, when the current map can place it, its pixel centre.
    void SetPlugBasicPos(PathSeek::Position tile);
    PathSeek::Position GetPlugBasicPos() const { return m_PlugBasicPos; }
    float GetPlugBasicPosPixelX() const { return m_fPlugBasicPosPixelX; }
    float GetPlugBasicPosPixelY() const { return m_fPlugBasicPosPixelY; }

    unsigned char GetRevertHpPercent() const { return m_nRevertHpPercent; }
    void SetRevertHpPercent(char value) { m_nRevertHpPercent = static_cast<unsigned char>(value); }
    unsigned char GetRevertMpPercent() const { return m_nRevertMpPercent; }
    void SetRevertMpPercent(char value) { m_nRevertMpPercent = static_cast<unsigned char>(value); }
    unsigned char GetRevertSpPercent() const { return m_nRevertSpPercent; }
    void SetRevertSpPercent(char value) { m_nRevertSpPercent = static_cast<unsigned char>(value); }
    bool GetAutoSell() const { return m_bAutoSell; }
    void SetAutoSell(bool on) { m_bAutoSell = on; }
    unsigned char GetAutoSellItemColor() const { return m_nAutoSellItemColor; }
    void SetAutoSellItemColor(char value) { m_nAutoSellItemColor = static_cast<unsigned char>(value); }
    unsigned char GetAutoSellItemLv() const { return m_nAutoSellItemLv; }
    void SetAutoSellItemLv(char value) { m_nAutoSellItemLv = static_cast<unsigned char>(value); }
    EAutoPlugType GetAutoMachineType() const { return m_eAutoMachineType; }
    void SetAutoMachineType(EAutoPlugType type) { m_eAutoMachineType = type; }
    bool GetAutoBackCity() const { return m_bAutoBackCity; }
    void SetAutoBackCity(bool on) { m_bAutoBackCity = on; }
    bool GetAutoRelive() const { return m_bAutoRelive; }
    void SetAutoRelive(bool on) { m_bAutoRelive = on; }
    bool GetAutoPickUpMoney() const { return m_bAutoPickUpMoney; }
    void SetAutoPickUpMoney(bool on) { m_bAutoPickUpMoney = on; }
    bool GetAutoPickUpMedcine() const { return m_bAutoPickUpMedcine; }
    void SetAutoPickUpMedcine(bool on) { m_bAutoPickUpMedcine = on; }
    bool GetAutoPickUpTaskItem() const { return m_bAutoPickUpTaskItem; }
    void SetAutoPickUpTaskItem(bool on) { m_bAutoPickUpTaskItem = on; }
    bool GetAutoPickUpEquip() const { return m_bAutoPickUpEquip; }
    void SetAutoPickUpEquip(bool on) { m_bAutoPickUpEquip = on; }
    bool GetAutoPickUpStuff() const { return m_bAutoPickUpStuff; }
    void SetAutoPickUpStuff(bool on) { m_bAutoPickUpStuff = on; }
    bool GetAutoPickUpOther() const { return m_bAutoPickUpOther; }
    void SetAutoPickUpOther(bool on) { m_bAutoPickUpOther = on; }
    int GetDefaultMonsterTempId() const { return m_nDefaultMonsterTempId; }
    void SetDefaultMonsterTempId(int id) { m_nDefaultMonsterTempId = id; }

    // Answers of the choices.
    enum {
        kFound = 0,
        kNoMonster = 1,
        kNoGoods = 2,
        kNoPotion = 3,
        kNoTableOrHero = 5,
    };
    // Monster template never fought automatically.
    static const unsigned int kNeverAttacked = 13501;
    // Flag monsters, fought only while the guild plants flags.
    static const unsigned int kFlagMonsterFirst = 3000;
    static const unsigned int kFlagMonsterLast = 3411;
    // Dropped goods farther than this (pixels, either axis) are left lying.
    static constexpr float kPickUpReach = 170.f;

    // One of the three nearest monsters in the area of the auto-play type (the
    // nearest in a zone), those of the preferred template first.
    int FindAttackable(unsigned long long& id);
    // The nearest dropped goods of a kind picked up, closer than 170 pixels.
    int FindPickUp(unsigned long long& id);
    bool NeedRevertHP();
    bool NeedRevertMP();
    bool NeedRevertSP();
    // The bag item to drink: the strongest when the value is at 70 % or less, else the weakest.
    int FindRevertHPMedic(unsigned long long& id);
    int FindRevertMPMedic(unsigned long long& id);
    int FindRevertSPMedic(unsigned long long& id);
    // Equipment within the sell colour and strengthening level, while auto-sell is on.
    bool CanSell(CItem* item);
    // The colour rank of an append level (0 to 5).
    static int ColorRank(int appendLevel);

    // The draws of the target choice and of the auto-fight's wandering; null goes back
    // to the process generator.
    typedef std::function<long()> RandomSource;
    static void SetRandomSource(RandomSource source);
    static long Random();

private:
    CAutoMachineRule(const CAutoMachineRule&) = delete;
    CAutoMachineRule& operator=(const CAutoMachineRule&) = delete;

    // Flag-word bits and pick-up bits shared by both records.
    enum {
        kFlagAutoSell = 16,
        kFlagBackCity = 32,
        kFlagRelive = 128,
    };
    void _SetPickUpBits(unsigned char bits);
    unsigned char _GetPickUpBits() const;
    void _SetFlags(unsigned int flags);
    // Current and maximum of one hero value: 0 health, 1 inner force, 2 stamina.
    static bool _HeroValue(int which, int& current, int& maximum);
    bool _NeedRevert(int which, unsigned char threshold);
    int _FindRevertMedic(int which, int effectKind, unsigned long long& id);

    unsigned char m_nRevertHpPercent;
    unsigned char m_nRevertMpPercent;
    unsigned char m_nRevertSpPercent;
    bool m_bAutoSell;
    unsigned char m_nAutoSellItemColor;
    unsigned char m_nAutoSellItemLv;
    EAutoPlugType m_eAutoMachineType;
    bool m_bAutoBackCity;
    bool m_bAutoRelive;
    bool m_bAutoPickUpMoney;
    bool m_bAutoPickUpMedcine;
    bool m_bAutoPickUpTaskItem;
    bool m_bAutoPickUpEquip;
    bool m_bAutoPickUpStuff;
    bool m_bAutoPickUpOther;
    PathSeek::Position m_PlugBasicPos;
    float m_fPlugBasicPosPixelX;
    float m_fPlugBasicPosPixelY;
    int m_nDefaultMonsterTempId;
};

}  // namespace Dax
