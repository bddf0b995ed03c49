#include "esocial/events/EvtTSVAltContr.h"

#include "esocial/events/CamposDoContrato.h"
#include "esocial/events/GruposSemVinculo.h"
#include "esocial/events/LeituraINIDoTrabalhador.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/TabelaDeCampos.h"

namespace {

using namespace s2306;
using T = TTipoCampoXML;
using C = TContextoDaTabela;

bool SemNatureza(int codCateg) {
  return codCateg == 305 || codCateg == 721 || codCateg == 722 || codCateg == 771 || codCateg == 901;
}

const TCampoDeTabela<TinfoTSVAlteracao> kInfoTSVAlteracao[] = {
    {T::tcData, "dtAlteracao", 10, 10, 1, CAMPO_DATA(TinfoTSVAlteracao, dtAlteracao), "0"},
    {T::tcTexto, "natAtividade", 1, 1, 0, CAMPO_CODIGO(TinfoTSVAlteracao, natAtividade, NatAtividade), "1"},
};

// A mandate's regime alone is a change too: written when either is given.
const TCampoDeTabela<TinfoMandElet> kInfoMandElet[] = {
    {T::tcTexto, "indRemunCargo", 1, 1, 0, CAMPO_CODIGO(TinfoMandElet, indRemunCargo, SimNaoFacultativo), ""},
    {T::tcTexto, "tpRegPrev", 1, 1, 1, CAMPO_CODIGO(TinfoMandElet, tpRegPrev, TpRegPrev), ""},
};
const TCampoDeTabela<TinfoDirSind> kInfoDirSind[] = {
    {T::tcTexto, "tpRegPrev", 1, 1, 1, CAMPO_CODIGO(TinfoDirSind, tpRegPrev, TpRegPrevCedido), "0"},
};
const TCampoDeTabela<TinfoTrabCedido> kInfoTrabCedido[] = {
    {T::tcInteiro, "tpRegPrev", 1, 1, 1,
     [](const TinfoTrabCedido& t) -> QVariant { return TpRegPrevCedidoToStr(t.tpRegPrev).toInt(); },
     &campos::PoeCodigo<TinfoTrabCedido, &TinfoTrabCedido::tpRegPrev, &StrToTpRegPrevCedido>, "0"},
};

}  // namespace

bool TEvtTSVAltContr::GeraXML() {
  return MontaXML(
      QStringLiteral("evtTSVAltContr"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        EscreveIdeTrabSemVinculo(Gerador, VersaoDF, ideTrabSemVinculo);
        GeraInfoTSVAlteracao();
      });
}

void TEvtTSVAltContr::GeraInfoTSVAlteracao() {
  const TinfoTSVAlteracao& info = infoTSVAlteracao;
  Gerador.EscreveGrupo(QStringLiteral("infoTSVAlteracao"));
  Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtAlteracao"), 10, 10, 1, info.dtAlteracao);
  if (info.natAtividade != tpNatAtividade::v0 && !SemNatureza(ideTrabSemVinculo.codCateg))
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("natAtividade"), 1, 1, 0,
                         NatAtividadeToStr(info.natAtividade));
  GeraInfoComplementares();
  Gerador.EscreveGrupo(QStringLiteral("/infoTSVAlteracao"));
}

// Written when any of its parts is, each part by its own condition and
// layout: a change of post under S-1.x, a mandate, a union post or an
// assignment is never dropped.
void TEvtTSVAltContr::GeraInfoComplementares() {
  const TinfoComplementares& i = infoTSVAlteracao.infoComplementares;
  const C contexto{VersaoDF};
  const bool s1x = VersaoDF >= TVersaoeSocial::veS01_00_00;
  const bool cargo = TemCargoFuncao(i.cargoFuncao);
  const bool remuneracao = !i.remuneracao.vrSalFx.EhZero() && !i.remuneracao.vrSalFx.EhNegativo();
  const bool mandato = s1x && (i.infoMandElet.indRemunCargo != tpSimNaoFacultativo::vNaoInformado ||
                               i.infoMandElet.tpRegPrev != tpTpRegPrev::v0);
  const bool dirigente = s1x && i.infoDirigenteSindical.tpRegPrev != tpTpRegPrevCedido::v0;
  const bool cedido = s1x && i.infoTrabCedido.tpRegPrev != tpTpRegPrevCedido::v0;
  const bool estagio = TemInfoEstagiario(i.infoEstagiario);
  const bool local = VersaoDF >= TVersaoeSocial::veS01_02_00 && !i.localTrabGeral.nrInsc.isEmpty();
  if (!cargo && !remuneracao && !mandato && !dirigente && !cedido && !estagio && !local) return;
  Gerador.EscreveGrupo(QStringLiteral("infoComplementares"));
  EscreveCargoFuncao(Gerador, VersaoDF, i.cargoFuncao);
  if (remuneracao) GeraRemuneracao(i.remuneracao);
  if (mandato) EscreveGrupoDeElementos(Gerador, QStringLiteral("infoMandElet"), contexto, i.infoMandElet, kInfoMandElet);
  if (dirigente)
    EscreveGrupoDeElementos(Gerador, QStringLiteral("infoDirigenteSindical"), contexto, i.infoDirigenteSindical,
                            kInfoDirSind);
  if (cedido)
    EscreveGrupoDeElementos(Gerador, QStringLiteral("infoTrabCedido"), contexto, i.infoTrabCedido, kInfoTrabCedido);
  EscreveInfoEstagiario(Gerador, VersaoDF, i.infoEstagiario);
  if (local) GeraLocalTrabGeral(i.localTrabGeral);
  Gerador.EscreveGrupo(QStringLiteral("/infoComplementares"));
}

bool TEvtTSVAltContr::LeINI(const QString& textoOuArquivo) {
  TLeituraINIDoTrabalhador leitura(*this, textoOuArquivo, ideEvento, ideEmpregador);
  TLeitorINI& leitor = leitura.leitor;
  TLeitorDeGruposINI& l = leitura.grupos;
  LeIdeTrabSemVinculo(leitor, ideTrabSemVinculo);
  LeCamposINI(leitor, QStringLiteral("infoTSVAlteracao"), infoTSVAlteracao, kInfoTSVAlteracao);
  TinfoComplementares& c = infoTSVAlteracao.infoComplementares;
  LeCargoFuncao(leitor, c.cargoFuncao);
  l.Grupo("remuneracao", "remuneracao", Chave("vrSalFx"), campos_do_contrato::kRemuneracao, c.remuneracao);
  LeCamposINI(leitor, QStringLiteral("infoDirigenteSindical"), c.infoDirigenteSindical, kInfoDirSind);
  LeCamposINI(leitor, QStringLiteral("infoTrabCedido"), c.infoTrabCedido, kInfoTrabCedido);
  LeCamposINI(leitor, QStringLiteral("infoMandElet"), c.infoMandElet, kInfoMandElet);
  LeInfoEstagiario(leitor, c.infoEstagiario);
  l.Grupo("localTrabGeral", "localTrabGeral", Chave("tpInsc"), campos_do_contrato::kLocalTrabGeral,
          c.localTrabGeral);
  leitor.Conclui(*this);
  return true;
}
