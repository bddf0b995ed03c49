/*
 * Builds and reads the table event of one tax allotment: its key, its data, the fpasLotacao group
 * with a list of processes inside the data, and two optional groups. The field tables serve both
 * directions, while GeraXML opens and closes the nested groups by hand because they mix plain
 * fields with further groups. LeSecoesINI fills the same tree from flat INI sections. Conditions
 * in the tables look at the object and at the layout version to decide which fields are written.
 */
#include "esocial/framework/EvtTabLotacao.h"

#include "esocial/dfe/DFeException.h"
#include "esocial/framework/LeitorINI.h"

namespace {

using namespace s1020;
using T = TTipoCampoXML;
using C = TContextoDaTabela;

const TCampoDeTabela<TIdeLotacao> kIdeLotacao[] = {
    {T::tcTexto, "codLotacao", 1, 30, 1, CAMPO_TEXTO(TIdeLotacao, codLotacao), ""},
    {T::tcTexto, "iniValid", 7, 7, 1, CAMPO_TEXTO(TIdeLotacao, iniValid), ""},
    {T::tcTexto, "fimValid", 7, 7, 0, CAMPO_TEXTO(TIdeLotacao, fimValid), ""},
};

// Turns tpLotacao into a number for the condition of tpInsc. Surrounding blanks are dropped first,
// so " 02 " gives 2. An empty field or text such as "2A" raises EDFeException with the value as it
// was typed. toInt returns 0 on failure, which could also be a real value, so ok is tested and not
// the result.
int TipoDaLotacao(const TDadosLotacao& d) {
  bool ok = false;
  const int tipo = d.tpLotacao.trimmed().toInt(&ok);
  if (!ok) throw dfe::EDFeException(QStringLiteral("'") + d.tpLotacao + QStringLiteral("' não é um inteiro válido."));
  return tipo;
}

const TCampoDeTabela<TDadosLotacao> kDadosLotacao[] = {
    {T::tcTexto, "tpLotacao", 2, 2, 1, CAMPO_TEXTO(TDadosLotacao, tpLotacao), ""},
    // Only the allotments that refer to an inscription carry its kind.
    {T::tcTexto, "tpInsc", 1, 1, 0, CAMPO_CODIGO(TDadosLotacao, tpInsc, TpInsc), "1",
     [](const TDadosLotacao& d, const C&) {
       // "05" gives 5 and tpInsc is written; "01" and "10" fall outside 2 to 9 and it is left out.
       // A tpLotacao that cannot be converted raises from here, in the middle of the group.
       const int tipo = TipoDaLotacao(d);
       return tipo >= 2 && tipo <= 9;
     }},
    {T::tcTexto, "nrInsc", 1, 15, 0, CAMPO_TEXTO(TDadosLotacao, nrInsc), ""},
};

const TCampoDeTabela<TFPasLotacao> kFPasLotacao[] = {
    {T::tcTexto, "fpas", 1, 3, 1, CAMPO_TEXTO(TFPasLotacao, fpas), ""},
    {T::tcTexto, "codTercs", 1, 4, 1, CAMPO_TEXTO(TFPasLotacao, codTercs), ""},
    {T::tcTexto, "codTercsSusp", 1, 4, 0, CAMPO_TEXTO(TFPasLotacao, codTercsSusp), ""},
};

// codSusp goes as the digits it holds: as text, a 14-digit number never
// passes through a floating point.
const TCampoDeTabela<TProcJudTerceiroCollectionItem> kProcJudTerceiro[] = {
    {T::tcTexto, "codTerc", 1, 4, 1, CAMPO_TEXTO(TProcJudTerceiroCollectionItem, codTerc), ""},
    {T::tcTexto, "nrProcJud", 1, 20, 1, CAMPO_TEXTO(TProcJudTerceiroCollectionItem, nrProcJud), ""},
    {T::tcInteiro, "codSusp", 1, 14, 1, CAMPO_TEXTO(TProcJudTerceiroCollectionItem, codSusp), "",
     [](const TProcJudTerceiroCollectionItem& p, const C&) { return !p.codSusp.trimmed().isEmpty(); }},
};

// Up to layout 2.5 the rows of tpInscProp and nrInscProp apply even when the number is empty. In
// later layouts they go together, both or neither, and the number decides for both: tpInscProp
// holds v1 from the start, so it cannot show whether anything was filled in. Keep the two
// conditions equal.
const TCampoDeTabela<TInfoEmprParcial> kInfoEmprParcial[] = {
    {T::tcTexto, "tpInscContrat", 1, 1, 1, CAMPO_CODIGO(TInfoEmprParcial, tpInscContrat, TpInscContrat), "1"},
    {T::tcTexto, "nrInscContrat", 1, 14, 1, CAMPO_TEXTO(TInfoEmprParcial, nrInscContrat), ""},
    {T::tcTexto, "tpInscProp", 1, 1, 1, CAMPO_CODIGO(TInfoEmprParcial, tpInscProp, TpInscProp), "1",
     [](const TInfoEmprParcial& e, const C& c) {
       return c.versao <= TVersaoeSocial::ve02_05_00 || !e.nrInscProp.isEmpty();
     }},
    {T::tcTexto, "nrInscProp", 1, 14, 1, CAMPO_TEXTO(TInfoEmprParcial, nrInscProp), "",
     [](const TInfoEmprParcial& e, const C& c) {
       return c.versao <= TVersaoeSocial::ve02_05_00 || !e.nrInscProp.isEmpty();
     }},
};

const TCampoDeTabela<TdadosOpPort> kDadosOpPort[] = {
    {T::tcTexto, "aliqRat", 1, 1, 1, CAMPO_CODIGO(TdadosOpPort, aliqRat, AliqRat), ""},
    {T::tcDecimal4, "fap", 1, 5, 1, CAMPO_DECIMAL(TdadosOpPort, fap), ""},
};

}  // namespace

bool TevtTabLotacao::GeraXML() {
  return MontaEventoDeTabela(
      QStringLiteral("evtTabLotacao"), QStringLiteral("infoLotacao"),
      [this](const C& c) {
        EscreveGrupoDeElementos(Gerador, QStringLiteral("ideLotacao"), c, infoLotacao.ideLotacao, kIdeLotacao);
      },
      [this](const C& c) {
        // The accessor creates the data if nobody has yet, so the group can be written even for an
        // object that was never filled.
        TDadosLotacao& dados = infoLotacao.dadosLotacao();
        Gerador.EscreveGrupo(QStringLiteral("dadosLotacao"));
        EscreveElementos(Gerador, c, dados, kDadosLotacao);
        TFPasLotacao& fpas = dados.fpasLotacao;
        // A name with a leading slash closes a group. fpasLotacao stays open until the process
        // list is out, because the list is nested in it; infoEmprParcial and dadosOpPort come
        // after its close, as its siblings within dadosLotacao.
        Gerador.EscreveGrupo(QStringLiteral("fpasLotacao"));
        EscreveElementos(Gerador, c, fpas, kFPasLotacao);
        // The count decides whether the group is written, not the existence of the holder, since
        // this very call creates the holder when it is absent.
        const TProcJudTerceiroCollection& processos = fpas.infoProcJudTerceiros().procJudTerceiro;
        if (processos.Count() > 0) {
          Gerador.EscreveGrupo(QStringLiteral("infoProcJudTerceiros"));
          for (qsizetype i = 0; i < processos.Count(); ++i)
            EscreveGrupoDeElementos(Gerador, QStringLiteral("procJudTerceiro"), c, processos.Item(i), kProcJudTerceiro);
          // The limit does not cut the list: with 100 processes all 100 are written and one alert
          // is added.
          if (processos.Count() > 99)
            Gerador.AdicionaAlerta(QString(), QStringLiteral("infoProcJudTerceiros"),
                                   QStringLiteral("Lista de Processos Judic. Terceiros"),
                                   QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 99"));
          Gerador.EscreveGrupo(QStringLiteral("/infoProcJudTerceiros"));
        }
        Gerador.EscreveGrupo(QStringLiteral("/fpasLotacao"));
        // The number is the test because tpInscContrat has a value from the start and would make
        // every allotment look as if it had this group.
        if (!dados.infoEmprParcial.nrInscContrat.isEmpty())
          EscreveGrupoDeElementos(Gerador, QStringLiteral("infoEmprParcial"), c, dados.infoEmprParcial, kInfoEmprParcial);
        // Needs both a layout from S-1.0 on and a fap above zero. A fap of 0.5 lets the group out;
        // 0 or a negative value holds back the whole group, aliqRat included.
        if (c.versao >= TVersaoeSocial::veS01_00_00 && !dados.dadosOpPort.fap.EhZero() &&
            !dados.dadosOpPort.fap.EhNegativo())
          EscreveGrupoDeElementos(Gerador, QStringLiteral("dadosOpPort"), c, dados.dadosOpPort, kDadosOpPort);
        Gerador.EscreveGrupo(QStringLiteral("/dadosLotacao"));
      },
      infoLotacao.novaValidadeCriada());
}

void TevtTabLotacao::LeSecoesINI(TLeitorINI& ini) {
  LeCamposINI(ini, QStringLiteral("ideLotacao"), infoLotacao.ideLotacao, kIdeLotacao);
  // The key is enough for an exclusion, and the line after this one would create the data.
  if (ModoLancamento == tpModoLancamento::vexclusao) return;
  TDadosLotacao& dados = infoLotacao.dadosLotacao();
  LeCamposINI(ini, QStringLiteral("dadosLotacao"), dados, kDadosLotacao);
  LeCamposINI(ini, QStringLiteral("fpasLotacao"), dados.fpasLotacao, kFPasLotacao);
  // Holder and item are both asked for inside the callback, so an INI without such sections leaves
  // the holder uncreated and the list without blank items.
  ini.LeLista(QStringLiteral("procJudTerceiro"), 2, QStringLiteral("codTerc"), [&](const QString& secao) {
    LeCamposINI(ini, secao, dados.fpasLotacao.infoProcJudTerceiros().procJudTerceiro.Novo(), kProcJudTerceiro);
  });
  // Reading hinges on tpInscContrat, writing on nrInscContrat: a section that gives the kind but
  // no number is loaded and still yields no group in the XML.
  ini.LeGrupo(QStringLiteral("infoEmprParcial"), QStringLiteral("tpInscContrat"), [&] {
    LeCamposINI(ini, QStringLiteral("infoEmprParcial"), dados.infoEmprParcial, kInfoEmprParcial);
  });
  ini.LeGrupo(QStringLiteral("dadosOpPort"), QStringLiteral("aliqRat"),
              [&] { LeCamposINI(ini, QStringLiteral("dadosOpPort"), dados.dadosOpPort, kDadosOpPort); });
  if (ModoLancamento == tpModoLancamento::valteracao) LeNovaValidade(ini, infoLotacao.novaValidade());
}
