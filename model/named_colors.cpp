#include "named_colors.h"

#include <iterator>

namespace kvr {

namespace {

constexpr int32_t Argb(uint32_t value) { return static_cast<int32_t>(value); }

constexpr NamedColor kColors[] = {
    {"AliceBlue", Argb(0xFFF0F8FF)},  // 1
    {"AntiqueWhite", Argb(0xFFFAEBD7)},  // 2
    {"Aquamarine", Argb(0xFF7FFFD4)},  // 3
    {"ArmyGreen", Argb(0xFF669966)},  // 4
    {"AutumnOrange", Argb(0xFFFF6633)},  // 5
    {"AvocadoGreen", Argb(0xFF669933)},  // 6
    {"Azure", Argb(0xFFF0FFFF)},  // 7
    {"BabyBlue", Argb(0xFF6699FF)},  // 8
    {"BananaYellow", Argb(0xFFCCCC33)},  // 9
    {"Beige", Argb(0xFFF5F5DC)},  // 10
    {"Bisque", Argb(0xFFFFE4C4)},  // 11
    {"Black", Argb(0xFF000000)},  // 12
    {"BlanchedAlmond", Argb(0xFFFFEBCD)},  // 13
    {"Blue", Argb(0xFF0000FF)},  // 14
    {"BlueViolet", Argb(0xFF8A2BE2)},  // 15
    {"Brown", Argb(0xFFA52A2A)},  // 16
    {"BurlyWood", Argb(0xFFDEB887)},  // 17
    {"CadetBlue", Argb(0xFF5F9EA0)},  // 18
    {"Chalk", Argb(0xFFFFFF99)},  // 19
    {"Chartreuse", Argb(0xFF7FFF00)},  // 20
    {"Chocolate", Argb(0xFFD2691E)},  // 21
    {"Coral", Argb(0xFFFF7F50)},  // 22
    {"CornflowerBlue", Argb(0xFF6495ED)},  // 23
    {"Cornsilk", Argb(0xFFFFF8DC)},  // 24
    {"Crimson", Argb(0xFFDC143C)},  // 25
    {"Cyan", Argb(0xFF00FFFF)},  // 26
    {"DarkBlue", Argb(0xFF00008B)},  // 27
    {"DarkBrown", Argb(0xFF663333)},  // 28
    {"DarkCrimson", Argb(0xFF993366)},  // 29
    {"DarkCyan", Argb(0xFF008B8B)},  // 30
    {"DarkGold", Argb(0xFFCC9933)},  // 31
    {"DarkGoldenrod", Argb(0xFFB8860B)},  // 32
    {"DarkGray", Argb(0xFFA9A9A9)},  // 33
    {"DarkGreen", Argb(0xFF006400)},  // 34
    {"DarkKhaki", Argb(0xFFBDB76B)},  // 35
    {"DarkMagenta", Argb(0xFF8B008B)},  // 36
    {"DarkOliveGreen", Argb(0xFF556B2F)},  // 37
    {"DarkOrange", Argb(0xFFFF8C00)},  // 38
    {"DarkOrchid", Argb(0xFF9932CC)},  // 39
    {"DarkRed", Argb(0xFF8B0000)},  // 40
    {"DarkSalmon", Argb(0xFFE9967A)},  // 41
    {"DarkSeaGreen", Argb(0xFF8FBC8B)},  // 42
    {"DarkSlateBlue", Argb(0xFF483D8B)},  // 43
    {"DarkSlateGray", Argb(0xFF2F4F4F)},  // 44
    {"DarkTurquoise", Argb(0xFF00CED1)},  // 45
    {"DarkViolet", Argb(0xFF9400D3)},  // 46
    {"DeepAzure", Argb(0xFF6633FF)},  // 47
    {"DeepPink", Argb(0xFFFF1493)},  // 48
    {"DeepPurple", Argb(0xFF330066)},  // 49
    {"DeepRiver", Argb(0xFF6600CC)},  // 50
    {"DeepRose", Argb(0xFFCC3399)},  // 51
    {"DeepSkyBlue", Argb(0xFF00BFFF)},  // 52
    {"Default", 0},  // 53
    {"DeepYellow", Argb(0xFFFFCC00)},  // 54
    {"DesertBlue", Argb(0xFF336699)},  // 55
    {"DimGray", Argb(0xFF696969)},  // 56
    {"DodgerBlue", Argb(0xFF1E90FF)},  // 57
    {"DullGreen", Argb(0xFF99CC66)},  // 58
    {"EasterPurple", Argb(0xFFCC99FF)},  // 59
    {"FadeGreen", Argb(0xFF99CC99)},  // 60
    {"Firebrick", Argb(0xFFB22222)},  // 61
    {"FloralWhite", Argb(0xFFFFFAF0)},  // 62
    {"ForestGreen", Argb(0xFF228B22)},  // 63
    {"Gainsboro", Argb(0xFFDCDCDC)},  // 64
    {"GhostGreen", Argb(0xFFCCFFCC)},  // 65
    {"GhostWhite", Argb(0xFFF8F8FF)},  // 66
    {"Gold", Argb(0xFFFFD700)},  // 67
    {"Goldenrod", Argb(0xFFDAA520)},  // 68
    {"Grape", Argb(0xFF663399)},  // 69
    {"GrassGreen", Argb(0xFF009933)},  // 70
    {"Gray", Argb(0xFF808080)},  // 71
    {"Green", Argb(0xFF008000)},  // 72
    {"GreenYellow", Argb(0xFFADFF2F)},  // 73
    {"Honeydew", Argb(0xFFF0FFF0)},  // 74
    {"HotPink", Argb(0xFFFF69B4)},  // 75
    {"IndianRed", Argb(0xFFCD5C5C)},  // 76
    {"Indigo", Argb(0xFF4B0082)},  // 77
    {"Ivory", Argb(0xFFFFFFF0)},  // 78
    {"KentuckyGreen", Argb(0xFF339966)},  // 79
    {"Khaki", Argb(0xFFF0E68C)},  // 80
    {"Lavender", Argb(0xFFE6E6FA)},  // 81
    {"LavenderBlush", Argb(0xFFFFF0F5)},  // 82
    {"LawnGreen", Argb(0xFF7CFC00)},  // 83
    {"LemonChiffon", Argb(0xFFFFFACD)},  // 84
    {"LightBlue", Argb(0xFFADD8E6)},  // 85
    {"LightCoral", Argb(0xFFF08080)},  // 86
    {"LightCyan", Argb(0xFFE0FFFF)},  // 87
    {"LightGoldenrod", Argb(0xFFEEDD82)},  // 88
    {"LightGoldenrodYellow", Argb(0xFFFAFAD2)},  // 89
    {"LightGray", Argb(0xFFD3D3D3)},  // 90
    {"LightGreen", Argb(0xFF90EE90)},  // 91
    {"LightOrange", Argb(0xFFFF9933)},  // 92
    {"LightPink", Argb(0xFFFFB6C1)},  // 93
    {"LightSalmon", Argb(0xFFFFA07A)},  // 94
    {"LightSeaGreen", Argb(0xFF20B2AA)},  // 95
    {"LightSkyBlue", Argb(0xFF87CEFA)},  // 96
    {"LightSlateGray", Argb(0xFF778899)},  // 97
    {"LightSteelBlue", Argb(0xFFB0C4DE)},  // 98
    {"LightViolet", Argb(0xFFFF99FF)},  // 99
    {"LightYellow", Argb(0xFFFFFFE0)},  // 100
    {"Lime", Argb(0xFF00FF00)},  // 101
    {"LimeGreen", Argb(0xFF32CD32)},  // 102
    {"Linen", Argb(0xFFFAF0E6)},  // 103
    {"Magenta", Argb(0xFFFF00FF)},  // 104
    {"Maroon", Argb(0xFF800000)},  // 105
    {"MartianGreen", Argb(0xFF99CC33)},  // 106
    {"MediumAquamarine", Argb(0xFF66CDAA)},  // 107
    {"MediumBlue", Argb(0xFF0000CD)},  // 108
    {"MediumOrchid", Argb(0xFFBA55D3)},  // 109
    {"MediumPurple", Argb(0xFF9370DB)},  // 110
    {"MediumSeaGreen", Argb(0xFF3CB371)},  // 111
    {"MediumSlateBlue", Argb(0xFF7B68EE)},  // 112
    {"MediumSpringGreen", Argb(0xFF00FA9A)},  // 113
    {"MediumTurquoise", Argb(0xFF48D1CC)},  // 114
    {"MediumVioletRed", Argb(0xFFC71585)},  // 115
    {"MidnightBlue", Argb(0xFF191970)},  // 116
    {"MintCream", Argb(0xFFF5FFFA)},  // 117
    {"MistyRose", Argb(0xFFFFE4E1)},  // 118
    {"Moccasin", Argb(0xFFFFE4B5)},  // 119
    {"MoonGreen", Argb(0xFFCCFF66)},  // 120
    {"MossGreen", Argb(0xFF336666)},  // 121
    {"NavajoWhite", Argb(0xFFFFDEAD)},  // 122
    {"Navy", Argb(0xFF000080)},  // 123
    {"OceanGreen", Argb(0xFF669999)},  // 124
    {"OldLace", Argb(0xFFFDF5E6)},  // 125
    {"Olive", Argb(0xFF808000)},  // 126
    {"OliveDrab", Argb(0xFF6B8E23)},  // 127
    {"Orange", Argb(0xFFFFA500)},  // 128
    {"OrangeRed", Argb(0xFFFF4500)},  // 129
    {"Orchid", Argb(0xFFDA70D6)},  // 130
    {"PaleGoldenrod", Argb(0xFFEEE8AA)},  // 131
    {"PaleGreen", Argb(0xFF98FB98)},  // 132
    {"PaleTurquoise", Argb(0xFFAFEEEE)},  // 133
    {"PaleVioletRed", Argb(0xFFDB7093)},  // 134
    {"PaleYellow", Argb(0xFFFFFFCC)},  // 135
    {"PapayaWhip", Argb(0xFFFFEFD5)},  // 136
    {"PeachPuff", Argb(0xFFFFDAB9)},  // 137
    {"Peru", Argb(0xFFCD853F)},  // 138
    {"Pink", Argb(0xFFFFC0CB)},  // 139
    {"Plum", Argb(0xFFDDA0DD)},  // 140
    {"PowderBlue", Argb(0xFFB0E0E6)},  // 141
    {"Purple", Argb(0xFF800080)},  // 142
    {"Red", Argb(0xFFFF0000)},  // 143
    {"RosyBrown", Argb(0xFFBC8F8F)},  // 144
    {"RoyalBlue", Argb(0xFF4169E1)},  // 145
    {"SaddleBrown", Argb(0xFF8B4513)},  // 146
    {"Salmon", Argb(0xFFFA8072)},  // 147
    {"Sand", Argb(0xFFFFCC99)},  // 148
    {"SandyBrown", Argb(0xFFF4A460)},  // 149
    {"SeaGreen", Argb(0xFF2E8B57)},  // 150
    {"SeaShell", Argb(0xFFFFF5EE)},  // 151
    {"Sienna", Argb(0xFFA0522D)},  // 152
    {"Silver", Argb(0xFFC0C0C0)},  // 153
    {"SkyBlue", Argb(0xFF87CEEB)},  // 154
    {"SlateBlue", Argb(0xFF6A5ACD)},  // 155
    {"SlateGray", Argb(0xFF708090)},  // 156
    {"Snow", Argb(0xFFFFFAFA)},  // 157
    {"SpringGreen", Argb(0xFF00FF7F)},  // 158
    {"SteelBlue", Argb(0xFF4682B4)},  // 159
    {"Tan", Argb(0xFFD2B48C)},  // 160
    {"Teal", Argb(0xFF008080)},  // 161
    {"Thistle", Argb(0xFFD8BFD8)},  // 162
    {"Tomato", Argb(0xFFFF6347)},  // 163
    {"Transparent", Argb(0xFFFFFFFE)},  // 164
    {"TropicalPink", Argb(0xFFFF6666)},  // 165
    {"Turquoise", Argb(0xFF40E0D0)},  // 166
    {"Violet", Argb(0xFFEE82EE)},  // 167
    {"VioletRed", Argb(0xFFD02090)},  // 168
    {"Walnut", Argb(0xFF663300)},  // 169
    {"Wheat", Argb(0xFFF5DEB3)},  // 170
    {"White", Argb(0xFFFFFFFF)},  // 171
    {"WhiteSmoke", Argb(0xFFF5F5F5)},  // 172
    {"Yellow", Argb(0xFFFFFF00)},  // 173
    {"YellowGreen", Argb(0xFF9ACD32)},  // 174
};

static_assert(std::size(kColors) == kColorTableSize);

}  // namespace

std::span<const NamedColor> ColorTable() { return kColors; }

NamedColor ColorTableEntry(int index) {
    if (index < 1 || index > kColorTableSize) return {"", 0};
    return kColors[index - 1];
}

}  // namespace kvr
