// Commands of the kvr tool that live in their own files. Each takes the
// arguments after the command name.
#pragma once

// kvr gallery DIR: one PNG per chart type and style of the Kelvra library.
int CmdGallery(int argc, char** argv);
// kvr render FILE.kvr -o OUT: the chart drawn as the designer's preview draws it, to a
// PNG, SVG or PDF file chosen by the extension.
int CmdRender(int argc, char** argv);
