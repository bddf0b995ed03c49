#include "registers/ImportacaoDeParticipantes.h"

#include "foundation/ErroDeArquivo.h"
#include "foundation/AvisoAoUsuario.h"
#include "registers/ParticipantesDaEmpresa.h"

void ImportaParticipantes(const std::function<bool(const QString&)>& confirma, const TEscolheArquivo& escolhe) {
  const QString soCodigos =
      confirma(QStringLiteral("Apenas Atualiza Codigos Contabeis ?")) ? QStringLiteral("S") : QStringLiteral("N");
  const bool sped = confirma(QStringLiteral("Arquivo formato SPED ?"));
  const QString arquivo = sped ? escolhe(QStringLiteral("EFD*.TXT"), QStringLiteral("EFD*.TXT|EFD*.TXT"))
                               : escolhe(QStringLiteral("Participantes*.XML"), QStringLiteral("*.xml|*.xml"));
  if (arquivo.isEmpty()) {
    AvisoAoUsuario(QStringLiteral("Erro: Arquivo não escolhido!"));
    return;
  }
  try {
    if (sped)
      ImportaParticipantesTXT(arquivo);
    else
      ImportaParticipantesXML(arquivo, soCodigos);
  } catch (const EErroDeArquivo& erro) {
    AvisoAoUsuario(erro.Texto());
  }
}
