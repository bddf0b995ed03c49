#pragma once

#include <QChar>
#include <QString>

// How the writer treats element text and lays the document out. The event base
// and the identifier query copy the user's general settings in before writing.
class TGeradorOpcoes {
 public:
  bool SomenteValidar = false;
  bool RetirarEspacos = true;
  bool RetirarAcentos = true;
  bool IdentarXML = false;
  int TamanhoIdentacao = 3;
  bool SuprimirDecimais = false;
  bool TagVaziaNoFormatoResumido = true;
  QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
  QChar DecimalChar = QLatin1Char('.');
  QString QuebraLinha;

  // Kept by the writer: the groups open, for the indentation.
  int NivelIdentacao = 0;
};
