#include "Activity/Task/MainTask.h"

#include "SDK/core/CDataParse.h"

namespace Dax {

namespace {

// Columns 25-43 nobody reads yet: 8 numbers, 5 texts, 2 numbers, 2 texts, a number, a text.
void SkipTail(CDataParse& in) {
    for (int i = 0; i < 8; ++i) in.ReadINT();
    for (int i = 0; i < 5; ++i) in.ReadString();
    in.ReadINT();
    in.ReadINT();
    in.ReadString();
    in.ReadString();
    in.ReadINT();
    in.ReadString();
}

}  // namespace

int CMainTask::Init(CDataParse& in) {
    m_nChapter = in.ReadINT();   // 1
    in.ReadString();             // 2
    m_nTaskId = in.ReadINT();    // 3
    m_strName = in.ReadString(); // 4
    in.ReadINT();                // 5 finish type
    in.ReadINT();                // 6
    m_strDesc = in.ReadString(); // 7
    in.ReadString();             // 8
    m_strDesc2 = in.ReadString();// 9
    m_nEndNpc = in.ReadINT();    // 10
    in.ReadString();             // 11 goods needed
    in.ReadString();             // 12 monsters to kill
    in.ReadString();             // 13
    in.ReadString();             // 14
    in.ReadINT();                // 15
    in.ReadINT();                // 16 lowest level
    in.ReadString();             // 17
    m_nExp = in.ReadINT();       // 18
    m_nCoin = in.ReadINT();      // 19
    m_nZq = in.ReadINT();        // 20
    in.ReadINT();                // 21
    in.ReadINT();                // 22
    m_nBindGold = in.ReadINT();  // 23
    m_strGoods = in.ReadString();// 24
    SkipTail(in);
    return 1;
}

}  // namespace Dax
