#pragma once

#include <QString>
#include <vector>

#include "esocial/framework/TiposEventoeSocial.h"

// One row of the event matrix: which XML element and which schema an event
// type has under one layout version. The remark is for people only.
struct TRecMatrixEventoInfo {
  TTipoEvento TipoEvento = TTipoEvento::teErro;
  QString Codigo;
  TVersaoeSocial Versao = TVersaoeSocial::veS01_00_00;
  QString RotuloVersao;
  QString NomeEvento;
  TeSocialSchema Schema = TeSocialSchema::schErro;
  QString NomeSchema;
  QString Observacao;
};

// The rows of the four layouts that have a matrix (S-1.2, S-1.1, S-1.0 and
// 2.5, in that order); lookups scan from the first row.
const std::vector<TRecMatrixEventoInfo>& MatrizEventoseSocial();

// The first row of that version whose keyed field equals the text exactly:
// 0 the type identifier ("teS2200"), 1 the code, 2 the version label, 3 the
// XML event name, 4 the schema identifier, 5 and 6 the schema name. With no
// such row: the not-found row (teErro, veS01_00_00, schErro, empty texts).
TRecMatrixEventoInfo LocalizaMatrizEvento(int chave, const QString& texto, TVersaoeSocial versao);

// Empty when the type has no row for the version.
QString TipoEventoToNomeEvento(TTipoEvento tipo, TVersaoeSocial versao);

// The type of the event in a document, by the element that carries the last
// Id attribute. No element found: ok False and teNaoIdentificado; an element
// the version does not know: teErro with ok True.
TTipoEvento TipoEventoDoXml(bool& ok, const QString& xml, TVersaoeSocial versao);
// The same from INI input, by the name of its first section ("[evtAdmissao]").
TTipoEvento TipoEventoDoIni(bool& ok, const QString& ini, TVersaoeSocial versao);
