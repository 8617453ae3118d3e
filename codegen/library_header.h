// What the declaration files of the BASIC systems are made from: the library's calls
// (its one call list), and the constants and records of kelvra.h, read from the header's
// text so that nothing is written down twice.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// The C types that occur in the library's interface.
enum class CType {
    Void,
    Int,         // int32_t
    Double,      // double
    Handle,      // void*: a window or device context
    Text,        // const char*
    Doubles,     // const double*: the first of an array of values
    Longs,       // const int32_t*: the first of an array of integers
    Record,      // a record, passed by reference (record names its type)
    CharArray,   // char[n] in a record
    Pointer,     // a pointer inside a record (the growable arrays)
};

struct CParam {
    CType type = CType::Int;
    std::string record;  // the record's type for Record
    std::string name;
};

struct CCall {
    std::string name;  // with its KVR_ prefix
    CType result = CType::Int;
    std::vector<CParam> params;
    // Bytes of arguments a 32-bit stdcall export takes off the stack.
    int StackBytes() const;
};

struct CField {
    CType type = CType::Int;
    std::string name;
    int length = 0;  // characters of a CharArray
};

struct CRecord {
    std::string name;
    std::vector<CField> fields;
    bool packed = true;  // inside the header's byte packing
};

struct LibraryHeader {
    std::vector<CCall> calls;
    // Every integer constant of the header, in the header's order.
    std::vector<std::pair<std::string, int32_t>> constants;
    std::vector<CRecord> records;  // in the header's order, aliases included
    const CRecord* Record(std::string_view name) const;
    const CCall* Call(std::string_view name) const;
};

// The calls of the library's call list; the constants and records of the header text.
LibraryHeader ReadLibraryHeader(std::string_view kelvraHeader);

}  // namespace kvr
