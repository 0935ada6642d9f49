#pragma once
// The game server's equipment-growth messages, as payloads (without the message id).
// Layouts by id, big-endian, strings an Int32 byte length and the bytes:
//   130101  the worn piece's record (fixtures::EquipmentRecord), UInt8 outcome (1 success),
//   130102  UInt64 piece, Int32 strengthen bless, Int32 bless tip flag, Int32 stage-up bless
//   130103  Int8, Int32, String
//   130104  Int16 count, count × (UInt64 piece, Int32 ×3 as in 130101)
//   130105  nothing
//   132102  UInt8 slot, a gem record, UInt8
//   132103  UInt8 slot, a gem record, UInt8 success, UInt8 operation, Int32 gain, UInt8 kind
//   132104  UInt8 slot, a gem record, Int32
//   132105  nothing
//   132106  Int32 number, UInt64 id
//   153101  UInt8, Int16 count, per collection Int32 id, Int16 count, per item
//           Int32 template, UInt32 submitted, Int32 required
//   154101  UInt64, Int32 ×3, the piece's change record, UInt8, Int32, Int32
// The counts are written as given (-1: the list's own size), so a test can lie.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/GemRecords.h"
#include "fixtures/PlayerRecords.h"

namespace loopback {

struct StrengthBless {
    uint64_t equipId = 0;
    int32_t strengBless = 0;
    int32_t blessTipFlag = 0;
    int32_t stageUpBless = 0;
};

std::string StrengthResultPayload(const fixtures::EquipmentRecord& piece, uint8_t outcome,
                                  const StrengthBless& bless);
std::string StrengthErrorPayload(int8_t kind, int32_t value, const std::string& text);
std::string StrengthStatePayload(const std::vector<StrengthBless>& entries, int count = -1);

std::string GemChosenPayload(uint8_t slot, const fixtures::GemRecord& gem);
std::string GemUpResultPayload(uint8_t slot, const fixtures::GemRecord& gem, uint8_t success, uint8_t operation,
                               int32_t gain, uint8_t kind);
std::string GemExpExtraPayload(uint8_t slot, const fixtures::GemRecord& gem);
std::string GemScriptPayload(int32_t number, uint64_t id);

struct CollectItem {
    int32_t templateId = 0;
    uint32_t submitted = 0;
    int32_t required = 0;
};
struct CollectProgress {
    int32_t id = 0;
    std::vector<CollectItem> items;
    int itemCount = -1;
};
std::string CollectProgressPayload(const std::vector<CollectProgress>& collections, int count = -1);

// The change record of a worn piece as the smelting result carries it.
struct EquipChangeRecord {
    uint8_t bound = 0;
    uint8_t level = 0;
    uint8_t append = 0;
    uint8_t full = 0;
    int32_t expiry = 0;
    std::vector<std::pair<int32_t, int32_t>> attributes;  // (type, grade)
    int attributeCount = -1;
    uint8_t extra = 0;
    std::string parameters = "{}";
};
std::string SmeltResultPayload(const EquipChangeRecord& change, uint8_t effect = 0);

}  // namespace loopback
