/*
 * Checks how the eSocial group objects behave before and after data is put into them. Optional
 * groups are absent until their accessor is called, which creates them, so the Tem... queries have
 * to be asked first. Lists grow through Novo or Adiciona, both of which return the new item for
 * filling in place, and are read back by zero-based Item. Two small local types stand in for an
 * event and its list item, to follow the component pointer from the list down to the event.
 */
#include <gtest/gtest.h>
#include <stdexcept>

#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/GruposTrabalhador.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/eSocialBase.h"
#include "foundation/DataZero.h"

namespace {

// An event list as the event Parts declare them: items made with the owner.
class TEventoDeTeste : public TeSocial {
 public:
  explicit TEventoDeTeste(TComponenteeSocial* componente) : Componente(componente) {}
  TComponenteeSocial* Componente;
};

// The list builds its items from the component pointer it was given, so an item type needs a
// constructor taking that pointer and has to pass it on to its event.
class TItemDeTeste : public TeSocialCollectionItem {
 public:
  explicit TItemDeTeste(TComponenteeSocial* componente) : evento(componente) {}
  TEventoDeTeste evento;
};

}  // namespace

TEST(GruposeSocial, GruposOpcionaisSoExistemDepoisDeLidos) {
  TInfoContrato contrato;
  EXPECT_FALSE(contrato.TemTreiCap());
  // Even this read creates the group: TemTreiCap answers false before it and true after it,
  // although the list is still empty.
  EXPECT_EQ(contrato.treiCap().Count(), 0);
  EXPECT_TRUE(contrato.TemTreiCap());
  contrato.treiCap().Novo().codTreiCap = 1006;
  EXPECT_EQ(contrato.treiCap().Item(0).codTreiCap, 1006);

  TideEstabLotItem estab;
  EXPECT_EQ(estab.detVerbas.Count(), 0);
  EXPECT_FALSE(estab.TemInfoSaudeColet());
  EXPECT_FALSE(estab.TemInfoAgNocivo());
  EXPECT_FALSE(estab.TemInfoSimples());
  // Assigning a default value is enough to make the group present, and its two sibling groups stay
  // absent.
  estab.infoAgNocivo().grauExp = tpGrauExp{};
  EXPECT_TRUE(estab.TemInfoAgNocivo());
  EXPECT_FALSE(estab.TemInfoSaudeColet());
  EXPECT_FALSE(estab.TemInfoSimples());

  TRemunPerCollectionItem remun;
  EXPECT_FALSE(remun.TemInfoSaudeColet());
  remun.infoSaudeColet().detOper.Novo().detPlano.Novo().nmDep = "Ana";
  EXPECT_TRUE(remun.TemInfoSaudeColet());
  EXPECT_EQ(remun.infoSaudeColet().detOper.Item(0).detPlano.Item(0).nmDep, "Ana");

  TVerbasResc verbas;
  TInfoRRA rra;
  TAliqGilRat aliquota;
  EXPECT_FALSE(verbas.TemInfoMV() || verbas.TemProcJudTrab() || rra.TemDespProcJud() || rra.TemIdeAdv() ||
               aliquota.TemProcAdmJudRat() || aliquota.TemProcAdmJudFap());
  // Reaching one of the two process groups must not create the other.
  aliquota.procAdmJudFap().nrProc = "123";
  EXPECT_TRUE(aliquota.TemProcAdmJudFap());
  EXPECT_FALSE(aliquota.TemProcAdmJudRat());
}

TEST(GruposeSocial, ListasGuardamAOrdemDeInsercao) {
  TDependenteCollection dependentes;
  dependentes.Novo().nmDep = "primeiro";
  dependentes.Adiciona().nmDep = "segundo";
  dependentes.Novo().nmDep = "terceiro";
  ASSERT_EQ(dependentes.Count(), 3);
  EXPECT_EQ(dependentes.Item(0).nmDep, "primeiro");
  EXPECT_EQ(dependentes.Item(1).nmDep, "segundo");
  EXPECT_EQ(dependentes.Item(2).nmDep, "terceiro");
  // With three items the last valid index is 2, so 3 throws rather than growing the list.
  EXPECT_THROW(dependentes.Item(3), std::out_of_range);

  TRubricaCollection rubricas;
  TRubricaCollectionItem& rubrica = rubricas.Novo();
  rubrica.matricula = "0001";
  rubricas.Novo();
  EXPECT_EQ(&rubricas.Item(0), &rubrica);  // items stay put as the list grows
  EXPECT_EQ(rubricas.Item(0).matricula, "0001");
}

TEST(GruposeSocial, ObjetosNovosVemVaziosComSeusGrupos) {
  TIdeEmpregador empregador;
  EXPECT_FALSE(empregador.OrgaoPublico);

  TTrabalhador trabalhador;
  EXPECT_FALSE(trabalhador.Estrangeiro);
  EXPECT_EQ(trabalhador.dependente.Count(), 0);
  // An unset date holds the zero date that EhDataZero recognises.
  EXPECT_TRUE(EhDataZero(trabalhador.nascimento.dtNascto));
  EXPECT_TRUE(trabalhador.documentos.CTPS.nrCtps.isEmpty());
  EXPECT_EQ(trabalhador.endereco.brasil.codMunic, 0);

  TVinculo vinculo;
  EXPECT_EQ(vinculo.infoContrato.horContratual.horario.Count(), 0);
  EXPECT_TRUE(vinculo.infoContrato.remuneracao.vrSalFx.EhZero());
  EXPECT_FALSE(vinculo.infoContrato.TemTreiCap());

  TRemunPerCollectionItem remun;
  EXPECT_EQ(remun.indSimples, tpIndSimples{});
  TideTrabalhador3 ide;
  EXPECT_EQ(ide.procJudTrab().Count(), 0);
}

TEST(GruposeSocial, ListaDeEventosEntregaOComponenteAosItens) {
  // Declared before the list, so it is destroyed after it; the events keep its address.
  TComponenteeSocial componente;
  TeSocialCollectionDe<TItemDeTeste> lista(&componente);
  EXPECT_EQ(lista.ComponenteeSocial(), &componente);
  lista.Novo().evento.Id = "ID1";
  lista.Adiciona().evento.Id = "ID2";
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.Item(0).evento.Id, "ID1");
  EXPECT_EQ(lista.Item(1).evento.Componente, &componente);
  EXPECT_EQ(lista.Item(1).evento.Sequencial, 0);
  lista.Limpa();
  EXPECT_EQ(lista.Count(), 0);
}
