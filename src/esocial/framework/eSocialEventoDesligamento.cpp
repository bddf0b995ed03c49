// The succession, transfer, leave and termination writers of the event base.
#include "esocial/framework/EscritaDeGrupos.h"
#include "esocial/framework/eSocialEvento.h"

namespace {

using T = TTipoCampoXML;

// Before S-1.0 the predecessor's inscription had other element names.
const TElemento<TSucessaoVinc> kSucessaoVinc[] = {
    {T::tcTexto, "tpInsc", 1, 1, 1, [](const TSucessaoVinc& s) -> QVariant { return TpInscToStr(s.tpInsc); },
     DesdeS10<TSucessaoVinc>},
    {T::tcTexto, "nrInsc", 14, 14, 1, [](const TSucessaoVinc& s) -> QVariant { return s.nrInsc; },
     DesdeS10<TSucessaoVinc>},
    {T::tcTexto, "tpInscAnt", 1, 1, 1, [](const TSucessaoVinc& s) -> QVariant { return TpInscToStr(s.tpInsc); },
     AteV25<TSucessaoVinc>},
    {T::tcTexto, "cnpjEmpregAnt", 14, 14, 1, [](const TSucessaoVinc& s) -> QVariant { return s.nrInsc; },
     AteV25<TSucessaoVinc>},
    {T::tcTexto, "matricAnt", 0, 30, 0, [](const TSucessaoVinc& s) -> QVariant { return s.matricAnt; }},
    {T::tcData, "dtTransf", 10, 10, 1, [](const TSucessaoVinc& s) -> QVariant { return s.dtTransf; }},
    {T::tcTexto, "observacao", 0, 255, 0, [](const TSucessaoVinc& s) -> QVariant { return s.observacao; }},
};

const TElemento<TtransfDom> kTransfDom[] = {
    {T::tcTexto, "cpfSubstituido", 11, 11, 1, [](const TtransfDom& t) -> QVariant { return t.cpfSubstituido; }},
    {T::tcTexto, "matricAnt", 0, 30, 0, [](const TtransfDom& t) -> QVariant { return t.matricAnt; }},
    {T::tcData, "dtTransf", 10, 10, 1, [](const TtransfDom& t) -> QVariant { return t.dtTransf; }},
};

}  // namespace

void TeSocialEvento::GeraSucessaoVinc(const TSucessaoVinc& sucessao) {
  if (sucessao.nrInsc.isEmpty()) return;
  EscreveGrupoDeElementos(Gerador, QStringLiteral("sucessaoVinc"), {VersaoDF}, sucessao, kSucessaoVinc);
}

void TeSocialEvento::GeraTransfDom(const TtransfDom& transfDom) {
  if (transfDom.cpfSubstituido.isEmpty()) return;
  EscreveGrupoDeElementos(Gerador, QStringLiteral("transfDom"), {VersaoDF}, transfDom, kTransfDom);
}

void TeSocialEvento::GeraAfastamento(const TAfastamento& afastamento) {
  if (!DataInformada(afastamento.dtIniAfast)) return;
  Gerador.EscreveGrupo(QStringLiteral("afastamento"));
  Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtIniAfast"), 10, 10, 1, afastamento.dtIniAfast);
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("codMotAfast"), 1, 2, 1,
                       CodMotAfastToStr(afastamento.codMotAfast));
  Gerador.EscreveGrupo(QStringLiteral("/afastamento"));
}

void TeSocialEvento::GeraDesligamento(const TDesligamento& desligamento) {
  if (!DataInformada(desligamento.dtDeslig)) return;
  Gerador.EscreveGrupo(QStringLiteral("desligamento"));
  Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtDeslig"), 10, 10, 1, desligamento.dtDeslig);
  Gerador.EscreveGrupo(QStringLiteral("/desligamento"));
}

void TeSocialEvento::GeraCessao(const Tcessao& cessao) {
  if (!DataInformada(cessao.dtIniCessao)) return;
  Gerador.EscreveGrupo(QStringLiteral("cessao"));
  Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtIniCessao"), 10, 10, 1, cessao.dtIniCessao);
  Gerador.EscreveGrupo(QStringLiteral("/cessao"));
}

void TeSocialEvento::GeraQuarentena(const TQuarentena& quarentena) {
  if (VersaoDF > TVersaoeSocial::veS01_00_00 || !DataInformada(quarentena.dtFimQuar)) return;
  Gerador.EscreveGrupo(QStringLiteral("quarentena"));
  Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtFimQuar"), 10, 10, 1, quarentena.dtFimQuar);
  Gerador.EscreveGrupo(QStringLiteral("/quarentena"));
}
