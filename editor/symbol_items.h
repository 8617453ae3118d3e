// The symbols a series or a symbol object can show, in the order of their lists.
#pragma once

#include "kelvra.h"
#include "page_table.h"

namespace kvr {

// Each entry pairs the text a list shows with the symbol constant stored for it, and a list built
// from this array has its entries in exactly this order: all eleven full-size symbols, then the
// ten small ones. Because the array is an inline constexpr variable, every file that includes this
// header shares one definition.
inline constexpr ListItem kSeriesSymbols[] = {
    {"No symbol", KVR_SYMBOL_NONE},
    {"Bullet", KVR_SYMBOL_BULLET},
    {"Point", KVR_SYMBOL_POINT},
    {"Diamond", KVR_SYMBOL_DIAMOND},
    {"Square", KVR_SYMBOL_SQUARE},
    {"Star", KVR_SYMBOL_STAR},
    {"Arrow down", KVR_SYMBOL_ARROW_DOWN},
    {"Arrow up", KVR_SYMBOL_ARROW_UP},
    {"Circle", KVR_SYMBOL_CIRCLE},
    {"Rectangle", KVR_SYMBOL_RECTANGLE},
    {"Cross", KVR_SYMBOL_CROSS},
    {"Bullet small", KVR_SYMBOL_BULLET_SMALL},
    {"Point small", KVR_SYMBOL_POINT_SMALL},
    {"Diamond small", KVR_SYMBOL_DIAMOND_SMALL},
    {"Square small", KVR_SYMBOL_SQUARE_SMALL},
    {"Star small", KVR_SYMBOL_STAR_SMALL},
    {"Arrow down small", KVR_SYMBOL_ARROW_DOWN_SMALL},
    {"Arrow up small", KVR_SYMBOL_ARROW_UP_SMALL},
    {"Circle small", KVR_SYMBOL_CIRCLE_SMALL},
    {"Rectangle small", KVR_SYMBOL_RECTANGLE_SMALL},
    {"Cross small", KVR_SYMBOL_CROSS_SMALL},
};

}  // namespace kvr
