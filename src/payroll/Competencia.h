#pragma once

#include <QDate>
#include <QString>

#include "payroll/DadosFuncionarioNoMes.h"
#include "payroll/FGTSAGravar.h"
#include "payroll/TipoMovto.h"

// The payroll month of one worker: the competence "YYYYMM" with its period,
// the worker's month data and the nine movement types.
class TClssCompetencia {
 public:
  TClssCompetencia();
  TClssCompetencia(const TClssCompetencia&) = delete;
  TClssCompetencia& operator=(const TClssCompetencia&) = delete;

  // Competence "188912", no period, no Sundays or holidays, month data and
  // types cleared.
  void Limpa();
  void LimpaTipos();

  QString LeAno() const { return TextoAno; }
  QString LeMes() const { return TextoMes; }
  QString LeAnoMes() const { return TextoAnoMes; }
  void DefineAno(const QString& ano) { TextoAno = ano; }
  void DefineMes(const QString& mes) { TextoMes = mes; }
  // Any text gives a competence: too short, "000000" and empty are "188912";
  // the year goes up to 1889 at least and the month into 1-12. The period
  // follows; FimEfetivo is left alone.
  void DefineAnoMes(const QString& anoMes);

  QDate LeDataInicial() const { return DataInicial; }
  void DefineDataInicial(const QDate& data) { DataInicial = data; }
  QDate LeDataFinal() const { return DataFinal; }
  // FimEfetivo goes with it.
  void DefineDataFinal(const QDate& data);

  // Days of the leave (of the vacation) inside the period, kept in the month data.
  int DiasDeAfastamentoNoMes();
  int DiasDeFeriasNoMes();

  // The type of the letter, or none.
  TClssTipoMovto* Tipo(TTipoMovimento codigo);
  const TClssTipoMovto* Tipo(TTipoMovimento codigo) const;
  // The part of the type being worked on: the current type's sub-type; none
  // when the current letter is no type.
  QString ParteEmTrabalho() const;

  // The type being worked on (the controller's current type). It changes
  // where the month's type is chosen, or for a while through TTipoEmTrabalho.
  TTipoMovimento TipoAtual() const { return m_tipoAtual; }
  void EscolheOTipoDoMes(TTipoMovimento tipo) { m_tipoAtual = tipo; }
  QString TextoAno;
  QString TextoMes;
  QString TextoAnoMes;
  QDate DataInicial;
  QDate DataFinal;
  int Domingos = 0;
  int Feriados = 0;  // given by the caller
  TClssDadosFuncionarioNoMes DadosDoMes;
  QDate FimEfetivo;  // the period's end for entry dates (a termination, a vacation start)
  TClssTipoMovto MovtoN;
  TClssTipoMovto MovtoF;
  TClssTipoMovto MovtoD;
  TClssTipoMovto MovtoR;
  TClssTipoMovto MovtoP;
  TClssTipoMovto MovtoA;
  TClssTipoMovto MovtoT;
  TClssTipoMovto MovtoM;
  TClssTipoMovto MovtoG;
  // The FGTS its calculations worked out for the header, left for the save.
  TFGTSAGravar FGTSAGravar;

 private:
  TTipoMovimento m_tipoAtual = TTipoMovimento::Normal;
  int DiasDentroDoPeriodo(const QDate& inicio, const QDate& fim) const;
};
