#pragma once

inline int Menor(int a, int b) { return a < b ? a : b; }
inline int Maior(int a, int b) { return a > b ? a : b; }
