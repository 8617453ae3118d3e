#include "source_dialog.h"

#include "activex_source.h"
#include "dll_source.h"

namespace kvr {

namespace {

int IndexOfCode(int code) {
    for (std::size_t i = 0; i < kDevSystems.size(); ++i)
        if (kDevSystems[i].code == code) return static_cast<int>(i);
    return -1;
}

int StyleOrDefault(int style, int fallback) { return style >= 1 && style <= 3 ? style : fallback; }

}  // namespace

SourceChoices InitialSourceChoices(const SourceOptions& options) {
    SourceChoices c;
    // A stored code that is not in the list (2, or a hand-edited value) shows PowerBASIC.
    c.systemIndex = IndexOfCode(options.DevSystem < 1 ? 1 : options.DevSystem);
    if (c.systemIndex < 0) c.systemIndex = IndexOfCode(1);
    c.complete = options.Layout == 0;
    c.dllStyle = StyleOrDefault(options.PBStyle, 1);
    c.axStyle = StyleOrDefault(options.VBStyle, 2);
    SelectDevSystem(c, c.systemIndex);
    return c;
}

SourceEnabling SourceEnablingFor(int code) {
    SourceEnabling e;
    if (IsDllSystem(code)) {
        e.dllGroup = true;
        e.completeOption = code != kDevVbNetDll;
        e.dllExtended = code != kDevVbNetDll;
        e.forceOnly = code == kDevVbNetDll;
    } else {
        e.axGroup = true;
        e.axDataString = code != kDevAsp;
    }
    return e;
}

void SelectDevSystem(SourceChoices& choices, int systemIndex) {
    if (systemIndex < 0 || systemIndex >= static_cast<int>(kDevSystems.size())) return;
    choices.systemIndex = systemIndex;
    if (SourceEnablingFor(kDevSystems[static_cast<std::size_t>(systemIndex)].code).forceOnly) choices.complete = false;
}

SourceOptions OptionsFromChoices(const SourceChoices& choices, const SourceOptions& previous) {
    SourceOptions o = previous;
    o.Layout = choices.complete ? 0 : 1;
    o.DevSystem = kDevSystems[static_cast<std::size_t>(choices.systemIndex)].code;
    o.PBStyle = choices.dllStyle;
    o.VBStyle = choices.axStyle;
    return o;
}

int RunSourceGenerator(ChartDocument& doc, const SourceOptions& options, const SourceContext& ctx) {
    if (IsDllSystem(options.DevSystem))
        return DeliverDllSource(doc, options.PBStyle - 1, options.Layout == 0 ? 1 : 0, options.DevSystem, ctx);
    return DeliverActiveXSource(doc, options.VBStyle, options.DevSystem, ctx);
}

}  // namespace kvr
