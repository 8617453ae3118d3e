# widl writes the type library's default texts into the C++ header as default
# arguments (BSTR Name = L""), which C++ does not allow for a non-const pointer. The
# defaults are the type library's business; the header loses them.
file(READ ${HEADER} text)
string(REPLACE " = L\"\"" "" text "${text}")
file(WRITE ${HEADER} "${text}")
