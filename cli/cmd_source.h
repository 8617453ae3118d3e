// kvr source: the generated program text for a chart file.
#pragma once

// Runs "kvr source FILE ..." with the arguments after "source"; returns the exit code.
int CmdSource(int argc, char** argv);

// The lines of the help text that describe the command.
extern const char kSourceHelp[];
