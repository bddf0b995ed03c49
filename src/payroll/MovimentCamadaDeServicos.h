#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "foundation/Moeda.h"

class TClssLancamento;
class TClssMovtoFuncionarioCtrl;

// The vacation carried to the monthly receipt. A vacation is priced in the
// vacation movement (type F) of its competence, but the social security of
// each month it is enjoyed in is worked out in that month's normal payroll
// (type N), and its payment shows in the payment movement (type G) of the
// payment date's month. The transfer writes:
//  - in type N of every month of the enjoyment, the informative entries
//    965-967 and 977-979 (sub-type "F"), each month's part by its days, then
//    that month's automatic events;
//  - in type F, the vacation's social security of each month (926 there
//    becomes 923 here) and the type's automatic events;
//  - in type G of the payment month, the informative payments 969, 972, 974,
//    975 and 971.
// Running it again gives the same rows: each month first loses the entries
// the transfer wrote there before. Every month is checked open before
// anything is written, and everything is written in one transaction.

enum class TResultadoDoTransporte {
  Transportado,
  NadaATransportar,  // no days of enjoyment
  Recusado,          // told to the user; nothing was written
};

// What the transfer of the screen controller's month writes where.
struct TMesesDoTransporte {
  QStringList MesesDoGozo;  // "YYYYMM", oldest first
  QString Competencia;      // type F
  QString MesDoPagamento;   // type G
};

class TTransporteDeFerias {
 public:
  // `ctrl`: the screen's controller, on the worker and the competence of the vacation.
  explicit TTransporteDeFerias(TClssMovtoFuncionarioCtrl& ctrl);

  TResultadoDoTransporte TransportaFeriasAoRecibo();

  // The months the stored or typed vacation of the controller's month touches.
  static TMesesDoTransporte Meses(TClssMovtoFuncionarioCtrl& ctrl);

  // The sum of the values of the vacation movement's entries of one event.
  Moeda SomaDoEvento(int codigo) const;
  // The vacation's social security base: entries with incidence that are no
  // automatic or third-of-vacation event.
  Moeda SomaDaBaseINSS() const;

  // The part of `total` that falls in a month with `dias` of the enjoyment's
  // `diasDeGozo`, by the rule of the transfer: rounded to the cent, the last
  // part takes the cent the others left. `jaTransportado` grows by the part.
  static Moeda ParteDoMes(const Moeda& total, int dias, int diasDeGozo, Moeda& jaTransportado);

 private:
  struct TValorTransportado {
    Moeda Total;
    Moeda JaTransportado;
  };

  bool TransportaMes(const QString& anoMes);
  void AdicionaParteDoMes(TClssMovtoFuncionarioCtrl& mes, int codigo, TValorTransportado& valor);
  void TransportaINSSFerias(TClssMovtoFuncionarioCtrl& mes);
  bool AdicionaAoPagamento();
  bool LeTrabalhador(TClssMovtoFuncionarioCtrl& outro) const;
  QDate DataDoPagamento() const;

  TClssMovtoFuncionarioCtrl& m_ctrl;
  TValorTransportado m_ferias, m_terco, m_desconto, m_abono, m_tercoDoAbono, m_descontoDoAbono;
};

// The transfer of the screen controller's vacation (see above).
TResultadoDoTransporte TransportaFeriasAoRecibo(TClssMovtoFuncionarioCtrl& ctrl);
