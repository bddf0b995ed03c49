#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

#include "registers/RegistroPrincipal.h"

// A payroll event (rubric) of table EVENTOS (main database).
class TClssCadEventos : public TClssRegistroPrincipal {
 public:
  explicit TClssCadEventos(TRegistrosPrincipais* registros = nullptr);

  int Codigo() const { return m_codigo; }
  // The number, and the key of the event that has it: a number no event has
  // yet leaves Id as it was, so a new event can be numbered before it is written.
  void SetCodigo(int codigo);

  QString Inativo;
  QString TabelaDeRubricas;
  QString Descricao;  // kept whole: the column holds 100 characters since 2020
  QString ClasseResc;
  QString ClasseESocial;
  QString Tipo;
  QString TipoDeRubrica;
  QString Coeficiente;  // "T", "H", "D": QUANTIDADE is the rate; "V": the quantity
  double Quantidade = 0;
  double Taxa = 0;
  bool PedeQuantidade = false;
  double ValorCoeficiente = 0;
  QString FormulaInicial;
  QString Formula;
  QString CodIncidPrev;
  QString CodIncidIRRF;
  QString CodIncidFGTS;
  QString CodIncidContribSindLaboral;
  QString IRRF;
  QString INSS;
  QString FGTS;
  QString RAIS;
  QString CodFPAS;
  QString Ferias;  // FERIAS and FERIASTERC alike
  QString SalFamilia;
  QString E13NaResci;
  QString MediaFerias;
  QString Media13Sal;
  QString Observacao;
  QDate IniValidade;
  QDate FimValidade;
  QString ESocialStatus;
  QDate ESocialDataStatus;  // written, not read back
  QString ESocialIdXml;     // written, not read back
  QString ESocialRecibo;    // written, not read back

  void Limpa() override;
  void Copia(const TClssCadEventos& origem);
  // Id := IDEVENTO of the search dataset's current row, when it has one.
  void LeID();
  // The fields, key and code of a row given column by column, without a
  // lookup and without moving a cursor: the payroll keeps the catalogue of a
  // run as values made so.
  void LeDaLinha(const std::function<QVariant(const QString&)>& valor);
  // The columns a write gives the row, one by one, key aside: what LeDaLinha
  // reads back.
  void GravaNaLinha(const std::function<void(const QString&, const QVariant&)>& grava) const;
  // The number alone: the key is left as it is and nothing is looked up (an
  // entry without an event, or one whose event comes from a catalogue read
  // before).
  void DefineCodigoSemProcurar(int codigo) { m_codigo = codigo; }

 protected:
  TTabela& Tabela() const override { return Registros().TabelaCadEventos(); }
  TTabelaDePesquisa& TabelaPesquisa() const override { return Registros().TabelaPesquisaCadEventos(); }
  TRegraDeLocalizacao RegraDeLocalizacao() const override;
  void LeCampos(const TCursorDeDados& linha) override;
  void GravaCampos(TTabela& tabela) const override;

 private:
  void LeColunas(const std::function<QVariant(const QString&)>& valor);

  int m_codigo = -1;
};
