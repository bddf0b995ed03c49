#include "reports/CompressaoRapida.h"

#include <dlfcn.h>
#include <zlib.h>

namespace {

thread_local bool t_rapida = false;

}  // namespace

TCompressaoRapida::TCompressaoRapida() : m_antes(t_rapida) { t_rapida = true; }

TCompressaoRapida::~TCompressaoRapida() { t_rapida = m_antes; }

// Stands before zlib's own for every caller of the process (the program is
// linked first); it changes only the default level, only while asked, and
// hands everything to zlib's.
extern "C" int deflateInit_(z_streamp fluxo, int nivel, const char* versao, int tamanho) {
  using TDeflateInit = int (*)(z_streamp, int, const char*, int);
  static const auto kDaZlib = reinterpret_cast<TDeflateInit>(::dlsym(RTLD_NEXT, "deflateInit_"));
  if (!kDaZlib) return Z_VERSION_ERROR;
  if (t_rapida && nivel == Z_DEFAULT_COMPRESSION) nivel = Z_BEST_SPEED;
  return kDaZlib(fluxo, nivel, versao, tamanho);
}
