#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include "esocial/framework/Gerador.h"
#include "esocial/framework/TiposEventoeSocial.h"

enum class TTipoDeConsulta { tdcEmpregador, tdcTabela, tdcTrabalhador };

// The request of an identifier query: which events the government holds for
// the employer (by type and period), for a table entry, or for a worker.
class TConsultaIdentEvt {
 public:
  TConsultaIdentEvt();

  QString EspacoDeNomes;
  TTipoDeConsulta TipoDeConsulta = TTipoDeConsulta::tdcEmpregador;
  QString tpInsc;
  QString nrInsc;
  TTipoEvento tpEvt = TTipoEvento::teS1000;
  // "yyyy-mm".
  QString perApur;
  QString chEvt;
  QDateTime dtIni;
  QDateTime dtFim;
  QString cpfTrab;
  TGerador Gerador;

  // What the query service fills before writing: the kind with its namespace,
  // and the employer as the query names him (a CNPJ by its root, a CPF whole).
  void Prepara(TTipoDeConsulta tipo, const QString& inscricaoDoEmpregador);
  static QString PeriodoDeApuracao(const QDate& periodo);

  // Writes the request into Gerador.ArquivoFormatoXML (cleared first); true
  // when the writer raised no alert. The document is written all the same.
  bool GeraXML();
};
