/*
 * Reads nested pay groups whose section names are built by appending the parent's number to the
 * child's name. Most parent objects come from callbacks called only once there is something to
 * store in them, so a group with no data is not created by the reading.
 */
#include "esocial/events/LeituraDeRemuneracao.h"

namespace leitura {

void LeRubricas(TLeitorDeGrupos& l, const QString& secao, TRubricaCollection& lista,
                const TCampo<TRubricaCollectionItem> (*indApurIR)[1]) {
  l.Lista(secao, 3, "", "codRubr", [&](const TFonteDeCampos& f) {
    TRubricaCollectionItem& rubrica = lista.Novo();
    LeCampos(f, kRubrica, rubrica);
    // With no table given, the indicator stays as Novo() left it.
    if (indApurIR != nullptr) LeCampos(f, *indApurIR, rubrica);
  });
}

void LeInfoSaudeColet(TLeitorDeGrupos& l, const QString& sufixo, TParada paradaDoPlano,
                      const std::function<TInfoSaudeColet&()>& grupo) {
  Itens(
      l, QStringLiteral("detOper") + sufixo, 2, kDetOper,
      [&]() -> TDetOperCollectionItem& { return grupo().detOper.Novo(); },
      [&](TDetOperCollectionItem& oper, const QString& n) {
        // With sufixo "01", the second operator's n is "02" and its first dependant is read from
        // detPlano010201.
        Itens(l, QStringLiteral("detPlano") + sufixo + n, 2, paradaDoPlano, kDetPlano,
              [&]() -> TDetPlanoCollectionItem& { return oper.detPlano.Novo(); });
      });
}

void LeProcessosEOutrosEmpregos(TLeitorDeGrupos& l, const std::function<TVerbasResc&()>& verbas,
                                int larguraOutrEmpr) {
  Itens(l, QStringLiteral("procJudTrab"), 2, kProcJudTrab,
        [&]() -> TProcJudTrabCollectionItem& { return verbas().procJudTrab().Novo(); });
  // Without a value in indMV the remunOutrEmpr sections are not looked at, and the default "1" of
  // kInfoMV never comes into play in an INI.
  if (l.Grupo("infoMV", "", Chave("indMV"), [&](const TFonteDeCampos& f) { LeCampos(f, kInfoMV, verbas().infoMV()); }))
    Itens(l, QStringLiteral("remunOutrEmpr"), larguraOutrEmpr, kRemunOutrEmpr,
          [&]() -> TRemunOutrEmprCollectionItem& { return verbas().infoMV().remunOutrEmpr.Novo(); });
}

void LeInfoRRA(TLeitorDeGrupos& l, const TLeitorINI& ini, const QString& d, TParada paradaAdv,
               const std::function<TInfoRRA&()>& rra) {
  const QString secao = QStringLiteral("infoRRA") + d;
  const QString despesas = QStringLiteral("despProcJud") + d;
  // Either section is enough to create the group; with only the expenses given, infoRRA is still
  // read, from missing keys.
  if (ini.Ini().SecaoExiste(secao) || ini.Ini().SecaoExiste(despesas)) {
    l.Grupo(secao, "", {}, kInfoRRA, rra());
    // Asked again because a group with an empty test is read even when its section is missing,
    // which would call despProcJud() for nothing.
    if (ini.Ini().SecaoExiste(despesas)) l.Grupo(despesas, "", {}, kDespProcJud, rra().despProcJud());
  }
  // Outside the condition: lawyers are read even when neither section exists.
  Itens(l, QStringLiteral("ideAdv") + d, 2, paradaAdv, kIdeAdv,
        [&]() -> TIdeAdvCollectionItem& { return rra().ideAdv().Novo(); });
}

}  // namespace leitura
