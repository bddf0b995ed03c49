#include "esocial/events/EvtAdmissao.h"

#include "esocial/dfe/DFeException.h"
#include "foundation/Mensagens.h"

bool TEvtAdmissao::GeraXML() {
  const QString anterior = XML();
  try {
    return MontaXML(
        QStringLiteral("evtAdmissao"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
        [this] {
          GeraTrabalhador(trabalhador, static_cast<int>(vinculo.cadIni), 0, 2, QStringLiteral("trabalhador"));
          GeraVinculo(vinculo, 2);
        });
  } catch (const dfe::EDFeException& erro) {
    // The user sees which event failed and what it held before this build.
    Mensagem(QStringLiteral("Erro: ") + erro.Texto());
    Mensagem(anterior);
    throw;
  }
}
