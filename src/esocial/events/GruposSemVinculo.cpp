#include "esocial/events/GruposSemVinculo.h"

#include "esocial/framework/TabelaDeCampos.h"

namespace {

using T = TTipoCampoXML;
using C = TContextoDaTabela;

const TCampoDeTabela<TcargoFuncao> kCargoFuncao[] = {
    {T::tcTexto, "nmCargo", 0, 100, 0, CAMPO_TEXTO(TcargoFuncao, nmCargo), "", DesdeS10<TcargoFuncao>},
    {T::tcTexto, "CBOCargo", 0, 6, 0, CAMPO_TEXTO(TcargoFuncao, CBOCargo), "", DesdeS10<TcargoFuncao>},
    {T::tcTexto, "nmFuncao", 0, 100, 0, CAMPO_TEXTO(TcargoFuncao, nmFuncao), "", DesdeS10<TcargoFuncao>},
    {T::tcTexto, "CBOFuncao", 0, 6, 0, CAMPO_TEXTO(TcargoFuncao, CBOFuncao), "", DesdeS10<TcargoFuncao>},
    {T::tcTexto, "codCargo", 1, 30, 1, CAMPO_TEXTO(TcargoFuncao, codCargo), "", AteV25<TcargoFuncao>},
    {T::tcTexto, "codFuncao", 1, 30, 0, CAMPO_TEXTO(TcargoFuncao, codFuncao), "", AteV25<TcargoFuncao>},
};

const TCampoDeTabela<TinfoEstagiario> kInfoEstagiario[] = {
    {T::tcTexto, "natEstagio", 1, 1, 1, CAMPO_CODIGO(TinfoEstagiario, natEstagio, NatEstagio), "O"},
    {T::tcTexto, "nivEstagio", 1, 1, 1, CAMPO_CODIGO(TinfoEstagiario, nivEstagio, NivEstagio), "1"},
    {T::tcTexto, "areaAtuacao", 1, 50, 0, CAMPO_TEXTO(TinfoEstagiario, areaAtuacao), ""},
    {T::tcTexto, "nrApol", 1, 30, 0, CAMPO_TEXTO(TinfoEstagiario, nrApol), ""},
    {T::tcDecimal2, "vlrBolsa", 1, 14, 0, CAMPO_DECIMAL(TinfoEstagiario, vlrBolsa), "",
     [](const TinfoEstagiario& e, const C& c) { return c.versao <= TVersaoeSocial::ve02_05_00 && !e.vlrBolsa.EhZero(); }},
    {T::tcData, "dtPrevTerm", 10, 10, 1, CAMPO_DATA(TinfoEstagiario, dtPrevTerm), "0"},
};

bool EnderecoDaEscola(const TinstEnsino& i, const C& c) {
  return i.cnpjInstEnsino.isEmpty() || c.versao <= TVersaoeSocial::ve02_05_00;
}
const TCampoDeTabela<TinstEnsino> kInstEnsino[] = {
    {T::tcTexto, "cnpjInstEnsino", 14, 14, 0, CAMPO_TEXTO(TinstEnsino, cnpjInstEnsino), ""},
    {T::tcTexto, "nmRazao", 1, 100, 1, CAMPO_TEXTO(TinstEnsino, nmRazao), "", EnderecoDaEscola},
    {T::tcTexto, "dscLograd", 1, 80, 0, CAMPO_TEXTO(TinstEnsino, dscLograd), "", EnderecoDaEscola},
    {T::tcTexto, "nrLograd", 1, 10, 0, CAMPO_TEXTO(TinstEnsino, nrLograd), "", EnderecoDaEscola},
    {T::tcTexto, "bairro", 1, 60, 0, CAMPO_TEXTO(TinstEnsino, bairro), "", EnderecoDaEscola},
    {T::tcTexto, "cep", 1, 8, 0, CAMPO_TEXTO(TinstEnsino, cep), "", EnderecoDaEscola},
    {T::tcInteiro, "codMunic", 7, 7, 0, CAMPO_INTEIRO(TinstEnsino, codMunic), "0", EnderecoDaEscola},
    {T::tcTexto, "uf", 2, 2, 0, CAMPO_TEXTO(TinstEnsino, uf), "", EnderecoDaEscola},
};

const TCampoDeTabela<TageIntegracao> kAgeIntegracao[] = {
    {T::tcTexto, "cnpjAgntInteg", 14, 14, 1, CAMPO_TEXTO(TageIntegracao, cnpjAgntInteg), ""},
    {T::tcTexto, "nmRazao", 1, 100, 1, CAMPO_TEXTO(TageIntegracao, nmRazao), "", AteV25<TageIntegracao>},
    {T::tcTexto, "dscLograd", 1, 80, 1, CAMPO_TEXTO(TageIntegracao, dscLograd), "", AteV25<TageIntegracao>},
    {T::tcTexto, "nrLograd", 1, 10, 1, CAMPO_TEXTO(TageIntegracao, nrLograd), "", AteV25<TageIntegracao>},
    {T::tcTexto, "bairro", 1, 60, 0, CAMPO_TEXTO(TageIntegracao, bairro), "", AteV25<TageIntegracao>},
    {T::tcTexto, "cep", 1, 8, 1, CAMPO_TEXTO(TageIntegracao, cep), "", AteV25<TageIntegracao>},
    {T::tcTexto, "codMunic", 7, 7, 0,
     [](const TageIntegracao& a) -> QVariant { return a.codMunic > 0 ? QString::number(a.codMunic) : QString(); },
     &campos::PoeInteiro<TageIntegracao, &TageIntegracao::codMunic>, "0", AteV25<TageIntegracao>},
    {T::tcTexto, "uf", 2, 2, 1, CAMPO_TEXTO(TageIntegracao, uf), "SP", AteV25<TageIntegracao>},
};

const TCampoDeTabela<TsupervisorEstagio> kSupervisorEstagio[] = {
    {T::tcTexto, "cpfSupervisor", 11, 11, 1, CAMPO_TEXTO(TsupervisorEstagio, cpfSupervisor), ""},
    {T::tcTexto, "nmSuperv", 1, 70, 1, CAMPO_TEXTO(TsupervisorEstagio, nmSuperv), "", AteV25<TsupervisorEstagio>},
};

const TCampoDeTabela<TideTrabSemVinc> kIdeTrabSemVinculo[] = {
    {T::tcTexto, "cpfTrab", 11, 11, 1, &campos::Texto<TideTrabSemVinc, &TideTrabSemVinc::cpfTrab>,
     &campos::PoeTexto<TideTrabSemVinc, &TideTrabSemVinc::cpfTrab>, ""},
    {T::tcTexto, "matricula", 1, 30, 0, CAMPO_TEXTO(TideTrabSemVinc, matricula), "", DesdeS10<TideTrabSemVinc>},
    {T::tcTexto, "nisTrab", 1, 11, 0, &campos::Texto<TideTrabSemVinc, &TideTrabSemVinc::nisTrab>,
     &campos::PoeTexto<TideTrabSemVinc, &TideTrabSemVinc::nisTrab>, "", AteV25<TideTrabSemVinc>},
    {T::tcTexto, "codCateg", 1, 3, 1,
     [](const TideTrabSemVinc& i) -> QVariant { return QString::number(i.codCateg); },
     &campos::PoeInteiro<TideTrabSemVinc, &TideTrabSemVinc::codCateg>, "0",
     [](const TideTrabSemVinc& i, const C& c) {
       return c.versao <= TVersaoeSocial::ve02_05_00 || i.matricula.isEmpty();
     }},
};

}  // namespace

void EscreveIdeTrabSemVinculo(TGerador& gerador, TVersaoeSocial versao, const TideTrabSemVinc& ide) {
  EscreveGrupoDeElementos(gerador, QStringLiteral("ideTrabSemVinculo"), C{versao}, ide, kIdeTrabSemVinculo);
}

void LeIdeTrabSemVinculo(const TLeitorINI& ini, TideTrabSemVinc& ide) {
  LeCamposINI(ini, QStringLiteral("ideTrabSemVinculo"), ide, kIdeTrabSemVinculo);
}

bool TemCargoFuncao(const TcargoFuncao& c) {
  return !c.codCargo.isEmpty() || !c.nmCargo.isEmpty() || !c.CBOCargo.isEmpty() || !c.nmFuncao.isEmpty() ||
         !c.CBOFuncao.isEmpty();
}

void EscreveCargoFuncao(TGerador& gerador, TVersaoeSocial versao, const TcargoFuncao& cargoFuncao) {
  if (TemCargoFuncao(cargoFuncao))
    EscreveGrupoDeElementos(gerador, QStringLiteral("cargoFuncao"), C{versao}, cargoFuncao, kCargoFuncao);
}

void LeCargoFuncao(const TLeitorINI& ini, TcargoFuncao& cargoFuncao) {
  LeCamposINI(ini, QStringLiteral("cargoFuncao"), cargoFuncao, kCargoFuncao);
}

bool TemInfoEstagiario(const TinfoEstagiario& e) { return DataInformada(e.dtPrevTerm); }

void EscreveInfoEstagiario(TGerador& gerador, TVersaoeSocial versao, const TinfoEstagiario& e) {
  if (!TemInfoEstagiario(e)) return;
  const C contexto{versao};
  gerador.EscreveGrupo(QStringLiteral("infoEstagiario"));
  EscreveElementos(gerador, contexto, e, kInfoEstagiario);
  EscreveGrupoDeElementos(gerador, QStringLiteral("instEnsino"), contexto, e.instEnsino, kInstEnsino);
  if (!e.ageIntegracao.cnpjAgntInteg.isEmpty())
    EscreveGrupoDeElementos(gerador, QStringLiteral("ageIntegracao"), contexto, e.ageIntegracao, kAgeIntegracao);
  if (!e.supervisorEstagio.cpfSupervisor.isEmpty())
    EscreveGrupoDeElementos(gerador, QStringLiteral("supervisorEstagio"), contexto, e.supervisorEstagio,
                            kSupervisorEstagio);
  gerador.EscreveGrupo(QStringLiteral("/infoEstagiario"));
}

bool LeInfoEstagiario(const TLeitorINI& ini, TinfoEstagiario& e) {
  return ini.LeGrupo(QStringLiteral("infoEstagiario"), QStringLiteral("natEstagio"), [&] {
    LeCamposINI(ini, QStringLiteral("infoEstagiario"), e, kInfoEstagiario);
    LeCamposINI(ini, QStringLiteral("instEnsino"), e.instEnsino, kInstEnsino);
    ini.LeGrupo(QStringLiteral("ageIntegracao"), QStringLiteral("cnpjAgntInteg"),
                [&] { LeCamposINI(ini, QStringLiteral("ageIntegracao"), e.ageIntegracao, kAgeIntegracao); });
    ini.LeGrupo(QStringLiteral("supervisorEstagio"), QStringLiteral("cpfSupervisor"), [&] {
      LeCamposINI(ini, QStringLiteral("supervisorEstagio"), e.supervisorEstagio, kSupervisorEstagio);
    });
  });
}
