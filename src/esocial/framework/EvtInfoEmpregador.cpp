/*
 * Writes the employer event and reads it from INI, using the same field tables in both directions.
 * GeraXML supplies the key, the registration data and the new validity to MontaEventoDeTabela,
 * while EscreveInfoCadastro nests the groups and decides which of them the layout version and
 * employer allow. LeSecoesINI fills the same objects section by section. Groups created on demand
 * are written only if something touched them, so reading must not create them needlessly.
 */
#include "esocial/framework/EvtInfoEmpregador.h"

#include "esocial/framework/LeitorINI.h"

namespace {

using namespace s1000;
using T = TTipoCampoXML;
using C = TContextoDaTabela;

bool Cnpj(const C& c) { return c.tpInscEmpregador == tpTpInsc::v1; }
// True when the employer's class is one of those listed; the rows below use it both to admit
// classes and to shut them out.
bool ClassTribEm(const TInfoCadastro& i, std::initializer_list<tpClassTrib> classes) {
  for (const tpClassTrib classe : classes)
    if (i.classTrib == classe) return true;
  return false;
}

// Rows are written from first to last, so their order is the order of the elements in the XML and
// moving a row moves its element. The "up to 2.5" and "from 2.5" gates both include 2.5 itself:
// that layout can carry nmRazao and indOpcCP together, while S-1.0 drops nmRazao and adds cnpjEFR.
const TCampoDeTabela<TInfoCadastro> kInfoCadastro[] = {
    {T::tcTexto, "nmRazao", 1, 100, 1, CAMPO_TEXTO(TInfoCadastro, nmRazao), "", AteV25<TInfoCadastro>},
    {T::tcTexto, "classTrib", 2, 2, 1, CAMPO_CODIGO(TInfoCadastro, classTrib, ClassTrib), "00"},
    {T::tcTexto, "natJurid", 4, 4, 0, CAMPO_TEXTO(TInfoCadastro, natJurid), "",
     [](const TInfoCadastro&, const C& c) { return Cnpj(c) && c.versao <= TVersaoeSocial::ve02_05_00; }},
    {T::tcTexto, "indCoop", 1, 1, 0, CAMPO_CODIGO(TInfoCadastro, indCoop, IndCoop), "0",
     [](const TInfoCadastro&, const C& c) { return Cnpj(c); }},
    {T::tcTexto, "indConstr", 1, 1, 0, CAMPO_CODIGO(TInfoCadastro, indConstr, IndConstr), "0",
     [](const TInfoCadastro&, const C& c) { return Cnpj(c); }},
    {T::tcTexto, "indDesFolha", 1, 1, 1, CAMPO_CODIGO(TInfoCadastro, indDesFolha, IndDesFolha), "0"},
    // Only the classes that may opt, and never "not informed".
    {T::tcTexto, "indOpcCP", 1, 1, 0, CAMPO_CODIGO(TInfoCadastro, indOpcCP, IndOpcCP), "1",
     [](const TInfoCadastro& i, const C& c) {
       // All three conditions must hold: class 07 with an informed option is written in 2.5, while
       // class 22 with the same option is not.
       return c.versao >= TVersaoeSocial::ve02_05_00 && i.indOpcCP != tpIndOpcCP::vNaoInformado &&
              ClassTribEm(i, {tpClassTrib::v07, tpClassTrib::v08, tpClassTrib::v21});
     }},
    {T::tcTexto, "indPorte", 1, 1, 0, CAMPO_CODIGO(TInfoCadastro, indPorte, SimNao), "S",
     [](const TInfoCadastro& i, const C& c) {
       // Written only for "S", never as "N". Here the class list excludes: an "S" of class 21 or
       // 22 is left out.
       return c.versao >= TVersaoeSocial::ve02_05_00 && i.indPorte == tpSimNao::vS &&
              !ClassTribEm(i, {tpClassTrib::v21, tpClassTrib::v22});
     }},
    {T::tcTexto, "indOptRegEletron", 1, 1, 1, CAMPO_CODIGO(TInfoCadastro, indOptRegEletron, IndOptRegEletron), "0"},
    {T::tcTexto, "cnpjEFR", 14, 14, 0, CAMPO_TEXTO(TInfoCadastro, cnpjEFR), "", DesdeS10<TInfoCadastro>},
    // The INI has no key for it.
    {T::tcData, "dtTrans11096", 10, 10, 0, CAMPO_DATA(TInfoCadastro, dtTrans11096), nullptr,
     [](const TInfoCadastro& i, const C& c) {
       // An empty date and the zero date both count as not informed and leave the element out.
       return c.versao >= TVersaoeSocial::veS01_00_00 && i.dtTrans11096.isValid() && !EhDataZero(i.dtTrans11096);
     }},
    {T::tcTexto, "indTribFolhaPisCofins", 0, 1, 0,
     CAMPO_CODIGO(TInfoCadastro, indTribFolhaPisCofins, SimNaoFacultativo), "",
     [](const TInfoCadastro& i, const C& c) {
       // Only "S" goes out, and only from S-1.1 on; a "no" is expressed by leaving the element
       // out.
       return c.versao >= TVersaoeSocial::veS01_01_00 && i.indTribFolhaPisCofins == tpSimNaoFacultativo::vS;
     }},
    {T::tcTexto, "indEntEd", 0, 1, 0, CAMPO_CODIGO(TInfoCadastro, indEntEd, SimNaoFacultativo), "S",
     [](const TInfoCadastro&, const C& c) { return Cnpj(c) && c.versao <= TVersaoeSocial::ve02_05_00; }},
    {T::tcTexto, "indEtt", 0, 1, 0, CAMPO_CODIGO(TInfoCadastro, indEtt, SimNaoFacultativo), "S",
     AteV25<TInfoCadastro>},
    {T::tcTexto, "nrRegEtt", 0, 30, 0, CAMPO_TEXTO(TInfoCadastro, nrRegEtt), "", AteV25<TInfoCadastro>},
};

const TCampoDeTabela<TContato> kContato[] = {
    {T::tcTexto, "nmCtt", 1, 70, 1, CAMPO_TEXTO(TContato, nmCtt), ""},
    {T::tcTexto, "cpfCtt", 11, 11, 1, CAMPO_TEXTO(TContato, cpfCtt), ""},
    {T::tcTexto, "foneFixo", 1, 13, 0, CAMPO_TEXTO(TContato, foneFixo), ""},
    {T::tcTexto, "foneCel", 1, 13, 0, CAMPO_TEXTO(TContato, foneCel), ""},
    {T::tcTexto, "email", 1, 60, 0, CAMPO_TEXTO(TContato, email), ""},
};

// Holds just the group's own element. The nested infoEFR and infoEnte have their own tables and
// are written by EscreveInfoCadastro before infoOP is closed.
const TCampoDeTabela<TInfoOP> kInfoOP[] = {
    {T::tcTexto, "nrSiafi", 1, 6, 1, CAMPO_TEXTO(TInfoOP, nrSiafi), ""},
};

// This cnpjEFR belongs to infoEFR, which is written up to 2.5 for public bodies. The field of the
// same name in kInfoCadastro is a separate value, written from S-1.0 on, so filling one does not
// fill the other.
const TCampoDeTabela<TInfoEFR> kInfoEFR[] = {
    {T::tcTexto, "ideEFR", 1, 1, 1, CAMPO_CODIGO(TInfoEFR, ideEFR, SimNao), "S"},
    {T::tcTexto, "cnpjEFR", 14, 14, 0, CAMPO_TEXTO(TInfoEFR, cnpjEFR), ""},
};

const TCampoDeTabela<TInfoEnte> kInfoEnte[] = {
    {T::tcTexto, "nmEnte", 1, 100, 1, CAMPO_TEXTO(TInfoEnte, nmEnte), ""},
    {T::tcTexto, "uf", 2, 2, 1, CAMPO_TEXTO(TInfoEnte, uf), "SP"},
    {T::tcInteiro, "codMunic", 7, 7, 0, CAMPO_INTEIRO(TInfoEnte, codMunic), "0"},
    {T::tcTexto, "indRPPS", 1, 1, 1, CAMPO_CODIGO(TInfoEnte, indRPPS, SimNao), "S"},
    {T::tcDecimal2, "vrSubteto", 1, 14, 1, CAMPO_DECIMAL(TInfoEnte, vrSubteto), ""},
};

// Used as the gate of the optional dates in the next table.
bool DataDefinida(const QDate& data) { return data.isValid() && !EhDataZero(data); }

// The issue and expiry dates have no gate and occurrence 1, so they reach the writer even when
// empty, with its alert. The renewal and gazette dates are skipped unless set.
const TCampoDeTabela<TDadosIsencao> kDadosIsencao[] = {
    {T::tcTexto, "ideMinLei", 1, 70, 1, CAMPO_TEXTO(TDadosIsencao, ideMinLei), ""},
    {T::tcTexto, "nrCertif", 1, 40, 1, CAMPO_TEXTO(TDadosIsencao, nrCertif), ""},
    {T::tcData, "dtEmisCertif", 10, 10, 1, CAMPO_DATA(TDadosIsencao, dtEmisCertif), "0"},
    {T::tcData, "dtVencCertif", 10, 10, 1, CAMPO_DATA(TDadosIsencao, dtVencCertif), "0"},
    {T::tcTexto, "nrProtRenov", 0, 40, 0, CAMPO_TEXTO(TDadosIsencao, nrProtRenov), ""},
    {T::tcData, "dtProtRenov", 10, 10, 0, CAMPO_DATA(TDadosIsencao, dtProtRenov), "0",
     [](const TDadosIsencao& d, const C&) { return DataDefinida(d.dtProtRenov); }},
    {T::tcData, "dtDou", 10, 10, 0, CAMPO_DATA(TDadosIsencao, dtDou), "0",
     [](const TDadosIsencao& d, const C&) { return DataDefinida(d.dtDou); }},
    {T::tcTexto, "pagDou", 1, 5, 0, CAMPO_TEXTO(TDadosIsencao, pagDou), ""},
};

const TCampoDeTabela<TInfoOrgInternacional> kInfoOrgInternacional[] = {
    {T::tcTexto, "indAcordoIsenMulta", 1, 1, 1,
     CAMPO_CODIGO(TInfoOrgInternacional, indAcordoIsenMulta, IndAcordoIsenMulta), "0"},
};

const TCampoDeTabela<TSoftwareHouseCollectionItem> kSoftwareHouse[] = {
    {T::tcTexto, "cnpjSoftHouse", 14, 14, 1, CAMPO_TEXTO(TSoftwareHouseCollectionItem, cnpjSoftHouse), ""},
    {T::tcTexto, "nmRazao", 1, 100, 1, CAMPO_TEXTO(TSoftwareHouseCollectionItem, nmRazao), ""},
    {T::tcTexto, "nmCont", 1, 70, 1, CAMPO_TEXTO(TSoftwareHouseCollectionItem, nmCont), ""},
    {T::tcTexto, "telefone", 1, 13, 1, CAMPO_TEXTO(TSoftwareHouseCollectionItem, telefone), ""},
    {T::tcTexto, "email", 1, 60, 0, CAMPO_TEXTO(TSoftwareHouseCollectionItem, email), ""},
};

// Writes the scalar fields first and then the nested groups, in the order the calls stand. Up to
// 2.5 it can add contato, infoOP and softwareHouse; dadosIsencao and infoOrgInternacional depend
// on no version, just on having been created.
void EscreveInfoCadastro(TGerador& g, const C& c, const TInfoCadastro& i) {
  const bool ateV25 = c.versao <= TVersaoeSocial::ve02_05_00;
  g.EscreveGrupo(QStringLiteral("infoCadastro"));
  EscreveElementos(g, c, i, kInfoCadastro);
  // In 2.5 an empty nmCtt leaves the whole group out. In earlier layouts contato is written
  // regardless, and its required nmCtt and cpfCtt then go out empty with alerts.
  if (ateV25 && !(c.versao == TVersaoeSocial::ve02_05_00 && i.contato.nmCtt.isEmpty()))
    EscreveGrupoDeElementos(g, QStringLiteral("contato"), c, i.contato, kContato);
  // Whether the employer is a public body comes from the component's configuration, through the
  // context, and not from the event's data.
  if (ateV25 && c.orgaoPublico) {
    g.EscreveGrupo(QStringLiteral("infoOP"));
    EscreveElementos(g, c, i.infoOP, kInfoOP);
    // Each inner group hangs on one field: infoEFR on its cnpjEFR, whatever ideEFR says, and
    // infoEnte on nmEnte.
    if (!i.infoOP.infoEFR.cnpjEFR.isEmpty())
      EscreveGrupoDeElementos(g, QStringLiteral("infoEFR"), c, i.infoOP.infoEFR, kInfoEFR);
    if (!i.infoOP.infoEnte.nmEnte.isEmpty())
      EscreveGrupoDeElementos(g, QStringLiteral("infoEnte"), c, i.infoOP.infoEnte, kInfoEnte);
    g.EscreveGrupo(QStringLiteral("/infoOP"));
  }
  // A null pointer means the group was never created, and asking this way does not create it.
  if (const TDadosIsencao* isencao = i.dadosIsencaoCriado())
    EscreveGrupoDeElementos(g, QStringLiteral("dadosIsencao"), c, *isencao, kDadosIsencao);
  if (const TInfoOrgInternacional* org = i.infoOrgInternacionalCriado())
    EscreveGrupoDeElementos(g, QStringLiteral("infoOrgInternacional"), c, *org, kInfoOrgInternacional);
  if (ateV25) {
    // No item is cut off at the limit: 120 software houses give 120 groups and a single alert.
    for (qsizetype n = 0; n < i.softwareHouse.Count(); ++n)
      EscreveGrupoDeElementos(g, QStringLiteral("softwareHouse"), c, i.softwareHouse.Item(n), kSoftwareHouse);
    if (i.softwareHouse.Count() > 99)
      g.AdicionaAlerta(QString(), QStringLiteral("softwareHouse"), QStringLiteral("Lista de Software House"),
                       QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 99"));
  }
  g.EscreveGrupo(QStringLiteral("/infoCadastro"));
}

}  // namespace

// The early return in the data callback leaves that callback alone. For an alteracao,
// MontaEventoDeTabela still writes novaValidade afterwards, so such an event carries its key and
// new validity without infoCadastro.
bool TevtInfoEmpregador::GeraXML() {
  return MontaEventoDeTabela(
      QStringLiteral("evtInfoEmpregador"), QStringLiteral("infoEmpregador"),
      [this](const C&) { GeraIdePeriodo(infoEmpregador.idePeriodo, QStringLiteral("idePeriodo")); },
      [this](const C& c) {
        // An S-1.2 employer of class 00 whose event comes from a lawsuit
        // (procEmi 8) sends no registration data.
        if (c.versao == TVersaoeSocial::veS01_02_00 && infoEmpregador.infoCadastro().classTrib == tpClassTrib::v00 &&
            ideEvento.procEmi == tpProcEmi::v8)
          return;
        EscreveInfoCadastro(Gerador, c, infoEmpregador.infoCadastro());
      },
      infoEmpregador.novaValidadeCriada());
}

void TevtInfoEmpregador::LeSecoesINI(TLeitorINI& ini) {
  // The period is the entry's key, so it is read before the exclusao check: a deletion needs it
  // too.
  TIdePeriodo& periodo = infoEmpregador.idePeriodo;
  periodo.iniValid = ini.Texto(QStringLiteral("idePeriodo"), QStringLiteral("iniValid"));
  periodo.fimValid = ini.Texto(QStringLiteral("idePeriodo"), QStringLiteral("fimValid"));
  if (ModoLancamento == tpModoLancamento::vexclusao) return;
  TInfoCadastro& cadastro = infoEmpregador.infoCadastro();
  LeCamposINI(ini, QStringLiteral("infoCadastro"), cadastro, kInfoCadastro);
  // dadosIsencao() is called inside the callback because the access creates the group. Calling it
  // outside would make GeraXML write a dadosIsencao for every employer.
  ini.LeGrupo(QStringLiteral("dadosIsencao"), QStringLiteral("ideMinLei"),
              [&] { LeCamposINI(ini, QStringLiteral("dadosIsencao"), cadastro.dadosIsencao(), kDadosIsencao); });
  // Read without a condition, since contato is a plain member; whether it is written is decided
  // later from nmCtt and the version.
  LeCamposINI(ini, QStringLiteral("contato"), cadastro.contato, kContato);
  // infoEFR and infoEnte are read inside the infoOP callback, so when that callback does not run,
  // neither of them is read.
  ini.LeGrupo(QStringLiteral("infoOP"), QStringLiteral("nrSiafi"), [&] {
    LeCamposINI(ini, QStringLiteral("infoOP"), cadastro.infoOP, kInfoOP);
    ini.LeGrupo(QStringLiteral("infoEFR"), QStringLiteral("ideEFR"),
                [&] { LeCamposINI(ini, QStringLiteral("infoEFR"), cadastro.infoOP.infoEFR, kInfoEFR); });
    ini.LeGrupo(QStringLiteral("infoEnte"), QStringLiteral("nmEnte"),
                [&] { LeCamposINI(ini, QStringLiteral("infoEnte"), cadastro.infoOP.infoEnte, kInfoEnte); });
  });
  ini.LeGrupo(QStringLiteral("infoOrgInternacional"), QStringLiteral("indAcordoIsenMulta"), [&] {
    LeCamposINI(ini, QStringLiteral("infoOrgInternacional"), cadastro.infoOrgInternacional(), kInfoOrgInternacional);
  });
  // The callback receives the name of each item's section and adds a new item to the list, so
  // existing items are kept.
  ini.LeLista(QStringLiteral("softwareHouse"), 2, QStringLiteral("cnpjSoftHouse"), [&](const QString& secao) {
    LeCamposINI(ini, secao, cadastro.softwareHouse.Novo(), kSoftwareHouse);
  });
  // novaValidade() creates the period, which is what makes novaValidadeCriada() return it to
  // GeraXML. Limiting the call to an alteracao keeps it null for a fresh inclusao.
  if (ModoLancamento == tpModoLancamento::valteracao) LeNovaValidade(ini, infoEmpregador.novaValidade());
}
