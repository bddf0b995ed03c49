#include "registers/ImportacaoDeParticipantes.h"

#include "foundation/Dialogos.h"
#include "foundation/ErroDeArquivo.h"
#include "foundation/Mensagens.h"
#include "registers/ParticipantesDaEmpresa.h"

void ImportaParticipantes() {
  const QString soCodigos = Pergunta(QStringLiteral("Apenas Atualiza Codigos Contabeis ?"), QStringLiteral("N"));
  const bool sped = Pergunta(QStringLiteral("Arquivo formato SPED ?"), QStringLiteral("N")) != QLatin1String("N");
  const QString arquivo =
      sped ? Dialogos().EscolheArquivo(TEscolhaDeArquivo::Abrir, QStringLiteral("EFD*.TXT"), QStringLiteral("EFD*.TXT|EFD*.TXT"))
           : Dialogos().EscolheArquivo(TEscolhaDeArquivo::Abrir, QStringLiteral("Participantes*.XML"),
                                       QStringLiteral("*.xml|*.xml"));
  if (arquivo.isEmpty()) {
    Mensagem(QStringLiteral("Erro: Arquivo não escolhido!"));
    return;
  }
  try {
    if (sped)
      ImportaParticipantesTXT(arquivo);
    else
      ImportaParticipantesXML(arquivo, soCodigos);
  } catch (const EErroDeArquivo& erro) {
    Mensagem(erro.Texto());
  }
}
