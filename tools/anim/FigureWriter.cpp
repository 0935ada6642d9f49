/*
 * Writes the same one-piece figure sprite into every given folder, then a texture table naming
 * those folders with one page each. The table comes last, so a folder that fails leaves no new
 * table behind.
 */
#include "anim/FigureWriter.h"

#include <utility>

#include "anim/AnimWriter.h"

namespace animw {

bool WriteFigureSet(const std::string& root, const std::string& version, const std::vector<std::string>& folders)
{
    BSpriteWriter figure;
    const int piece = figure.AddModule(0, 0, 20, 40);
    for (int id = 0; id < 82; ++id)
        figure.AddSimpleAnimation({FrameModule{piece, -10, 40, 0}}, {1, 1});
    std::vector<std::pair<std::string, int> > entries;
    for (const std::string& folder : folders) {
        // Each folder must end with a slash, since file names are appended to it directly.
        if (!WriteAnimFolder(root, folder, figure, 1))
            return false;
        entries.push_back(std::make_pair(folder, 1));
    }
    std::string path = root;
    if (!path.empty() && path[path.size() - 1] != '/')
        path += '/';
    return WriteFile(path + "res/d_texture" + version + ".res", TextureTable(entries));
}

} // namespace animw
