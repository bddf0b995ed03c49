/*
 * Resets and copies the records of the company's smaller registers. Limpa brings a record back to
 * its state without a row, with Id -1, empty texts and DataZero() in the dates; Copia makes one
 * record repeat another, mostly by plain assignment.
 */
#include "registers/RegistrosDaEmpresa.h"

#include "foundation/DataZero.h"

void TClssCadContaBancaria::Limpa() {
  Id = -1;
  Conta.clear();
  Banco.clear();
  Agencia.clear();
}

void TClssCadContaBancaria::Copia(const TClssCadContaBancaria& o) {
  Id = o.Id;
  Conta = o.Conta;
  Banco = o.Banco;
  Agencia = o.Agencia;
}

void TClssCadCargos::Limpa() {
  // The search flag is reset here too, which the departments, schedules and accounting groups
  // below do not do.
  Encontrado = false;
  Id = -1;
  for (QString* t : {&Codigo, &Descricao, &CBO, &AcumulaCargo, &ContagemTempoEspecial, &DedicExclusiva, &NrLeiCargo,
                     &SituacaoGeradaPelaLei, &ESocialStatus, &ESocialIdXml, &ESocialRecibo})
    t->clear();
  DataLei = IniValidade = FimValidade = ESocialDataStatus = DataZero();
}

// Assignment covers every field, so a field added to the class is copied without a change here,
// but Limpa needs it added by hand.
void TClssCadCargos::Copia(const TClssCadCargos& o) { *this = o; }

void TClssCadDepartamentos::Limpa() {
  Id = -1;
  for (QString* t : {&Codigo, &Nome, &TipoIdentificacao, &Telefone, &Email, &Contato}) t->clear();
  // These two start as blanks of fixed length instead of empty texts; 18 is the length of a masked
  // CNPJ such as "00.000.000/0000-00".
  CNPJ = QString(18, QLatin1Char(' '));
  CEI = QString(15, QLatin1Char(' '));
  Endereco.Limpa();
}

// Id is not copied: the target keeps its own key. Fields are listed one by one, so a new one must
// be added here.
void TClssCadDepartamentos::Copia(const TClssCadDepartamentos& o) {
  Codigo = o.Codigo;
  Nome = o.Nome;
  TipoIdentificacao = o.TipoIdentificacao;
  CNPJ = o.CNPJ;
  CEI = o.CEI;
  Endereco.Copia(o.Endereco);
  Telefone = o.Telefone;
  Email = o.Email;
  Contato = o.Contato;
}

void TClssCadHorarios::Limpa() {
  Id = -1;
  for (QString* t : {&Codigo, &Descricao, &HrEntr, &HrSaida, &PerHorFlex, &TpIntervalo, &IniIntervalo, &TermIntervalo,
                     &ESocialStatus, &ESocialIdXml, &ESocialRecibo})
    t->clear();
  // Durations go back to 0.
  DurJornada = DurIntervalo = 0;
  IniValidade = FimValidade = ESocialDataStatus = DataZero();
}

void TClssCadHorarios::Copia(const TClssCadHorarios& o) { *this = o; }

void TClssCadLotacaoTribut::Limpa() {
  Encontrado = false;
  Id = -1;
  for (QString* t : {&Codigo, &Descricao, &TipoLotacao, &TpInsc, &Inscri, &FPAS, &CodTerceiros, &CodTercsSusp,
                     &TpInscContrat, &InscriContrat, &TpInscProp, &InscriProp, &ESocialStatus, &ESocialIdXml,
                     &ESocialRecibo})
    t->clear();
  IniValidade = FimValidade = ESocialDataStatus = DataZero();
}

void TClssCadLotacaoTribut::Copia(const TClssCadLotacaoTribut& o) { *this = o; }

void TClssCadGrupoContabil::Limpa() {
  Id = -1;
  for (QString* t : {&TipoMovto, &Formula, &Debitar, &Creditar, &Observacao}) t->clear();
}

void TClssCadGrupoContabil::Copia(const TClssCadGrupoContabil& o) { *this = o; }
