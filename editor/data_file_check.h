// The series dialog's check of a data file the user named, and its choice of one.
#pragma once

#include <string>

namespace kvr {

class ControlSurface;

// 0 when the file has content; -1 after telling the user it seems to be empty (also
// when it cannot be read).
int CheckDataFile(void* owner, const std::string& fileName);

// The "Open Data File" dialog: the chosen path goes into the text field `fileNameField`
// of the dialog and is checked (an empty file is reported, the choice stands). False
// when the user cancelled.
bool ChooseDataFile(void* owner, ControlSurface& dialog, int fileNameField);

}  // namespace kvr
