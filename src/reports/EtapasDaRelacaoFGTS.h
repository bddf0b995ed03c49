#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "foundation/Moeda.h"
#include "reports/RegistrosDosArquivosLegais.h"

class TDMRelatorios;
class TRelatorio;

// The FGTS relation and the SEFIP file without a window: the form and
// `zevfolha sefip` take the same steps. Amounts are kept as the edits show
// them ("#0.00", decimal comma).
class TEtapasDaRelacaoFGTS {
 public:
  // The lists' items as the form offers them.
  static const QStringList& ItensDoRecolhimentoFGTS();
  static const QStringList& ItensDaModalidade();
  static const QStringList& ItensDoIndicadorFGTS();
  static const QStringList& ItensDoIndicadorGPS();

  QString Competencia;  // "YYYYMM"
  QString Periodo;      // "MM/YYYY"
  QString NumeroDaSefip = QStringLiteral("1");
  QString NumeroDaGPS = QStringLiteral("1");
  bool Sefip13 = false;
  QDate DataInicial, DataFinal;
  QString Departamento;  // code; empty: the whole company
  bool Tomador = false;
  QString ValorDasFaturas;

  QString ValorDevidoAPrevidencia, ValorDescontadoSegurados, TotalSalarioFamilia, CompensacaoPrevidenciaSocial,
      ComercProdRural, ReceitaEventoDesportivo, TotalLiquido;
  QString IndicadorRecolhimentoFGTS = ItensDoIndicadorFGTS().first();
  QDate DataRecolhimentoFGTS;
  QString IndicadorRecolhimentoGPS = ItensDoIndicadorGPS().first();
  QDate DataRecolhimentoGPS;
  QString CodRecolhimentoFGTS = ItensDoRecolhimentoFGTS().first();
  QString Modalidade;

  // From the last guide read.
  QString CodPagamentoGPS, CodOutrasEntidades, CodFPASDaGuia;

  // Opening: competence, period and days of the working date.
  void Abre();
  // The 13th-salary box ticked: period "13/<year>", both numbers "13".
  void Marca13Salario(bool marcado);
  // Leaving the SEFIP number: the guide's number follows it.
  void SaiDoNumeroDaSefip();

  enum class TEscolha { Invalida, SemGuia, Nova, Existente };
  // "&Ok": the period checked, the guide read (none: told, SemGuia), then
  // the stored SEFIP, when there is one and `recalcula` does not want it
  // recalculated (Existente, read as LeGuiaSefip reads it), or a clean
  // screen (Nova). A closed month's stored SEFIP is not recalculated ("Erro:
  // mês fechado em …", Invalida).
  using TResposta = std::function<bool(const QString& pergunta)>;
  TEscolha Escolhe(const TResposta& recalcula, const TResposta& alteraSegurados);
  void LeGuiaGPS();
  // The stored SEFIP's values; its insured deductions replace the guide's
  // when they differ and `alteraSegurados` says so.
  void LeGuiaSefip(const TResposta& alteraSegurados);
  void LimpaTela();
  // "&Calcular": the insured deductions and the salary family of the period.
  void Calcula();
  void CalculaSomatorio();
  // "&Gravar": the row of the competence and number, found or new. False
  // when it would change a closed month's stored row (the same values pass
  // without a write) or the database refused it (told).
  bool Grava();
  // The stored row, COLUNA and value in data-model order ("." two decimals).
  QList<QPair<QString, QString>> LinhaGravada() const;
  // "&Imprime/Arquivo" up to the file: the department list, the values
  // stored, the file written.
  TResultadoDoArquivoLegal GeraArquivo();
  // The report's header text, template and variables, after GeraArquivo.
  TRelatorio& PreparaImpressao(TDMRelatorios& dm, const QString& modelo) const;

 private:
  bool LocalizaSefip() const;
  // The values differ from the stored row found by LocalizaSefip.
  bool MudaASefipGravada() const;
  QString IdDoDepartamento() const;
};
