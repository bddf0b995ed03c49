/*
 * Carries the load and save steps common to the register classes, which supply their tables,
 * column mapping, search rule and audit stamp through virtual methods. A search positions the
 * datasets, LeRegistro reads the search dataset, and GravaRegistro writes to the edit dataset.
 */
#include "registers/Registro.h"

#include "database/Tabela.h"
#include "datamodules/ManipuladoresDeRegistro.h"
#include "foundation/Valores.h"

// Encontrado is left alone on purpose of order: LeRegistro calls Limpa after a search, and the
// result of that search must survive it.
void TClssRegistro::Limpa() { Id = -1; }

void TClssRegistro::CopiaRegistro(const TClssRegistro& origem) {
  Id = origem.Id;
  Encontrado = origem.Encontrado;
}

bool TClssRegistro::Localiza(const QString& campo, const QVariant& valorProcurado) {
  return LocalizaComo(campo, valorProcurado, false);
}

bool TClssRegistro::LocalizaParcial(const QString& campo, const QVariant& valorProcurado) {
  return LocalizaComo(campo, valorProcurado, true);
}

bool TClssRegistro::LocalizaComo(const QString& campo, const QVariant& valorProcurado, bool parcial) {
  const TRegraDeLocalizacao regra = RegraDeLocalizacao();
  // Reset before the empty-value test, so an empty search also clears an earlier success. Classes
  // whose rule keeps no Encontrado have it untouched.
  if (regra.GuardaEncontrado) Encontrado = false;
  if (Vazio(valorProcurado)) return false;
  const bool achou = Registros::LocalizaNoRegistro(Tabela(), TabelaPesquisa(), campo, valorProcurado,
                                                   {regra.Rele, regra.EdicaoAcompanha, parcial});
  if (achou && regra.GuardaEncontrado) Encontrado = true;
  return achou;
}

void TClssRegistro::LeRegistro() {
  // Runs before the row is checked, so a failed search leaves a cleared record with Id -1, not the
  // previous row's data.
  Limpa();
  const TTabelaDePesquisa& pesquisa = TabelaPesquisa();
  if (!pesquisa.Ativa() || pesquisa.Fim() || pesquisa.Linha() < 0) return;
  const QVariant chave = pesquisa.Valor(Tabela().NomeDaChave());
  if (!chave.isNull()) Id = chave.toInt();
  LeCampos(pesquisa);
}

void TClssRegistro::AnunciaBuscas(const QString& campo, const QStringList& valores) {
  QVariantList anunciadas;
  anunciadas.reserve(valores.size());
  for (const QString& valor : valores) anunciadas << valor;
  Tabela().AnunciaBuscas(campo, anunciadas);
}

void TClssRegistro::InsereRegistro() {
  const QVariant chave = Registros::InsereNoRegistro(Tabela());
  Id = chave.isNull() ? -1 : chave.toInt();
}

void TClssRegistro::EditaRegistro() { Tabela().Edita(); }

bool TClssRegistro::GravaRegistro() {
  TTabela& tabela = Tabela();
  // The fields must be in the row before either route below, because both end by posting it.
  GravaCampos(tabela);
  switch (Carimbo()) {
    case TCarimboDeAuditoria::Principal:
      return Registros::GravaNoRegistro(Registros::TModulo::Principal, tabela);
    case TCarimboDeAuditoria::Empresa:
      return Registros::GravaNoRegistro(Registros::TModulo::Empresa, tabela);
    case TCarimboDeAuditoria::Nenhum:
      break;
  }
  return tabela.Grava();
}

bool TClssRegistro::EmInsercao() const { return Tabela().EmInsercao(); }

bool TClssRegistro::EmEdicao() const { return Tabela().EmEdicao(); }

bool TClssRegistroESocial::GravaStatus() {
  TTabela& tabela = Tabela();
  tabela.Edita();  // the current row; a row being typed stays as it is
  GravaColunasDeStatus(tabela);
  return tabela.Grava();
}
