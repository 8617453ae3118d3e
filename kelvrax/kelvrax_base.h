// What the generated header of the type library expects from kelvrax_base.idl: the
// system's own declarations.
#pragma once
#include <ocidl.h>
#include <olectl.h>
