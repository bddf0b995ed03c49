#include "registers/S1010DosEventos.h"

#include "datamodules/ArqMenus.h"

void CriaS1010DoCadastroDeEventos(const QVariant& codigoAtual, const std::function<bool(const QString&)>& confirma) {
  if (!confirma(QStringLiteral("Cria os registros S-1010 para o eSocial no módulo Tovan eSocial?"))) return;
  const QString todos = confirma(QStringLiteral("Cria todos os eventos marcados? ou apenas o atual?"))
                            ? QStringLiteral("S")
                            : QStringLiteral("N");
  const QString lista = todos == QLatin1String("N") ? codigoAtual.toString().trimmed() + QLatin1Char('|') : QString();
  CriaS1010DosEventos(todos, lista);
}
