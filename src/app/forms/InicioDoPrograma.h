#pragma once

// Start of zev800a: checks for a screen, prepares the globals and the main
// database (created on first start) and runs the interface loop.
int ExecutaZev800a(int argc, char** argv);

// True when a window system can be reached; says so on stderr when not.
bool TemTelaGrafica(const char* programa);
