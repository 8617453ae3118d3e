#include "data_file_check.h"

#include "control_surface.h"
#include "file_dialogs.h"
#include "file_io.h"
#include "platform.h"

namespace kvr {

int CheckDataFile(void* owner, const std::string& fileName) {
    std::string bytes;
    if (ReadWholeFile(fileName, bytes) && !bytes.empty()) return 0;
    Messages().Show(owner, "File " + fileName + " seems to be empty", "KVRDesigner ", kMbIconError);
    return -1;
}

bool ChooseDataFile(void* owner, ControlSurface& dialog, int fileNameField) {
    const FileDialogSetup setup{"Open Data File",
                                {{"CSV Files (*.csv)", "*.csv"}, {"All Files (*.*)", "*.*"}},
                                "csv",
                                "",
                                kOfnPathMustExist | kOfnFileMustExist};
    std::string path;
    if (!FileDialogsInUse().AskOpen(owner, setup, path)) return false;
    dialog.SetText(fileNameField, path);
    CheckDataFile(owner, path);
    return true;
}

}  // namespace kvr
