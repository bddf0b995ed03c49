/*
 * Gives the staging rows and the message log their record behaviour by passing each table
 * operation to the data module, which knows the columns. A staging record hands over the table it
 * was built with, so one class serves them all. A worker's new row first goes through
 * ReescreveALinhaEsperando, which may turn the insert into an edit of a waiting row. DMeSocial()
 * throws while the module does not exist, so it must be created before a record reaches its table.
 */
#include "esocial-company/uClasseseSocial.h"

#include "foundation/DataZero.h"
#include "registers/CadEmpresa.h"
#include "esocial-company/uDMeSocial.h"

void TClssESocialEvento::Limpa() {
  TClssRegistro::Limpa();
  Operacao.clear();
  ESocialStatus.clear();
  ESocialDataStatus = DataZero();
  ESocialIdXml.clear();
  ESocialRecibo.clear();
}

TTabela& TClssESocialEvento::Tabela() const { return DMeSocial().Tabela(m_tabela); }

TTabelaDePesquisa& TClssESocialEvento::TabelaPesquisa() const { return DMeSocial().TabelaPesquisa(m_tabela); }

void TClssESocialEvento::LeCampos(const TCursorDeDados& linha) { DMeSocial().LeRegistro(m_tabela, linha, *this); }

void TClssESocialEvento::GravaCampos(TTabela& tabela) const { DMeSocial().GravaRegistro(m_tabela, tabela, *this); }

void TClssESocialEvento::GravaColunasDeStatus(TTabela& tabela) const {
  DMeSocial().GravaStatus(m_tabela, tabela, *this);
}

// False has two meanings for the caller, and both lead to the ordinary GravaRegistro: nothing was
// done here, or the waiting row is now in edit state with its columns emptied, ready to be filled.
bool TClssESocialEvento::ReescreveALinhaEsperando() {
  TTabela& linha = Tabela();
  if (!linha.EmInsercao() || ItemEvento == nullptr) return false;
  // The worker's columns as the writer gives them name the row to look for.
  GravaCampos(linha);
  // A null in one of the columns searched by, such as MATRICULA in S2200, finds nothing, and the
  // row stays a new one.
  const std::optional<int> esperando = DMeSocial().LinhaEsperandoDoTrabalhador(m_tabela, linha);
  if (!esperando) return true;
  // The insert is dropped first because the same table must now move to the waiting row and edit
  // it.
  linha.Cancela();
  DMeSocial().ReescreveLinhaDoTrabalhador(m_tabela, *esperando);
  // With 57 as the new key and row 41 waiting, Id becomes 41. The writer puts Id into the key
  // column of tables that ask for it, so a leftover 57 would change the key of the row being
  // rewritten.
  Id = *esperando;
  return false;
}

// ---------------------------------------------------------------------------

const std::vector<TClssCadMsgeSocial::TCampo>& TClssCadMsgeSocial::Campos() {
  using M = TClssCadMsgeSocial;
  // Clearing and reading walk this list, so a column added here is covered by both. Copia and the
  // module's writer name their columns themselves and need the new one added there.
  static const std::vector<TCampo> campos{
      {"CODIGOEMPRESA", &M::CodigoEmpresa},
      {"TIPO", &M::Tipo},
      {"DESCRICAO", &M::Descricao},
      {"OPERACAO", &M::Operacao},
      {"AMBIENTE", &M::Ambiente},
      {"ESOCIALIDXML", &M::ESocialIdXml},
      {"ESOCIALSEQUENCIA", &M::ESocialSequencia},
      {"ESOCIALNOMEXML", &M::ESocialNomeXml},
      {"ESOCIALSTATUS", &M::ESocialStatus},
      {"ESOCIALCOMPLSTATUS", &M::ESocialComplStatus},
      {"ESOCIALCODRESPOSTA", &M::ESocialCodResposta},
      {"ESOCIALDESCRESPOSTA", &M::ESocialDescResposta},
      {"ESOCIALDATASTATUS", &M::ESocialDataStatus},
      {"ESOCIALRECIBO", &M::ESocialRecibo},
      {"ESOCIALHASH", &M::ESocialHash},
      {"ESOCIALDTRECEPCAO", &M::ESocialDtRecepcao},
      {"ESOCIALVERSAPLICRECEPCAO", &M::ESocialVersAplicRecepcao},
      {"ESOCIALPROTOCOLO", &M::ESocialProtocolo},
  };
  return campos;
}

// Gives null for a column not in the list. Copia uses the result unchecked, so the names it passes
// must be listed in Campos.
const TClssCadMsgeSocial::TCampo* TClssCadMsgeSocial::Campo(const QString& coluna) {
  for (const TCampo& campo : Campos())
    if (coluna.compare(QLatin1String(campo.Coluna), Qt::CaseInsensitive) == 0) return &campo;
  return nullptr;
}

TClssCadMsgeSocial::TClssCadMsgeSocial() { TClssCadMsgeSocial::Limpa(); }

void TClssCadMsgeSocial::Limpa() {
  TClssRegistro::Limpa();
  for (const TCampo& campo : Campos())
    std::visit([this](auto membro) { this->*membro = {}; }, campo.Membro);
  // Comes after the loop, which has just emptied this field with the others.
  CodigoEmpresa = EmpresaAtual().Codigo;
}

bool TClssCadMsgeSocial::GravaRegistro(const QString& modo) {
  return DMeSocial().ClssCadMsgeSocialGravaRegistro(*this, modo);
}

void TClssCadMsgeSocial::Copia(const TClssCadMsgeSocial& origem, const QString& modo) {
  const auto copia = [&](std::initializer_list<const char*> colunas) {
    for (const char* coluna : colunas)
      std::visit([&](auto membro) { this->*membro = origem.*membro; }, Campo(QLatin1String(coluna))->Membro);
  };
  // The receipt and hash travel with the identification, so "APENAS STATUS" leaves those of the
  // target as they were, and its Id too.
  if (modo.isEmpty()) {
    Id = origem.Id;
    copia({"CODIGOEMPRESA", "TIPO", "DESCRICAO", "OPERACAO", "AMBIENTE", "ESOCIALIDXML", "ESOCIALSEQUENCIA",
           "ESOCIALNOMEXML", "ESOCIALRECIBO", "ESOCIALHASH"});
  }
  if (modo.isEmpty() || modo == QLatin1String("APENAS STATUS"))
    copia({"ESOCIALSTATUS", "ESOCIALCOMPLSTATUS", "ESOCIALDATASTATUS", "ESOCIALCODRESPOSTA", "ESOCIALDESCRESPOSTA",
           "ESOCIALDTRECEPCAO", "ESOCIALVERSAPLICRECEPCAO", "ESOCIALPROTOCOLO"});
}

TTabela& TClssCadMsgeSocial::Tabela() const { return DMeSocial().TabelaCadMsgeSocial(); }

TTabelaDePesquisa& TClssCadMsgeSocial::TabelaPesquisa() const { return DMeSocial().TabelaPesquisaCadMsgeSocial(); }

void TClssCadMsgeSocial::LeCampos(const TCursorDeDados& linha) {
  DMeSocial().ClssCadMsgeSocialLeRegistro(linha, *this);
}

// A message is written only by GravaRegistro(modo), which the data module
// carries out by its mode: nothing reaches this.
void TClssCadMsgeSocial::GravaCampos(TTabela&) const {}
