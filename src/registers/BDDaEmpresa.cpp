/*
 * Names the database files of a company and passes their creation, connection and disconnection to
 * the module registered for the descriptor's tag. Sistema has to be set first, then DefineArquivos
 * fills the names, and only then do the other calls have files to work on. The registered modules
 * are shared by all descriptors and looked up at each call, so registering or removing one also
 * affects descriptors that already exist.
 */
#include "registers/BDDaEmpresa.h"

#include "datamodules/uDMPrincipal.h"

namespace {

IBancosDaEmpresa* g_bancosZEV = nullptr;
IBancosDaEmpresa* g_bancosKOR = nullptr;

}  // namespace

const QString TClssBDDaEmpresa::SistemaZEV = QStringLiteral("ZEV");
const QString TClssBDDaEmpresa::SistemaKOR = QStringLiteral("KOR");

// Each tag has one slot: a later registration replaces the earlier one, and an unknown tag is
// ignored.
void DefineBancosDaEmpresa(const QString& sistema, IBancosDaEmpresa* modulo) {
  if (sistema == TClssBDDaEmpresa::SistemaZEV)
    g_bancosZEV = modulo;
  else if (sistema == TClssBDDaEmpresa::SistemaKOR)
    g_bancosKOR = modulo;
}

TClssBDDaEmpresa::TClssBDDaEmpresa() { Limpa(); }

void TClssBDDaEmpresa::Limpa() {
  Sistema.clear();
  Extensao.clear();
  PastaBase.clear();
  ArquivoDoBanco.clear();
  ArquivoDoBancoESocial.clear();
  Criado = false;
  Conectado = false;
}

IBancosDaEmpresa* TClssBDDaEmpresa::Modulo() const {
  if (Sistema == SistemaZEV) return g_bancosZEV;
  if (Sistema == SistemaKOR) return g_bancosKOR;
  return nullptr;
}

bool TClssBDDaEmpresa::DefineArquivos(const QString& pasta, const QString& codigo) {
  if (Sistema != SistemaZEV && Sistema != SistemaKOR) return false;
  Extensao = QStringLiteral(".FDB");
  PastaBase = pasta;
  if (!PastaBase.endsWith(QLatin1Char('/'))) PastaBase += QLatin1Char('/');
  // Old names are dropped before the code is checked, so a refused code cannot leave another
  // company's files in the descriptor.
  ArquivoDoBanco.clear();
  ArquivoDoBancoESocial.clear();
  // The code becomes part of a file name.
  if (!CodigoDeEmpresaParaArquivo(codigo)) return false;
  // With tag ZEV, folder /base and code 012 this gives /base/Dados/ZEV012, hence ZEV012.FDB and
  // ZEV012ES.FDB.
  const QString prefixo = PastaBase + QStringLiteral("Dados/") + Sistema + codigo.trimmed();
  ArquivoDoBanco = prefixo + Extensao;
  if (Sistema == SistemaZEV) ArquivoDoBancoESocial = prefixo + QStringLiteral("ES") + Extensao;
  return true;
}

void TClssBDDaEmpresa::CriaBancos() {
  if (Sistema != SistemaZEV) return;
  // Lowered first, so a missing module or a false answer leaves both flags false.
  Criado = false;
  Conectado = false;
  if (IBancosDaEmpresa* modulo = Modulo(); modulo && modulo->CriaBancos(*this)) {
    Criado = true;
    Conectado = true;
  }
}

bool TClssBDDaEmpresa::Conecta() {
  if (Sistema != SistemaZEV && Sistema != SistemaKOR) return false;
  IBancosDaEmpresa* modulo = Modulo();
  Conectado = modulo && modulo->Conecta(*this);
  return Conectado;
}

bool TClssBDDaEmpresa::Desconecta() {
  if (Sistema != SistemaZEV && Sistema != SistemaKOR) return false;
  IBancosDaEmpresa* modulo = Modulo();
  // Without its module nothing of this pair can be connected.
  const bool fechou = !modulo || modulo->Desconecta(*this);
  // When the module fails to close, Conectado keeps its earlier value.
  if (fechou) Conectado = false;
  return fechou;
}
