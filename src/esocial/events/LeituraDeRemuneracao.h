#pragma once

// The pay groups the pay events (S-1200, S-2299 and their kin) read alike from
// their INI texts: rubrics, health plans, harmful agents, accumulated income,
// lawyers, lawsuits and multiple employment. Each event names the sections,
// their numbering and the key that ends each list.
#include "esocial/dfe/TextosDFe.h"
#include "esocial/events/LeituraDeCampos.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/LeitorINI.h"

namespace leitura {

using namespace campos;

// codRubr, ideTabRubr, then qtdRubr, fatorRubr, vrUnit, vrRubr as amounts.
inline const TCampo<TRubricaCollectionItem> kRubrica[] = {
    {{"codRubr"}, Texto<&TRubricaCollectionItem::codRubr>},
    {{"ideTabRubr"}, Texto<&TRubricaCollectionItem::ideTabRubr>},
    {{"qtdRubr"}, Decimal<&TRubricaCollectionItem::qtdRubr>},
    {{"fatorRubr"}, Decimal<&TRubricaCollectionItem::fatorRubr>},
    {{"vrUnit"}, Decimal<&TRubricaCollectionItem::vrUnit>},
    {{"vrRubr"}, Decimal<&TRubricaCollectionItem::vrRubr>},
};
// The income-tax indicator of a rubric; absent: "0".
inline const TCampo<TRubricaCollectionItem> kIndApurIR[] = {
    {{"indApurIR", "0"}, Codigo<&TRubricaCollectionItem::indApurIR, StrToIndApurIR>},
};
// Absent: not informed.
inline const TCampo<TRubricaCollectionItem> kIndApurIRInformado[] = {
    {{"indApurIR"}, Codigo<&TRubricaCollectionItem::indApurIR, StrToIndApurIR>},
};
inline const TCampo<TDetOperCollectionItem> kDetOper[] = {
    {{"cnpjOper"}, Texto<&TDetOperCollectionItem::cnpjOper>},
    {{"regANS"}, Texto<&TDetOperCollectionItem::regANS>},
    {{"vrPgTit"}, Decimal<&TDetOperCollectionItem::vrPgTit>},
};
// An absent tpDep keeps the first code.
inline const TCampo<TDetPlanoCollectionItem> kDetPlano[] = {
    {{"tpDep"}, Codigo<&TDetPlanoCollectionItem::tpDep, StrToTpDep>},
    {{"cpfDep"}, Texto<&TDetPlanoCollectionItem::cpfDep>},
    {{"nmDep"}, Texto<&TDetPlanoCollectionItem::nmDep>},
    {{"dtNascto", "0"}, Data<&TDetPlanoCollectionItem::dtNascto>},
    {{"vlrPgDep"}, Decimal<&TDetPlanoCollectionItem::vlrPgDep>},
};
inline const TCampo<TInfoAgNocivo> kInfoAgNocivo[] = {
    {{"grauExp", "1"}, Codigo<&TInfoAgNocivo::grauExp, StrToGrauExp>},
};
// The months are read with their decimal place ("12,5").
inline const TCampo<TInfoRRA> kInfoRRA[] = {
    {{"tpProcRRA"}, Codigo<&TInfoRRA::tpProcRRA, StrToTpProcRRA>},
    {{"nrProcRRA"}, Texto<&TInfoRRA::nrProcRRA>},
    {{"descRRA"}, Texto<&TInfoRRA::descRRA>},
    {{"qtdMesesRRA"}, Decimal<&TInfoRRA::qtdMesesRRA>},
};
inline const TCampo<TDespProcJud> kDespProcJud[] = {
    {{"vlrDespCustas"}, Decimal<&TDespProcJud::vlrDespCustas>},
    {{"vlrDespAdvogados"}, Decimal<&TDespProcJud::vlrDespAdvogados>},
};
inline const TCampo<TIdeAdvCollectionItem> kIdeAdv[] = {
    {{"tpInsc"}, Codigo<&TIdeAdvCollectionItem::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TIdeAdvCollectionItem::nrInsc>},
    {{"vlrAdv"}, Decimal<&TIdeAdvCollectionItem::vlrAdv>},
};
inline const TCampo<TProcJudTrabCollectionItem> kProcJudTrab[] = {
    {{"tpTrib"}, Codigo<&TProcJudTrabCollectionItem::tpTrib, StrToTpTrib>},
    {{"nrProcJud"}, Texto<&TProcJudTrabCollectionItem::nrProcJud>},
    {{"codSusp"}, Texto<&TProcJudTrabCollectionItem::codSusp>},
};
inline const TCampo<TInfoMV> kInfoMV[] = {
    {{"indMV", "1"}, Codigo<&TInfoMV::indMV, StrToIndMV>},
};
inline const TCampo<TRemunOutrEmprCollectionItem> kRemunOutrEmpr[] = {
    {{"tpInsc"}, Codigo<&TRemunOutrEmprCollectionItem::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TRemunOutrEmprCollectionItem::nrInsc>},
    {{"codCateg", "0"}, Inteiro<&TRemunOutrEmprCollectionItem::codCateg>},
    {{"vlrRemunOE"}, Decimal<&TRemunOutrEmprCollectionItem::vlrRemunOE>},
};
// The invoices of the rural production events; serie ends their list.
inline const TCampo<TNfsItem> kNfs[] = {
    {{"serie"}, Texto<&TNfsItem::serie>},
    {{"nrDocto"}, Texto<&TNfsItem::nrDocto>},
    {{"dtEmisNF"}, Data<&TNfsItem::dtEmisNF>},
    {{"vlrBruto"}, Decimal<&TNfsItem::vlrBruto>},
    {{"vrCPDescPR"}, Decimal<&TNfsItem::vrCPDescPR>},
    {{"vrRatDescPR"}, Decimal<&TNfsItem::vrRatDescPR>},
    {{"vrSenarDesc"}, Decimal<&TNfsItem::vrSenarDesc>},
};

// The establishment or tax allotment of a statement.
inline const TCampo<TideEstabLotItem> kIdeEstabLot[] = {
    {{"tpInsc"}, Codigo<&TideEstabLotItem::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TideEstabLotItem::nrInsc>},
    {{"codLotacao"}, Texto<&TideEstabLotItem::codLotacao>},
};
inline const TCampo<TinfoSimples> kInfoSimples[] = {
    {{"indSimples", "1"}, Codigo<&TinfoSimples::indSimples, StrToIndSimples>},
};

// What the end of a relation (S-2299, S-2399) reads alike.
// Only "0" to "3": an alimony the reader does not know is refused, never sent
// as another one.
inline tpPensaoAlim PensaoAlim(bool& ok, const QString& texto) {
  static const QStringList codigos = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                      QStringLiteral("3")};
  const qsizetype posicao = codigos.indexOf(texto);
  ok = posicao >= 0;
  return ok ? static_cast<tpPensaoAlim>(posicao) : tpPensaoAlim::vNaoInformado;
}
inline const TCampo<TMudancaCPF3> kMudancaCPF[] = {
    {{"novoCPF"}, Texto<&TMudancaCPF3::novoCPF>},
};
inline const TCampo<TQuarentena> kQuarentena[] = {
    {{"dtFimQuar", "0"}, Data<&TQuarentena::dtFimQuar>},
};

inline QString Numero(int numero, int largura) { return dfe::PoeZeros(numero, largura); }

// Reads the list sections `secao`NN… (numbered at `largura`, ended by the key
// `parada`) into items made by `novo`, each then handed with its number to
// `depois` for the lists inside it.
template <typename G, std::size_t N, typename FNovo, typename FDepois>
void Itens(TLeitorDeGrupos& l, const QString& secao, int largura, TParada parada, const TCampo<G> (&tabela)[N],
           FNovo novo, FDepois depois) {
  int numero = 0;
  l.Lista(secao, largura, "", parada, [&](const TFonteDeCampos& f) {
    G& item = novo();
    LeCampos(f, tabela, item);
    depois(item, Numero(++numero, largura));
  });
}
template <typename G, std::size_t N, typename FNovo>
void Itens(TLeitorDeGrupos& l, const QString& secao, int largura, TParada parada, const TCampo<G> (&tabela)[N],
           FNovo novo) {
  Itens(l, secao, largura, parada, tabela, novo, [](G&, const QString&) {});
}
// The list ended by the key of its table's first field.
template <typename G, std::size_t N, typename FNovo, typename FDepois>
void Itens(TLeitorDeGrupos& l, const QString& secao, int largura, const TCampo<G> (&tabela)[N], FNovo novo,
           FDepois depois) {
  Itens(l, secao, largura, tabela[0].chave.chave, tabela, novo, depois);
}
template <typename G, std::size_t N, typename FNovo>
void Itens(TLeitorDeGrupos& l, const QString& secao, int largura, const TCampo<G> (&tabela)[N], FNovo novo) {
  Itens(l, secao, largura, tabela[0].chave.chave, tabela, novo, [](G&, const QString&) {});
}

// The rubrics of `secao`NNN (ended by codRubr) into `lista`, with the income-tax
// indicator of `indApurIR` when given.
void LeRubricas(TLeitorDeGrupos& l, const QString& secao, TRubricaCollection& lista,
                const TCampo<TRubricaCollectionItem> (*indApurIR)[1]);

// The health plan of a pay item: detOper`sufixo`NN, each with its
// detPlano`sufixo`NNMM dependants ended by `paradaDoPlano`; the group is made
// with its first operator.
void LeInfoSaudeColet(TLeitorDeGrupos& l, const QString& sufixo, TParada paradaDoPlano,
                      const std::function<TInfoSaudeColet&()>& grupo);

// The lawsuits procJudTrab01… of the pay at the end of a relation, then, when
// indMV is given, its infoMV with the other employers remunOutrEmpr… numbered
// at `larguraOutrEmpr`; `verbas` makes the pay group on first use.
void LeProcessosEOutrosEmpregos(TLeitorDeGrupos& l, const std::function<TVerbasResc&()>& verbas,
                                int larguraOutrEmpr);

// The statement's court-ordered arrears: infoRRA`d` and its expenses
// despProcJud`d`, each only when its section is given (an empty despProcJud is
// refused by the schema), then its lawyers ideAdv`d`NN ended by `paradaAdv`.
void LeInfoRRA(TLeitorDeGrupos& l, const TLeitorINI& ini, const QString& d, TParada paradaAdv,
               const std::function<TInfoRRA&()>& rra);

}  // namespace leitura
