#pragma once

#include <QStringList>

#include <functional>

class TClssCadFuncionarios;
class TClssRescisao;
class TClssCadDependente;
class TCursorDeDados;

// Routines of the company data module that read the worker record from the
// worker register (TRABALHADOR) and write parts of it back. They take record
// classes, so they live beside them.

// The current row of the workers' search dataset into `funcionario` (nothing
// when it stands past its end); also points the dependants register at this
// worker.
void ClssCadFuncionariosLeRegistro(TClssCadFuncionarios& funcionario);
void ClssRescisaoLeRegistro(TClssRescisao& rescisao);
void ClssCadDependenteLeRegistro(TClssCadDependente& dependente);

// The eSocial worker groups of the record from the current search row, with
// the job and the trainee's participants.
void ClssCadFuncionariosLeTudo(TClssCadFuncionarios& funcionario);

// While one lives, a worker read (ClssCadFuncionariosLeRegistro) leaves out
// his eSocial groups with the job and the trainee's participants they name:
// ESocial, Cargo, InstituicaoDeEnsino and AgenteDeIntegracao stay as Limpa
// left them. The month's calculation reads none of them, and a payroll run
// reads one worker after another for his month alone; they were a tenth of
// each worker's reading there. Scopes nest; a read after the outermost one
// ends fills them again. `paraOsEventos`: his identification in those
// groups (CPF, NIS, registration, category) is read all the same, as the
// month's events name him by it, and his dependants are not (Dependentes
// stays empty), as those events name none.
class TTrabalhadoresSemESocial {
 public:
  explicit TTrabalhadoresSemESocial(bool paraOsEventos = false);
  ~TTrabalhadoresSemESocial();
  TTrabalhadoresSemESocial(const TTrabalhadoresSemESocial&) = delete;
  TTrabalhadoresSemESocial& operator=(const TTrabalhadoresSemESocial&) = delete;
  static bool Ativo();
  static bool ParaOsEventos();
  // Every column of the worker row such a read takes, the identification's
  // included: a run over many workers reads these alone
  // (TClssRegistro::DefineColunasDasBuscas), where a whole row is 260 of them.
  static const QStringList& Colunas();

 private:
  bool m_paraOsEventos;
};

// The workers a run reads one after another, announced by `coluna` in the
// run's order: the register reads them a block at a time and, of each row,
// only the columns TTrabalhadoresSemESocial::Colunas names; once the run
// ends it reads whole rows again.
class TTrabalhadoresDaExecucao {
 public:
  TTrabalhadoresDaExecucao(const QString& coluna, const QStringList& valores);
  ~TTrabalhadoresDaExecucao();
  TTrabalhadoresDaExecucao(const TTrabalhadoresDaExecucao&) = delete;
  TTrabalhadoresDaExecucao& operator=(const TTrabalhadoresDaExecucao&) = delete;

 private:
  QString m_coluna;
};

// Writes on the row the edit dataset stands on (a Localiza of the record
// puts it there), with DIGITACAO on a row being inserted or ALTERACAO. The
// status write expects the row in edit state already; the others put it
// there. False when the row was refused (the refusal was shown).
bool GravaStatusESocialFuncionario(const TClssCadFuncionarios& funcionario);
bool GravaAquisitivoFerias(const TClssCadFuncionarios& funcionario);
bool GravaSalarioFuncionario(const TClssCadFuncionarios& funcionario);
bool GravaDadosRescisao(const TClssCadFuncionarios& funcionario);
