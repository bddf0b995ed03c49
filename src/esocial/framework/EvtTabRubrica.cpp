/*
 * Writes one payroll rubric as a table event and reads it from an INI or from the event's own XML.
 * The field tables serve all three paths, except for the process lists: GeraProcesso writes those
 * of IRRF, FGTS and SIND, and LeXML leaves every list alone. The layout matters throughout:
 * conditions in the tables choose between the forms up to 2.5 and from S-1.0 on, and LeSecoesINI
 * chooses one default by the configured version.
 */
#include "esocial/framework/EvtTabRubrica.h"

#include "esocial/framework/ElementoXml.h"
#include "esocial/framework/LeitorINI.h"

namespace {

using namespace s1010;
using T = TTipoCampoXML;
using C = TContextoDaTabela;

// From S-1.0 on the row of ideTabRubr applies even when the field is empty; in earlier layouts an
// empty one is left out.
const TCampoDeTabela<TIdeRubrica> kIdeRubrica[] = {
    {T::tcTexto, "codRubr", 1, 30, 1, CAMPO_TEXTO(TIdeRubrica, codRubr), ""},
    {T::tcTexto, "ideTabRubr", 1, 8, 1, CAMPO_TEXTO(TIdeRubrica, ideTabRubr), "",
     [](const TIdeRubrica& i, const C& c) { return c.versao >= TVersaoeSocial::veS01_00_00 || !i.ideTabRubr.isEmpty(); }},
    {T::tcTexto, "iniValid", 7, 7, 1, CAMPO_TEXTO(TIdeRubrica, iniValid), ""},
    {T::tcTexto, "fimValid", 7, 7, 0, CAMPO_TEXTO(TIdeRubrica, fimValid), ""},
};

// codIncIRRF is read by its number (what S-1.x writes, 9 for "09"); its INI
// default depends on the layout and is set on the object before reading.
const TCampoDeTabela<TDadosRubrica> kDadosRubrica[] = {
    {T::tcTexto, "dscRubr", 1, 100, 1, CAMPO_TEXTO(TDadosRubrica, dscRubr), ""},
    {T::tcInteiro, "natRubr", 1, 4, 1, CAMPO_INTEIRO(TDadosRubrica, natRubr), "0"},
    {T::tcTexto, "tpRubr", 1, 1, 1, CAMPO_CODIGO(TDadosRubrica, tpRubr, TpRubr), "1"},
    {T::tcTexto, "codIncCP", 2, 2, 1, CAMPO_CODIGO(TDadosRubrica, codIncCP, CodIncCP), "00"},
    {T::tcTexto, "codIncIRRF", 2, 2, 1, &campos::Codigo<TDadosRubrica, &TDadosRubrica::codIncIRRF, &CodIncIRRFToStr>,
     &campos::PoeCodigo<TDadosRubrica, &TDadosRubrica::codIncIRRF, &ValorDoCodigoNumerico<tpCodIncIRRF>>, "",
     AteV25<TDadosRubrica>},
    {T::tcInteiro, "codIncIRRF", 1, 4, 1,
     [](const TDadosRubrica& d) -> QVariant { return CodIncIRRFToStr(d.codIncIRRF).toInt(); },
     &campos::PoeCodigo<TDadosRubrica, &TDadosRubrica::codIncIRRF, &ValorDoCodigoNumerico<tpCodIncIRRF>>, "",
     DesdeS10<TDadosRubrica>},
    {T::tcTexto, "codIncFGTS", 2, 2, 1, CAMPO_CODIGO(TDadosRubrica, codIncFGTS, CodIncFGTS), "00"},
    {T::tcTexto, "codIncCPRP", 2, 2, 1, &campos::Codigo<TDadosRubrica, &TDadosRubrica::codIncCPRP, &CodIncCPRPToStr>,
     &campos::PoeCodigo<TDadosRubrica, &TDadosRubrica::codIncCPRP, &ValorDoCodigoNumerico<tpCodIncCPRP>>, "99",
     [](const TDadosRubrica& d, const C& c) {
       // Layout and value must both agree: up to 2.5 the element is left out whatever the code,
       // and from S-1.0 on only v99 holds it back.
       return c.versao >= TVersaoeSocial::veS01_00_00 && d.codIncCPRP != tpCodIncCPRP::v99;
     }},
    {T::tcTexto, "tetoRemun", 1, 1, 1, CAMPO_CODIGO(TDadosRubrica, tetoRemun, SimNaoFacultativo), "",
     [](const TDadosRubrica& d, const C& c) {
       // vNaoInformado is a third state beside yes and no. It is skipped so that an object nobody
       // filled does not send an answer.
       return c.versao >= TVersaoeSocial::veS01_00_00 && d.tetoRemun != tpSimNaoFacultativo::vNaoInformado;
     }},
    {T::tcTexto, "observacao", 0, 255, 0, CAMPO_TEXTO(TDadosRubrica, observacao), ""},
};

const TCampoDeTabela<TIdeProcessoCPCollectionItem> kIdeProcessoCP[] = {
    {T::tcTexto, "tpProc", 1, 1, 1, CAMPO_CODIGO(TIdeProcessoCPCollectionItem, tpProc, TpProc), ""},
    {T::tcTexto, "nrProc", 1, 21, 1, CAMPO_TEXTO(TIdeProcessoCPCollectionItem, nrProc), ""},
    {T::tcTexto, "extDecisao", 1, 1, 1, CAMPO_CODIGO(TIdeProcessoCPCollectionItem, extDecisao, ExtDecisao), "1"},
    {T::tcTexto, "codSusp", 1, 14, 1, CAMPO_TEXTO(TIdeProcessoCPCollectionItem, codSusp), "",
     [](const TIdeProcessoCPCollectionItem& p, const C& c) {
       // In layouts before S-1.0 a codSusp of nothing but blanks counts as empty and is left out;
       // from S-1.0 on the row applies in any case.
       return c.versao >= TVersaoeSocial::veS01_00_00 || !p.codSusp.trimmed().isEmpty();
     }},
};

// Read only: GeraProcesso writes them. FGTS and SIND take no codSusp from the INI.
const TCampoDeTabela<TProcesso> kProcesso[] = {
    {T::tcTexto, "nrProc", 1, 21, 1, CAMPO_TEXTO(TProcesso, nrProc), ""},
    {T::tcTexto, "codSusp", 1, 14, 0, CAMPO_TEXTO(TProcesso, codSusp), ""},
};
// Kept apart from kProcesso so that a codSusp key in an FGTS or SIND section is ignored.
const TCampoDeTabela<TProcesso> kProcessoSemSuspensao[] = {
    {T::tcTexto, "nrProc", 1, 21, 1, CAMPO_TEXTO(TProcesso, nrProc), ""},
};

const QString kMaximo = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 99");

}  // namespace

bool TEvtTabRubrica::GeraXML() {
  return MontaEventoDeTabela(
      QStringLiteral("evtTabRubrica"), QStringLiteral("infoRubrica"),
      [this](const C& c) {
        EscreveGrupoDeElementos(Gerador, QStringLiteral("ideRubrica"), c, infoRubrica.ideRubrica, kIdeRubrica);
      },
      [this](const C& c) {
        TDadosRubrica& dados = infoRubrica.dadosRubrica();
        Gerador.EscreveGrupo(QStringLiteral("dadosRubrica"));
        EscreveElementos(Gerador, c, dados, kDadosRubrica);
        // This list has its own item type and field table, so it cannot pass through the lambda
        // below, which takes a TProcessoCollection. The Criado form looks without creating the
        // list.
        if (const TIdeProcessoCPCollection* cp = dados.ideProcessoCPCriado()) {
          for (qsizetype i = 0; i < cp->Count(); ++i)
            EscreveGrupoDeElementos(Gerador, QStringLiteral("ideProcessoCP"), c, cp->Item(i), kIdeProcessoCP);
          // Checked after the loop, so all items are out by then; 99 raise no alert, 100 raise
          // one.
          if (cp->Count() > 99)
            Gerador.AdicionaAlerta(QString(), QStringLiteral("ideProcessoCP"), QStringLiteral("Lista de Processos"),
                                   kMaximo);
        }
        // Serves the three lists that share TProcessoCollection. An empty list writes nothing; one
        // of 100 items is written whole and adds one alert under the name of its group.
        const auto processos = [&](const QString& grupo, const TProcessoCollection& lista) {
          for (qsizetype i = 0; i < lista.Count(); ++i) GeraProcesso(grupo, lista.Item(i));
          if (lista.Count() > 99)
            Gerador.AdicionaAlerta(QString(), grupo, QStringLiteral("Lista de Processos: ") + grupo, kMaximo);
        };
        // The accessors create a list that is absent. The XML stays the same, as the loop then
        // runs over no items, but TemIdeProcessoIRRF() and TemIdeProcessoFGTS() return true after
        // a build.
        processos(QStringLiteral("ideProcessoIRRF"), dados.ideProcessoIRRF());
        processos(QStringLiteral("ideProcessoFGTS"), dados.ideProcessoFGTS());
        // In later layouts the items stay on the object and are not written.
        if (c.versao <= TVersaoeSocial::ve02_05_00) processos(QStringLiteral("ideProcessoSIND"), dados.ideProcessoSIND());
        Gerador.EscreveGrupo(QStringLiteral("/dadosRubrica"));
      },
      infoRubrica.novaValidadeCriada());
}

void TEvtTabRubrica::LeSecoesINI(TLeitorINI& ini) {
  LeCamposINI(ini, QStringLiteral("ideRubrica"), infoRubrica.ideRubrica, kIdeRubrica);
  // An exclusion carries the key alone, and the next line would create the data.
  if (ModoLancamento == tpModoLancamento::vexclusao) return;
  TDadosRubrica& dados = infoRubrica.dadosRubrica();
  // Has to come before LeCamposINI: the table gives codIncIRRF no default of its own, so the value
  // set here remains when the key is missing. Without the key, a configuration at 2.5 ends with
  // v00 and one at S-1.0 with v09.
  dados.codIncIRRF =
      VersaoDaConfiguracao() >= TVersaoeSocial::veS01_00_00 ? tpCodIncIRRF::v09 : tpCodIncIRRF::v00;
  LeCamposINI(ini, QStringLiteral("dadosRubrica"), dados, kDadosRubrica);
  // A list exists only once its first item is read.
  ini.LeLista(QStringLiteral("ideProcessoCP"), 2, QStringLiteral("tpProc"), [&](const QString& secao) {
    LeCamposINI(ini, secao, dados.ideProcessoCP().Novo(), kIdeProcessoCP);
  });
  // Only this one of the three plain lists uses kProcesso, the table that also reads codSusp.
  ini.LeLista(QStringLiteral("ideProcessoIRRF"), 2, QStringLiteral("nrProc"), [&](const QString& secao) {
    LeCamposINI(ini, secao, dados.ideProcessoIRRF().Novo(), kProcesso);
  });
  ini.LeLista(QStringLiteral("ideProcessoFGTS"), 2, QStringLiteral("nrProc"), [&](const QString& secao) {
    LeCamposINI(ini, secao, dados.ideProcessoFGTS().Novo(), kProcessoSemSuspensao);
  });
  ini.LeLista(QStringLiteral("ideProcessoSIND"), 2, QStringLiteral("nrProc"), [&](const QString& secao) {
    LeCamposINI(ini, secao, dados.ideProcessoSIND().Novo(), kProcessoSemSuspensao);
  });
  if (ModoLancamento == tpModoLancamento::valteracao) LeNovaValidade(ini, infoRubrica.novaValidade());
}

// Looks the event up by name from the root, so elements wrapped around it do not matter. The
// method returns true even when the event or one of its parts is missing; it then stops there and
// keeps what it has read so far. The order counts: the mode must be known before the data, since
// an exclusion ends after the key.
bool TEvtTabRubrica::LeXML() {
  const TDocumentoXml documento(XML());
  const TElementoXml* evento = documento.Raiz().Descendente(u"evtTabRubrica");
  if (evento == nullptr) return true;
  // An Id that the object already has wins over the one in the XML.
  if (Id.isEmpty()) Id = evento->Atributo(u"Id");
  Sequencial = 0;
  LeIdentificacaoDoXML(evento->Filho(u"ideEvento"), evento->Filho(u"ideEmpregador"));
  const TElementoXml* info = evento->Filho(u"infoRubrica");
  if (info == nullptr) return true;
  const TElementoXml* operacao = nullptr;
  for (const tpModoLancamento modo :
       {tpModoLancamento::vinclusao, tpModoLancamento::valteracao, tpModoLancamento::vexclusao}) {
    // The operation is told by the element's name. The first of the three found sets
    // ModoLancamento; the assignment within the test leaves operacao null when none is there, and
    // the mode then stays as it was.
    if ((operacao = info->Filho(ModoLancamentoToStr(modo))) != nullptr) {
      ModoLancamento = modo;
      break;
    }
  }
  if (operacao == nullptr) return true;
  const TElementoXml* ide = operacao->Filho(u"ideRubrica");
  if (ide == nullptr) return true;
  LeCamposXML(*ide, infoRubrica.ideRubrica, kIdeRubrica);
  if (ModoLancamento == tpModoLancamento::vexclusao) return true;
  // dadosRubrica() is called only once the element is found, so XML without it does not create the
  // data.
  if (const TElementoXml* dados = operacao->Filho(u"dadosRubrica"))
    LeCamposXML(*dados, infoRubrica.dadosRubrica(), kDadosRubrica);
  if (ModoLancamento == tpModoLancamento::valteracao) {
    // Again the element is looked up first, so novaValidade() is not called for an alteration that
    // has none.
    if (const TElementoXml* nova = operacao->Filho(u"novaValidade"))
      LeNovaValidadeDoXML(*nova, infoRubrica.novaValidade());
  }
  return true;
}
