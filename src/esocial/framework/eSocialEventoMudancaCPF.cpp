// The change-of-CPF writers of the event base: written from layout 2.5 on and
// only when their first value is filled.
#include "esocial/framework/EscritaDeGrupos.h"
#include "esocial/framework/eSocialEvento.h"

namespace {

using T = TTipoCampoXML;

const TElemento<TMudancaCPF> kMudancaCPF[] = {
    {T::tcTexto, "cpfAnt", 11, 11, 1, [](const TMudancaCPF& m) -> QVariant { return m.cpfAnt; }},
    {T::tcTexto, "matricAnt", 1, 11, 1, [](const TMudancaCPF& m) -> QVariant { return m.matricAnt; }},
    {T::tcData, "dtAltCPF", 10, 10, 1, [](const TMudancaCPF& m) -> QVariant { return m.dtAltCPF; }},
    {T::tcTexto, "observacao", 1, 11, 0, [](const TMudancaCPF& m) -> QVariant { return m.observacao; }},
};

const TElemento<TMudancaCPF2> kMudancaCPF2[] = {
    {T::tcTexto, "cpfAnt", 11, 11, 1, [](const TMudancaCPF2& m) -> QVariant { return m.cpfAnt; }},
    {T::tcTexto, "matricAnt", 0, 30, 0, [](const TMudancaCPF2& m) -> QVariant { return m.matricAnt; },
     DesdeS10<TMudancaCPF2>},
    {T::tcData, "dtAltCPF", 10, 10, 1, [](const TMudancaCPF2& m) -> QVariant { return m.dtAltCPF; }},
    {T::tcTexto, "observacao", 1, 11, 0, [](const TMudancaCPF2& m) -> QVariant { return m.observacao; }},
};

}  // namespace

void TeSocialEvento::GeraMudancaCPF(const TMudancaCPF& mudanca) {
  if (VersaoDF < TVersaoeSocial::ve02_05_00 || mudanca.cpfAnt.isEmpty()) return;
  EscreveGrupoDeElementos(Gerador, QStringLiteral("mudancaCPF"), {VersaoDF}, mudanca, kMudancaCPF);
}

void TeSocialEvento::GeraMudancaCPF2(const TMudancaCPF2& mudanca) {
  if (VersaoDF < TVersaoeSocial::ve02_05_00 || mudanca.cpfAnt.isEmpty()) return;
  EscreveGrupoDeElementos(Gerador, QStringLiteral("mudancaCPF"), {VersaoDF}, mudanca, kMudancaCPF2);
}

void TeSocialEvento::GeraMudancaCPF3(const TMudancaCPF3& mudanca) {
  if (VersaoDF < TVersaoeSocial::ve02_05_00 || mudanca.novoCPF.isEmpty()) return;
  Gerador.EscreveGrupo(QStringLiteral("mudancaCPF"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("novoCPF"), 11, 11, 1, mudanca.novoCPF);
  Gerador.EscreveGrupo(QStringLiteral("/mudancaCPF"));
}
