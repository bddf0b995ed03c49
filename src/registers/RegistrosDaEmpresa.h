#pragma once

#include <QDate>
#include <QString>

#include "registers/Endereco.h"

// Records of rows of a company database: their fields, Limpa and Copia. The
// company data module gives them their database verbs.

// Bank account columns of TRABALHADOR.
class TClssCadContaBancaria {
 public:
  TClssCadContaBancaria() { Limpa(); }
  void Limpa();
  void Copia(const TClssCadContaBancaria& origem);

  qint32 Id = -1;
  QString Conta;
  QString Banco;
  QString Agencia;
};

// A job position of table CARGOS.
class TClssCadCargos {
 public:
  TClssCadCargos() { Limpa(); }
  void Limpa();
  void Copia(const TClssCadCargos& origem);

  bool Encontrado = false;
  qint32 Id = -1;
  QString Codigo, Descricao, CBO, AcumulaCargo, ContagemTempoEspecial, DedicExclusiva, NrLeiCargo;
  QDate DataLei;
  QString SituacaoGeradaPelaLei;
  QDate IniValidade, FimValidade;
  QString ESocialStatus;
  QDate ESocialDataStatus;
  QString ESocialIdXml, ESocialRecibo;
};

// A department of table DEPARTAMENTOS; its CNPJ and CEI are the one column CEI_CNPJ.
class TClssCadDepartamentos {
 public:
  TClssCadDepartamentos() { Limpa(); }
  void Limpa();
  void Copia(const TClssCadDepartamentos& origem);

  qint32 Id = -1;
  QString Codigo, Nome, TipoIdentificacao;
  QString CNPJ;  // 18 blanks after Limpa
  QString CEI;   // 15 blanks after Limpa
  TClssEndereco Endereco;
  QString Telefone, Email, Contato;
};

// A work schedule of table HORARIOS.
class TClssCadHorarios {
 public:
  TClssCadHorarios() { Limpa(); }
  void Limpa();
  void Copia(const TClssCadHorarios& origem);

  qint32 Id = -1;
  QString Codigo, Descricao, HrEntr, HrSaida;
  int DurJornada = 0;
  QString PerHorFlex, TpIntervalo;
  int DurIntervalo = 0;
  QString IniIntervalo, TermIntervalo;
  QDate IniValidade, FimValidade;
  QString ESocialStatus;
  QDate ESocialDataStatus;
  QString ESocialIdXml, ESocialRecibo;
};

// A tax allotment of table LotacaoTribut.
class TClssCadLotacaoTribut {
 public:
  TClssCadLotacaoTribut() { Limpa(); }
  void Limpa();
  void Copia(const TClssCadLotacaoTribut& origem);

  bool Encontrado = false;
  qint32 Id = -1;
  QString Codigo, Descricao, TipoLotacao, TpInsc, Inscri, FPAS, CodTerceiros, CodTercsSusp, TpInscContrat,
      InscriContrat, TpInscProp, InscriProp;
  QDate IniValidade, FimValidade;
  QString ESocialStatus;
  QDate ESocialDataStatus;
  QString ESocialIdXml, ESocialRecibo;
};

// An accounting rule of table GRUPOCONTAB1: which accounts a movement type posts to.
class TClssCadGrupoContabil {
 public:
  TClssCadGrupoContabil() { Limpa(); }
  void Limpa();
  void Copia(const TClssCadGrupoContabil& origem);

  qint32 Id = -1;
  QString TipoMovto, Formula, Debitar, Creditar, Observacao;
};
