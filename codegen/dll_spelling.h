// How each development system that uses the DLL spells the parts of the generated text
// that differ between them.
#pragma once

#include <string_view>

namespace kvr {

struct DllSpelling {
    int code;
    std::string_view declare;       // before a declared name: "    Local " or "    Dim "
    std::string_view intSuffix;     // after an integer variable's name
    std::string_view id;            // the chart control's identifier
    std::string_view trueText;
    std::string_view falseText;
    std::string_view textVar;       // the variable that takes long texts
    std::string_view extraTextDecl; // a further text declaration after "sTemp AS STRING"
    std::string_view recordPrefix;  // before a record passed to a call
    std::string_view arraySuffix;   // after an array name passed as data
    std::string_view open;          // array index brackets
    std::string_view close;
    std::string_view typePrefix;    // before a record type name
    bool bcxArrays;                 // dimension lines as "REDIM a[n] AS type"
    std::string_view dataArrays;    // declarations of aData, aData2, aPPC, aColor
    std::string_view pointArrays;   // declarations of aXPos, aYPos
    std::string_view chartOpen;     // the compact create call up to its position
    bool toolTipArgument;           // the compact create call passes the tooltip width
    std::string_view chartCallRecord;  // the extended create call
    std::string_view dataStringDecl;   // declaration of sTemp for the data-string style
    std::string_view createFromFile;   // the data-string style's create call
    std::string_view watermark;
    int lineObjectStyleKind;           // enumeration naming a line object's dash style
    bool everyArgument;                // a C program: calls pass every argument (no optional ones)
};

// The spelling of a development system; PowerBASIC's for a code without one of its own.
const DllSpelling& SpellingFor(int code);

}  // namespace kvr
