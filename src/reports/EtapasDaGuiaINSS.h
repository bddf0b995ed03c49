#pragma once

#include <QDate>
#include <QString>
#include <map>
#include <vector>

#include "foundation/Moeda.h"

class TDMRelatorios;
class TRelatorio;

// The social security guide (GPS) of one month, or of one year's 13th
// salary, without a window: the form and `zevrel gps` take the same steps.
// The guide's values are the texts of the form's controls, by control name.

// How a control's text is stored in its MOVTOGPS column.
enum class TTipoDoCampoDaGuia { Competencia, Texto, Inteiro, Valor, Taxa };

struct TCampoDaGuia {
  QString Controle;  // "mSalarioFolha"
  QString Coluna;    // "VLRFOLHA"
  TTipoDoCampoDaGuia Tipo;
  QString Rotulo;    // the caption on the screen
  int Tamanho = 0;   // characters of a text column
};

// The guide's controls in the order of its row (the order they are stored
// and listed).
const std::vector<TCampoDaGuia>& CamposDaGuiaINSS();
const TCampoDaGuia* CampoDaGuiaINSS(const QString& controle);

// "Cut to two decimals", the social security's method: rounded half away
// from zero at the fourth decimal, then truncated at the second.
Moeda CortaEmDuasCasas(const Moeda& valor, const Moeda& taxa, const Moeda& outroValor, const Moeda& outraTaxa);

// The third parties' rule: the exact product rounded half away from zero
// to the cent.
Moeda ArredondaEmDuasCasas(const Moeda& valor, const Moeda& taxa);

// The payroll of the 13th salary's guide of `ano`, worker by worker
// (IDFUNCIONARIO): each employee's share of what its "Empregados" field adds
// up, of the department of that id (empty: the whole company). The SEFIP of
// the 13th declares these shares, so the two never differ.
std::map<qint64, Moeda> FolhaDaGuiaDo13PorTrabalhador(int ano, const QString& idDepartamento);

class TClssCadPerfilEmpresa;
// The guide's payment code by the company's regime: the general companies'
// codes follow the Simples option and the kind of inscription (2100 CNPJ,
// 2208 CEI; in the Simples 2003 CNPJ, 2011 CEI); any other code the profile
// names (philanthropic entities, public bodies...) is its own. Empty
// without a profile.
QString CodigoDePagamentoDaGPS(const TClssCadPerfilEmpresa& perfil, bool temPerfil);

class TEtapasDaGuiaINSS {
 public:
  // Form state: "YYYYMM" (a 13th-salary guide "YYYY13").
  QString Competencia;
  bool Guia13Salario = false;
  QString Departamento;
  bool CalculaProLabore = true;

  // FormShow: competence, period and number from the working date;
  // pro-labore off when the company's profile does not use it.
  void Abre();
  // The 13th-salary box ticked: period "13/<year>" and number "13".
  void Marca13Salario(bool marcado);

  QString Texto(const QString& controle) const;
  // As typed: in the amount and rate edits "." becomes ",".
  void DefineTexto(const QString& controle, const QString& texto);

  enum class TEscolha { Invalida, Nova, Existente };
  // "&Ok": the month part of the period from 1 to 13, else "Erro:
  // Competencia Invalida!" and Invalida; then the stored guide of the
  // competence and number, if any: recalculated when `recalcula` answers
  // "GPS j? existe deseja recalcular ?" with true; a closed month's stored
  // guide is not recalculated ("Erro: mês fechado em …"), Invalida.
  TEscolha Escolhe(const std::function<bool(const QString& pergunta)>& recalcula);
  // Every guide value emptied.
  void LimpaTela();
  // The stored row (found by Escolhe) into the controls.
  void LeGuiaGPS();
  enum class TCalculo { Feita, SemTrabalhadores, Recusada };
  // "&Calcular": identification from the company, the payroll's sums, the
  // totals. SemTrabalhadores when the month has no calculated worker and
  // `emiteZerada` did not want a zero guide; Recusada, after naming each field, when
  // the company lacks what the guide's fields need (its profile, the FPAS,
  // the payment code, the RAT, the revenue of a Simples company with
  // substituted and other activities): no guide is better than a guide with
  // an employer share of 0,00 nobody asked for.
  TCalculo Calcula(const std::function<bool(const QString& pergunta)>& emiteZerada);
  // The dependent totals from `nivel` (0 to 4) on.
  void CalculaTotais(int nivel);
  // Leaving a value edit recomputes what depends on it.
  void SaiDoCampo(const QString& controle);
  // "&Gravar": the row of the competence and number written, found or new.
  // False when the guide has no identification or a negative amount, when
  // it would change a closed month's stored guide (kept as it is stored, the
  // same values pass without a write), or the database refused it (the user
  // was told).
  bool Grava();

  // The stored row's columns in data-model order, numbers with "." and two
  // decimals (the employee count whole): what `zevrel gps` prints.
  QList<QPair<QString, QString>> LinhaGravada() const;

  // "&Imprime" after the guide was stored: its row, the template and the
  // variables; the report object ready to prepare.
  TRelatorio& PreparaImpressao(TDMRelatorios& dm, const QString& modelo) const;

 private:
  Moeda Numero(const QString& controle) const;
  void DefineNumero(const QString& controle, const Moeda& valor);
  bool LocalizaGuia() const;
  // The competence's last day (December's for the 13th salary).
  QDate UltimoDia() const;
  // The texts differ from the stored row found by LocalizaGuia.
  bool MudaAGuiaGravada() const;
  bool Confere() const;

  std::map<QString, QString> m_textos;
};
