#pragma once

#include <QString>
#include <QStringList>

// What the program's parameters ask for, judged before anything is created:
// a request for help must not become a base folder named "--help", and a typo
// must not start a new installation somewhere unexpected.
enum class TPedidoDaLinhaDeComando { Inicia, Ajuda, Recusada };

struct TLinhaDeComandoAnalisada {
  TPedidoDaLinhaDeComando Pedido = TPedidoDaLinhaDeComando::Inicia;
  QString Erro;  // why it was refused
};

// Accepted forms: nothing; a base folder; "/SERVIDOR=host[/porta]"; a base
// folder or "/SERVIDOR=" followed by "/DRIVESERVIDOR=X:"; a base folder
// followed by "/SERVIDOR="; a base folder, "/SERVIDOR=" and "/DRIVESERVIDOR=".
// "--help", "-h" and "/?" ask for the usage.
TLinhaDeComandoAnalisada AnalisaLinhaDeComando(const QStringList& parametros);

QString UsoDaLinhaDeComando(const QString& programa);
