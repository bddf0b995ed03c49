#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "esocial/framework/TiposEventoeSocial.h"

// The verbs over the code tables and the event matrix; each returns the exit
// status. Arguments are those after the verb.
int Codigo(const QStringList& args);
int Matriz(const QStringList& args);
int Tipo(const QStringList& args);
int UsoTabelas();

// A layout version given on the command line by its identifier ("veS01_02_00").
std::optional<TVersaoeSocial> VersaoDoArgumento(const QString& nome);
int LeArquivoDeTexto(const QString& caminho, QString& texto);
// True when the text holds nothing but blanks and an XML declaration: no
// event to tell or read.
bool SemConteudo(const QString& texto);
// The event type of an XML document or INI input, told apart by the first
// character that is not blank.
TTipoEvento TipoDoTexto(bool& ok, const QString& texto, TVersaoeSocial versao);
