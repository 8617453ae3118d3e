// What the get-source dialog shows and does, apart from its window: the development
// systems, the check marks it starts with, which options a system allows, and the
// generator run on OK.
#pragma once

#include <array>
#include <string_view>

#include "chart_document.h"
#include "shell_state.h"
#include "source_context.h"
#include "dev_systems.h"

namespace kvr {

// The dialog's choices: the list entry and one checked option per group.
struct SourceChoices {
    int systemIndex = 0;  // position in kDevSystems
    bool complete = true;  // "Complete, ready-to-go source", else "Only  KVR-related source"
    int dllStyle = 1;      // 1 extended, 2 compact, 3 data string
    int axStyle = 2;       // 1 extended, 2 compact, 3 data string
};

// The choices shown when the dialog opens, from the stored options (0 = never chosen).
SourceChoices InitialSourceChoices(const SourceOptions& options);

// Which options a system allows. A check mark stays where it is when its option is
// disabled, except that VB .NET using the DLL moves the layout to "Only".
struct SourceEnabling {
    bool dllGroup = false;      // layout and DLL style groups with their options
    bool axGroup = false;       // ActiveX style group with its options
    bool completeOption = false;
    bool dllExtended = false;
    bool axDataString = false;
    bool forceOnly = false;
};
SourceEnabling SourceEnablingFor(int code);

// Applies a change of the list selection: the enabling of the new system and the check
// mark it forces.
void SelectDevSystem(SourceChoices& choices, int systemIndex);

// The options stored on OK.
SourceOptions OptionsFromChoices(const SourceChoices& choices, const SourceOptions& previous);

// Runs the generator for the stored options and copies the text to the clipboard;
// 0 on success, -1 when it could not be delivered.
int RunSourceGenerator(ChartDocument& doc, const SourceOptions& options, const SourceContext& ctx);

}  // namespace kvr
