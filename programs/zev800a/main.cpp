#include "app/forms/InicioDoPrograma.h"

int main(int argc, char** argv) { return ExecutaZev800a(argc, argv); }
