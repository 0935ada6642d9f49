#pragma once
// The hero's auto-play settings, kept on the server (131101 in, 131201 out), and
// the base tile of the running auto-fight. What stands here so far: the settings,
// their record in both directions and the base tile; the target, loot and potion
// choices come with the auto-play actions.

#include "Eneity/PathSeek.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CDataParse;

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
    // The settings record of 131101. A record cut short is logged and dropped whole
    // (false); a health percent of 0 means the server holds none for this hero, so
    // the client's own go back to it.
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
