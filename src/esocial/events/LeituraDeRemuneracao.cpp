#include "esocial/events/LeituraDeRemuneracao.h"

namespace leitura {

void LeRubricas(TLeitorDeGrupos& l, const QString& secao, TRubricaCollection& lista,
                const TCampo<TRubricaCollectionItem> (*indApurIR)[1]) {
  l.Lista(secao, 3, "", "codRubr", [&](const TFonteDeCampos& f) {
    TRubricaCollectionItem& rubrica = lista.Novo();
    LeCampos(f, kRubrica, rubrica);
    if (indApurIR != nullptr) LeCampos(f, *indApurIR, rubrica);
  });
}

void LeInfoSaudeColet(TLeitorDeGrupos& l, const QString& sufixo, const char* paradaDoPlano,
                      const std::function<TInfoSaudeColet&()>& grupo) {
  Itens(
      l, QStringLiteral("detOper") + sufixo, 2, kDetOper,
      [&]() -> TDetOperCollectionItem& { return grupo().detOper.Novo(); },
      [&](TDetOperCollectionItem& oper, const QString& n) {
        Itens(l, QStringLiteral("detPlano") + sufixo + n, 2, paradaDoPlano, kDetPlano,
              [&]() -> TDetPlanoCollectionItem& { return oper.detPlano.Novo(); });
      });
}

}  // namespace leitura
