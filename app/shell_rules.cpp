#include "shell_rules.h"

#include <algorithm>
#include <cstdio>

#include "text_rules.h"

namespace kvr {

std::string AppPathFromModule(std::string_view modulePath, std::string_view currentFolder) {
    const auto slash = modulePath.rfind('\\');
    if (slash == std::string_view::npos) return std::string(currentFolder);
    return std::string(modulePath.substr(0, slash));
}

std::string CommandLineFile(std::string_view args) {
    const auto first = args.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    args.remove_prefix(first);
    if (args.front() == '"') {
        args.remove_prefix(1);
        return std::string(args.substr(0, args.find('"')));
    }
    return std::string(args.substr(0, args.find_last_not_of(" \t") + 1));
}

WindowSize InitialWindowSize(const ShellState& shell) {
    return {shell.nStoredWidth != 0 ? shell.nStoredWidth : 678, shell.nStoredHeight != 0 ? shell.nStoredHeight : 432};
}

std::string HelpFilePath(std::string_view appPath) {
    std::string path = std::string(appPath) + "\\kelvra.chm";
    if (path.size() > 99) path.resize(99);
    return path;
}

bool RegionTabMayOpen(const ChartDocument& doc, int tab) {
    if (tab <= 0) return true;
    if (tab > kRegionCount) return false;
    return doc.Region(tab).nUsed != 0;
}

int DataStringDialogX(int clientWidth) { return clientWidth - 20 < 80 ? 0 : (clientWidth - 100) / 2; }

int SourceDialogY(int clientHeight) {
    const int h = clientHeight - 20;
    return h >= 250 ? (h - 250) / 2 : 0;
}

std::string BitmapProposedName(const std::string& chartFile) {
    if (chartFile == kUntitledName) return {};
    return chartFile.size() > 4 ? chartFile.substr(0, chartFile.size() - 4) : std::string{};
}

std::string FixedTwo(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    if (s == "-0.00") s = "0.00";
    return s;
}

std::string BasicNumber(int value) { return (value < 0 ? "" : " ") + std::to_string(value); }

std::string BasicNumber(double value) { return (value < 0 ? "" : " ") + NumberText(value); }

std::string ProgramVersionLine() {
    return "KVRDesigner (Version " + FixedTwo(kProgramVersion / 100.0) + ")";
}

std::string LibraryVersionLine(double libraryVersion) {
    return "Kelvra.dll (Version " + FixedTwo(libraryVersion) + ")";
}

std::string PictureFailedText(const std::string& path, std::string_view why) {
    return "Error while writing " + path + ": " + std::string(why) + ". The chart picture was not saved.";
}

std::string PrintFailedText(std::string_view why) {
    return "The chart was not printed: " + std::string(why) + ".";
}

}  // namespace kvr
