#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <optional>

#include "esocial/framework/ConsultaIdentEvt.h"

// esocialctl pedido-ident: the request of an identifier query, written as the
// query service fills it. Empty when `argumentos` (verb first) is not this verb.
std::optional<int> ExecutaPedidoIdent(const QStringList& argumentos);

// What the arguments of pedido-ident (and of consulta-ident) ask, the kind
// first: empregador INSC S-xxxx aaaa-mm | tabela INSC S-xxxx [--chave C]
// [--inicio M] [--fim M] | trabalhador INSC CPF M M. Empty on wrong usage.
struct TArgumentosDaConsultaIdent {
  TTipoDeConsulta tipo = TTipoDeConsulta::tdcEmpregador;
  QString inscricao;
  TTipoEvento tpEvt = TTipoEvento::teS1000;
  QDate periodo;
  QString chEvt;
  QDateTime dtIni;
  QDateTime dtFim;
  QString cpfTrab;
};
std::optional<TArgumentosDaConsultaIdent> LeArgumentosDaConsultaIdent(const QStringList& argumentos);
// The kinds and their arguments, after "uso: esocialctl <verbo> ".
void ImprimeUsoDaConsultaIdent(const char* verbo);
