// kelvra_gallery DIR: the gallery command on its own, without the kvr tool.
#include "kvr_commands.h"

int main(int argc, char** argv) { return CmdGallery(argc - 1, argv + 1); }
