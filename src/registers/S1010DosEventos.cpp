#include "registers/S1010DosEventos.h"

#include "datamodules/ArqMenus.h"
#include "foundation/Mensagens.h"

void CriaS1010DoCadastroDeEventos(const QVariant& codigoAtual) {
  if (Pergunta(QStringLiteral("Cria os registros S-1010 para o eSocial no módulo Tovan eSocial?"), QStringLiteral("N")) !=
      QLatin1String("S"))
    return;
  const QString todos = Pergunta(QStringLiteral("Cria todos os eventos marcados? ou apenas o atual?"), QStringLiteral("N"));
  const QString lista = todos == QLatin1String("N") ? codigoAtual.toString().trimmed() + QLatin1Char('|') : QString();
  CriaS1010DosEventos(todos, lista);
}
