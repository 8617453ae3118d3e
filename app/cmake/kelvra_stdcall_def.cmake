# Writes a module-definition file that names every call of kelvra.h with its stdcall
# decoration (KVR_Draw@4): the 32-bit import library made from it lets the designer call
# the library, which exports the plain names.
# Usage: cmake -DHEADER=kelvra.h -DDEF=out.def -P kelvra_stdcall_def.cmake
file(READ "${HEADER}" text)
string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/" "" text "${text}")  # comments
string(REGEX REPLACE "[\r\n]+" " " text "${text}")
string(REGEX MATCHALL "KVR_CALL[ ]+KVR_[A-Za-z0-9_]+[ ]*\\([^)]*\\)" calls "${text}")
set(out "LIBRARY kelvra.dll\nEXPORTS\n")
foreach(call IN LISTS calls)
  string(REGEX REPLACE "KVR_CALL[ ]+(KVR_[A-Za-z0-9_]+).*" "\\1" name "${call}")
  string(REGEX REPLACE ".*\\(([^)]*)\\)" "\\1" params "${call}")
  string(STRIP "${params}" params)
  set(bytes 0)
  if(NOT params STREQUAL "" AND NOT params STREQUAL "void")
    # Every parameter is a 32-bit value or a pointer, 4 bytes, but a double by value, 8.
    string(REGEX MATCHALL "," commas "${params}")
    list(LENGTH commas n)
    string(REGEX MATCHALL "double[ ]+[A-Za-z_]" doubles "${params}")
    list(LENGTH doubles d)
    math(EXPR bytes "(${n} + 1) * 4 + ${d} * 4")
  endif()
  string(APPEND out "    ${name}@${bytes}\n")
endforeach()
file(WRITE "${DEF}" "${out}")
