#include "Utility/CGlobalData.h"

#include <new>
#include <vector>

#include "Engine/Files.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/CZlibParse.h"

namespace {
const char* const kGlobalFile = "res/d_global.res";
}

CGlobalData::CGlobalData()
{
}

CGlobalData::~CGlobalData()
{
    Destory();
}

void CGlobalData::Destory()
{
    m_mapData.clear();
}

void CGlobalData::Init()
{
    Destory();

    engine::Files* files = engine::Files::getInstance();
    std::vector<unsigned char> bytes = files->getFileData(files->fullPathForFilename(kGlobalFile));
    if (bytes.empty())
    {
        Sarnik::CLog::Log("CGlobalData.log", "全局数据资源文件打开失败        文件【%s】", kGlobalFile);
        return;
    }

    CZlibParse zlib(4095, 4095);
    bool inflated = zlib.Uncompress(bytes.data(), bytes.size());
    std::vector<unsigned char>().swap(bytes);
    if (!inflated)
    {
        // A damaged table must leave a trace: every lookup now falls back to its default.
        Sarnik::CLog::Log("CGlobalData.log", "全局数据资源文件解压失败        文件【%s】", kGlobalFile);
        Dax::ReportNoFileInfo("全局数据资源文件解压失败        文件【%s】", kGlobalFile);
        return;
    }

    Dax::CDataParse parse(zlib.getOutputBuf(), static_cast<unsigned int>(zlib.getOutputBufSize()), true);
    parse.ReadINT(); // header, unused
    const int count = parse.ReadINT();
    for (int i = 0; i < count; ++i)
    {
        const unsigned int before = parse.GetLength();
        std::unique_ptr<GlobalData> row(new (std::nothrow) GlobalData());
        if (!row)
        {
            Sarnik::CLog::Log("CGlobalData.log", "全局数据,据模板空间申请失败    当前编号:【%d】    总编号【%d】", i,
                              count);
            return;
        }
        row->id = parse.ReadINT();
        row->value = parse.ReadINT();
        row->text = parse.ReadString();
        const int id = row->id;
        m_mapData.emplace(id, std::move(row)); // the first row of an id wins
        // A row that read nothing reads as (0, 0, "") and so will every later
        // one; stop instead of spinning through a huge stated count.
        if (parse.GetLength() == before)
            break;
    }
}

GlobalData* CGlobalData::GetGlobalData(int id)
{
    std::map<int, std::unique_ptr<GlobalData> >::iterator it = m_mapData.find(id);
    return it == m_mapData.end() ? nullptr : it->second.get();
}
